#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QList>
#include <QPen>
#include <QPolygonF>
#include <QStaticText>
#include <QString>

// The pieces of a LineChart that Qt Charts cannot draw in this form: a series' line, a point's
// mark, a boxed label of its own text, and the square-cornered legend with a shadow.

// A series' line through its points' scene positions, clipped to the plot area. Qt Charts paints
// all its series at one level; an item of our own lets each series' marks lie between its line
// and the next series' line.
class SeriesLine : public QGraphicsItem {
public:
    explicit SeriesLine(QGraphicsItem *parent);

    void setLine(const QPolygonF &points, const QPen &pen, const QRectF &plot);
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    QPolygonF m_points;
    QPen m_pen;
    QRectF m_clip;
};

// A mark stands centred above its point, joined to it by a short connector. Its position is the
// point's position; it draws upwards from there and is never clipped to the plot area.
class PointMark : public QGraphicsItem {
public:
    PointMark(const QString &text, int connectorLength, QGraphicsItem *parent);

    QString text() const { return m_text.text(); }
    // A mark is reused from one drawing to the next with new content.
    void setContent(const QString &text, int connectorLength);
    QRectF boxRect() const { return m_box; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    // Laid out and measured once, when the content is set: the scene asks for the bounding
    // rectangle many times for each paint, and the text is painted at least twice a drawing.
    QStaticText m_text;
    int m_connectorLength = 0;
    QFont m_font;
    QRectF m_box;
};

// The legend: one row per series, a line in the series' colour and the series' title.
class ChartLegend : public QGraphicsItem {
public:
    struct Row {
        QColor color;
        QString title;
    };

    explicit ChartLegend(QGraphicsItem *parent);

    void setRows(const QList<Row> &rows);
    const QList<Row> &rows() const { return m_rows; }
    // The box alone, without its shadow.
    QRectF boxRect() const { return m_box; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

    static constexpr int shadowOffset = 3;

private:
    int symbolWidth() const { return m_textWidth / 5; } // a fifth of the text width

    QList<Row> m_rows;
    QFont m_font;
    // Measured when the rows are set, as for a mark.
    int m_rowHeight = 0;
    int m_textWidth = 0;
    QRectF m_box;
};

// The dotted grid over the plot area and the axes' ticks outside it, at given places along
// each axis. One item draws them all: Qt Charts makes a line item of each, and a line item
// strokes its pen anew each time the scene asks for its bounding rectangle, which cost a third
// of a drawing.
class AxisGrid : public QGraphicsItem {
public:
    explicit AxisGrid(QGraphicsItem *parent);

    // `xs` and `ys` are scene positions of the vertical and the horizontal lines.
    void setGrid(const QRectF &plot, const QList<qreal> &xs, const QList<qreal> &ys);
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

    static constexpr int tickLength = 4;
    // The left axis' ticks are drawn twice as wide as the bottom axis' ones.
    static constexpr int leftTickWidth = 2;
    static constexpr int bottomTickWidth = 1;

private:
    QRectF m_plot;
    QList<qreal> m_xs;
    QList<qreal> m_ys;
};

// The chart's text font: Arial, 8 points as on a 96 dots-per-inch screen.
QFont ChartFont();
