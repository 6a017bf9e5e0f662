/*
 * Carries out the chart's drawing calls on a QPainter held by reference, which must outlive the
 * canvas. Methods that need a pen, brush or font set it themselves and, drawPolyline apart, leave
 * it set, so none relies on what an earlier call left.
 */
#include "chart/chartcanvas.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QStaticText>

namespace {

QPen Pen(const ChartStroke &stroke)
{
    return QPen(stroke.color, stroke.width,
                stroke.pattern == ChartStroke::Pattern::Dotted ? Qt::DotLine : Qt::SolidLine,
                stroke.ends == ChartStroke::Ends::Flat ? Qt::FlatCap : Qt::SquareCap);
}

} // namespace

void PainterCanvas::fillVerticalGradient(const QRectF &rect, const QColor &top,
                                         const QColor &bottom)
{
    QLinearGradient gradient(0, 0, 0, 1);
    // Coordinates from 0 to 1 span the shape being filled, so the same gradient fits a rectangle
    // of any place and size.
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    // An outline would cover one pixel more to the right and below.
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(gradient);
    m_painter.drawRect(rect);
}

void PainterCanvas::fillRect(const QRectF &rect, const QColor &color)
{
    m_painter.fillRect(rect, color);
}

void PainterCanvas::drawFramedRect(const QRectF &rect, const QColor &line, const QColor &fill)
{
    m_painter.setPen(QPen(line, 1));
    // A default QBrush paints nothing, and setting it also clears the brush of an earlier call.
    m_painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush());
    m_painter.drawRect(rect);
}

void PainterCanvas::drawLines(const QList<QLineF> &lines, const ChartStroke &stroke)
{
    m_painter.setPen(Pen(stroke));
    m_painter.drawLines(lines);
}

void PainterCanvas::drawPolyline(const QPolygonF &points, const ChartStroke &stroke,
                                 const QRectF &clip)
{
    // Saved so that the clip ends with this line; intersecting keeps any clip the painter already
    // has.
    m_painter.save();
    m_painter.setClipRect(clip, Qt::IntersectClip);
    m_painter.setPen(Pen(stroke));
    m_painter.drawPolyline(points);
    m_painter.restore();
}

void PainterCanvas::drawText(const QPointF &origin, const QString &text, const QFont &font,
                             const QColor &color)
{
    // Static text keeps its glyphs at their places when the picture is scaled, where text drawn
    // at a point moves some of them by a device pixel.
    QStaticText line(text);
    // Otherwise Qt guesses the format, and a text that looks like markup would be drawn as rich
    // text.
    line.setTextFormat(Qt::PlainText);
    m_painter.setFont(font);
    m_painter.setPen(color);
    // Static text is placed by its top left corner, not its baseline: with a baseline at y = 50
    // and an ascent of 10 it is drawn from y = 40.
    const qreal ascent = QFontMetricsF(font, m_painter.device()).ascent();
    m_painter.drawStaticText(origin - QPointF(0, ascent), line);
}
