#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class LineChart;
class QPainter;
class QPrinter;
class QRectF;

// The chart taken out of the window: as an image, into a file, onto paper. Each draws the chart
// afresh at the target's size, in vectors where the target keeps them, with the drawing that
// paints it on the screen.

// Draws the chart into `target` of any painter, its proportions kept.
void RenderChart(const LineChart &chart, QPainter &painter, const QRectF &target);

// The chart's picture at `scale` times its size on the screen.
QImage ChartImage(const LineChart &chart, qreal scale = 1);

// The chart as an SVG document of its size on the screen.
QByteArray ChartSvg(const LineChart &chart);

// Writes the chart to `path` as PNG (twice the screen size), SVG or PDF (one A4 landscape page),
// by the path's suffix. The file is replaced only once it is written in full. Returns the
// reason when it could not be written, or an empty text.
QString SaveChart(const LineChart &chart, const QString &path);

// Prints the chart on one page of `printer`, scaled to fit.
void PrintChart(const LineChart &chart, QPrinter &printer);
