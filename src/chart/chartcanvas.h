#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QString>

class QPainter;

// How a line is stroked.
struct ChartStroke {
    enum class Pattern { Solid, Dotted };
    // Square ends reach half the width beyond the line's end points; flat ends stop at them.
    enum class Ends { Square, Flat };

    QColor color;
    int width = 1;
    Pattern pattern = Pattern::Solid;
    Ends ends = Ends::Square;
};

// What the chart's picture is made of, and nothing more: each target of the picture implements
// it, so that one drawing serves the screen, images, PDF, paper and SVG alike.
//
// Coordinates are the chart's pixels, and shapes are drawn without antialiasing, as QPainter draws
// them: a line 1 pixel wide at x covers the column of pixels from x to x + 1, and a framed
// rectangle covers one pixel more than its size to the right and below.
class ChartCanvas {
public:
    virtual ~ChartCanvas() = default;

    // A gradient from `top` at the rectangle's top edge to `bottom` at its bottom edge.
    virtual void fillVerticalGradient(const QRectF &rect, const QColor &top,
                                      const QColor &bottom) = 0;
    virtual void fillRect(const QRectF &rect, const QColor &color) = 0;
    // Framed by a line 1 pixel wide in `line`; filled with `fill`, or left open when `fill` is
    // invalid.
    virtual void drawFramedRect(const QRectF &rect, const QColor &line, const QColor &fill) = 0;
    virtual void drawLines(const QList<QLineF> &lines, const ChartStroke &stroke) = 0;
    // A line through `points`, cut off outside `clip`.
    virtual void drawPolyline(const QPolygonF &points, const ChartStroke &stroke,
                              const QRectF &clip) = 0;
    // One line of text whose baseline starts at `origin`.
    virtual void drawText(const QPointF &origin, const QString &text, const QFont &font,
                          const QColor &color) = 0;
};

// The canvas of a QPainter: the screen, images, PDF and printers.
class PainterCanvas final : public ChartCanvas {
public:
    explicit PainterCanvas(QPainter &painter) : m_painter(painter) {}

    void fillVerticalGradient(const QRectF &rect, const QColor &top, const QColor &bottom) override;
    void fillRect(const QRectF &rect, const QColor &color) override;
    void drawFramedRect(const QRectF &rect, const QColor &line, const QColor &fill) override;
    void drawLines(const QList<QLineF> &lines, const ChartStroke &stroke) override;
    void drawPolyline(const QPolygonF &points, const ChartStroke &stroke,
                      const QRectF &clip) override;
    void drawText(const QPointF &origin, const QString &text, const QFont &font,
                  const QColor &color) override;

private:
    QPainter &m_painter;
};
