#include "ui/chartexport.h"

#include "ui/savefile.h"

#include <QBuffer>
#include <QChartView>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

namespace {

constexpr qreal pngScale = 2;

bool WritePng(QChartView &chart, QIODevice &file)
{
    // Encoded in memory first: Qt's PNG writer leaks when the device fails under it.
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    if (!QImageWriter(&encoded, "png").write(ChartImage(chart, pngScale)))
        return false;
    return file.write(encoded.data()) == encoded.size();
}

bool WriteSvg(QChartView &chart, QIODevice &file)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(chart.size());
    svg.setViewBox(QRect(QPoint(0, 0), chart.size()));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    RenderChart(chart, painter, QRectF(QPointF(0, 0), chart.size()));
    return painter.end();
}

bool WritePdf(QChartView &chart, QIODevice &file)
{
    QPdfWriter pdf(&file);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                  QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    // The chart keeps its shape, so it fills the page one way only: centred the other way.
    const QSizeF page(pdf.width(), pdf.height());
    const QSizeF placed = QSizeF(chart.size()).scaled(page, Qt::KeepAspectRatio);
    const QPointF corner((page.width() - placed.width()) / 2,
                         (page.height() - placed.height()) / 2);
    RenderChart(chart, painter, QRectF(corner, placed));
    return painter.end();
}

} // namespace

void RenderChart(QChartView &chart, QPainter &painter, const QRectF &target)
{
    const QRectF source(QPointF(0, 0), chart.size());
    chart.scene()->render(&painter, target, source, Qt::KeepAspectRatio);
}

QImage ChartImage(QChartView &chart, qreal scale)
{
    QImage image(chart.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    RenderChart(chart, painter, QRectF(QPointF(0, 0), chart.size()));
    return image;
}

QString SaveChart(QChartView &chart, const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const auto write = suffix == QLatin1String("svg")   ? WriteSvg
                       : suffix == QLatin1String("pdf") ? WritePdf
                                                        : WritePng;
    return SaveFile(path, [&chart, write](QIODevice &file) { return write(chart, file); });
}

void PrintChart(QChartView &chart, QPrinter &printer)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&printer);
    RenderChart(chart, painter, QRectF(0, 0, printer.width(), printer.height()));
}
