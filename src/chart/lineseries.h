#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

// One line of a LineChart: its points, title, colour and marks. The series holds the data
// only; the chart draws it while the series is in the chart's series list.
class LineSeries : public QObject {
    Q_OBJECT

public:
    struct Point {
        double x = 0;
        double y = 0;
        QString label; // the mark's text; empty: the mark shows y
    };

    explicit LineSeries(QObject *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    // Invalid until the series is given a colour, or receives one automatically when it is
    // attached to a chart. Every point and segment is drawn in it.
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    int lineWidth() const { return m_lineWidth; }
    void setLineWidth(int pixels);

    // Points are kept in the order added; callers add them in ascending x.
    const QList<Point> &points() const { return m_points; }
    void addPoint(double x, double y, const QString &label = {});
    // Adds a point at x = the number of points already held.
    void addNextPoint(double y, const QString &label = {});

    bool marksVisible() const { return m_marksVisible; }
    void setMarksVisible(bool visible);
    // The length of the line from a point up to its mark, in pixels.
    int markConnectorLength() const { return m_markConnectorLength; }
    void setMarkConnectorLength(int pixels);

signals:
    void changed();

private:
    QString m_title;
    QColor m_color;
    int m_lineWidth = 1;
    QList<Point> m_points;
    bool m_marksVisible = false;
    int m_markConnectorLength = 8;
};
