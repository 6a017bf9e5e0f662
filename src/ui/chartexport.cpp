/*
 * Turns the chart into files, images and printed pages by running chart.draw() on the canvas each
 * target needs. The PNG, PDF and print paths meet in RenderChart, which fits the chart into a
 * rectangle of a painter, while SVG has a canvas of its own. SaveChart picks a writer and lets
 * SaveFile supply its device; a writer reports failure by returning false.
 */
#include "ui/chartexport.h"

#include "chart/chartcanvas.h"
#include "chart/linechart.h"
#include "chart/svgcanvas.h"
#include "platform/savefile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace {

constexpr qreal pngScale = 2;

bool WritePng(const LineChart &chart, QIODevice &file)
{
    // Encoded in memory first: Qt's PNG writer leaks when the device fails under it.
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    if (!QImageWriter(&encoded, "png").write(ChartImage(chart, pngScale)))
        return false;
    return file.write(encoded.data()) == encoded.size();
}

bool WriteSvg(const LineChart &chart, QIODevice &file)
{
    const QByteArray svg = ChartSvg(chart);
    return file.write(svg) == svg.size();
}

bool WritePdf(const LineChart &chart, QIODevice &file)
{
    QPdfWriter pdf(&file);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                  QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    // The chart keeps its shape, so it fills the page one way only: centred the other way.
    const QSizeF page(pdf.width(), pdf.height());
    // An 800 by 400 chart on a 1200 by 1000 page becomes 1200 by 600, with its corner at (0, 200).
    const QSizeF placed = QSizeF(chart.size()).scaled(page, Qt::KeepAspectRatio);
    const QPointF corner((page.width() - placed.width()) / 2,
                         (page.height() - placed.height()) / 2);
    RenderChart(chart, painter, QRectF(corner, placed));
    return painter.end();
}

} // namespace

void RenderChart(const LineChart &chart, QPainter &painter, const QRectF &target)
{
    const QSizeF size = chart.size();
    // The smaller ratio keeps the whole chart inside: 800 by 400 into 1600 by 1200 gives min(2, 3)
    // = 2, and the 400 left over stay empty at the bottom.
    const qreal scale = std::min(target.width() / size.width(), target.height() / size.height());
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    PainterCanvas canvas(painter);
    chart.draw(canvas);
    painter.restore();
}

QImage ChartImage(const LineChart &chart, qreal scale)
{
    QImage image(chart.size() * scale, QImage::Format_ARGB32_Premultiplied);
    // The ratio keeps the painter in the chart's own units, so RenderChart works at scale 1 while
    // 800 by 400 at scale 2 fills 1600 by 800 pixels.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    RenderChart(chart, painter, QRectF(QPointF(0, 0), chart.size()));
    return image;
}

QByteArray ChartSvg(const LineChart &chart)
{
    SvgCanvas canvas(chart.size());
    chart.draw(canvas);
    return canvas.finish();
}

QString SaveChart(const LineChart &chart, const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Any other suffix, or none, gives PNG.
    const auto write = suffix == QLatin1String("svg")   ? WriteSvg
                       : suffix == QLatin1String("pdf") ? WritePdf
                                                        : WritePng;
    return SaveFile(path, [&chart, write](QIODevice &file) { return write(chart, file); });
}

void PrintChart(const LineChart &chart, QPrinter &printer)
{
    // Set before the painter begins the page, whatever orientation the printer arrives with.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&printer);
    RenderChart(chart, painter, QRectF(0, 0, printer.width(), printer.height()));
}
