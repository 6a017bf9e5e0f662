#pragma once

#include "chart/chartcanvas.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QPolygonF>
#include <QRectF>
#include <QString>

// The pieces of a LineChart's picture, each laid out in the chart's pixels when the chart is
// redrawn and drawn onto any canvas as it stands.

// The chart's text font: Arial, 8 points as on a 96 dots-per-inch screen.
QFont ChartFont();

// How a font sets a line of text: the line's height and its baseline's depth below the line's
// top, the same for every text of the font.
struct TextLineMetrics {
    qreal height = 0;
    qreal ascent = 0;
};
TextLineMetrics LineMetricsOf(const QFont &font);

// A series' line through its points, cut off at the plot area.
struct SeriesLine {
    QPolygonF points;
    ChartStroke stroke;
    QRectF clip;

    void draw(ChartCanvas &canvas) const;
};

// A mark stands centred above its point, joined to it by a short connector, and is never cut
// off at the plot area.
class PointMark {
public:
    // The mark of the point at `anchor`, `connectorLength` pixels above it.
    PointMark(const QString &text, int connectorLength, QPoint anchor, const QFont &font,
              const TextLineMetrics &line);

    QString text() const { return m_text; }
    // The framed box, without the connector.
    QRectF boxRect() const { return m_box; }
    void draw(ChartCanvas &canvas) const;

private:
    QString m_text;
    QFont m_font;
    QPoint m_anchor;
    QRectF m_box;
    QPointF m_textOrigin;
};

// The legend: one row per series, a line in the series' colour and the series' title, in a box
// with a shadow.
class ChartLegend {
public:
    struct Row {
        QColor color;
        QString title;
    };

    void setRows(const QList<Row> &rows, const QFont &font);
    // Puts the box's top left corner at `topLeft`.
    void place(QPoint topLeft);

    const QList<Row> &rows() const { return m_rows; }
    // Shown while there are rows.
    bool isVisible() const { return !m_rows.isEmpty(); }
    // The box alone, without its shadow.
    QRectF boxRect() const { return m_box; }
    void draw(ChartCanvas &canvas) const;

    static constexpr int shadowOffset = 3;

private:
    int symbolWidth() const { return m_textWidth / 5; } // a fifth of the text width

    QList<Row> m_rows;
    QFont m_font;
    int m_rowHeight = 0;
    qreal m_baseline = 0; // below a row's top
    int m_textWidth = 0;
    QRectF m_box;
};

// The dotted grid over the plot area and the axes' ticks outside it, at given places along
// each axis.
struct AxisGrid {
    QRectF plot;
    QList<qreal> xs; // where the upright lines stand
    QList<qreal> ys; // where the level lines lie

    void draw(ChartCanvas &canvas) const;

    static constexpr int tickLength = 4;
    // The left axis' ticks are drawn twice as wide as the bottom axis' ones.
    static constexpr int leftTickWidth = 2;
    static constexpr int bottomTickWidth = 1;
};

// A number at a tick of an axis, in a box 1 pixel wider than its text all round.
struct AxisLabel {
    QString text;
    QRectF box;
};
