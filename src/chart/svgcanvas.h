#pragma once

#include "chart/chartcanvas.h"

#include <QByteArray>
#include <QSize>
#include <QXmlStreamWriter>

// Writes what is drawn on it as an SVG 1.1 document of `size` pixels, in vectors and text.
// Shapes keep the canvas's crisp edges: lines of an odd width lie on the middle of the pixels
// they cover, as QPainter's lines do, and antialiasing is off for shapes (not for text). Colours
// are taken as opaque.
class SvgCanvas final : public ChartCanvas {
public:
    explicit SvgCanvas(const QSize &size);

    // Ends the document and returns it; nothing can be drawn afterwards.
    QByteArray finish();

    void fillVerticalGradient(const QRectF &rect, const QColor &top, const QColor &bottom) override;
    void fillRect(const QRectF &rect, const QColor &color) override;
    void drawFramedRect(const QRectF &rect, const QColor &line, const QColor &fill) override;
    void drawLines(const QList<QLineF> &lines, const ChartStroke &stroke) override;
    void drawPolyline(const QPolygonF &points, const ChartStroke &stroke,
                      const QRectF &clip) override;
    void drawText(const QPointF &origin, const QString &text, const QFont &font,
                  const QColor &color) override;

private:
    void writeRect(const QRectF &rect);
    void writeStroke(const ChartStroke &stroke);
    QString nextId(const QString &kind);

    QByteArray m_document;
    QXmlStreamWriter m_xml;
    int m_ids = 0;
};
