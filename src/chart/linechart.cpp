#include "chart/linechart.h"

#include "chart/chartcanvas.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int chartMargin = 8;
// Room above the plot for the marks of the highest points, which stand above its top edge.
constexpr int topMargin = 18;
// Between the plot area and the legend's box.
constexpr int legendGap = 1;

// The axes' labels and the room they take, by the rules of the Qt Charts layout that the chart
// had before, so that the picture stays as it was to the pixel.
constexpr qreal labelMargin = 1; // around a label's text, within its box
constexpr qreal labelGap = 4;    // between the plot's frame and the labels' boxes
// Room beyond the labels' boxes: 2 pixels beside the left axis's, 1 below the bottom axis's.
constexpr qreal leftLabelsSlack = 2;
constexpr qreal bottomLabelsSlack = 1;
// However short its labels, an axis keeps the room of a label of three full stops, the
// shortest text Qt Charts cut a label to, with 1 pixel less slack.
const QString shortestLabel = QStringLiteral("...");

const QColor gradientTop(255, 128, 64);

QList<QColor> DefaultPalette()
{
    return {QColor(255, 0, 0),     QColor(0, 128, 0),     QColor(255, 255, 0), QColor(0, 0, 255),
            QColor(255, 255, 255), QColor(128, 128, 128), QColor(255, 0, 255), QColor(0, 128, 128),
            QColor(0, 0, 128),     QColor(128, 0, 0),     QColor(0, 255, 0),   QColor(128, 128, 0),
            QColor(128, 0, 128),   QColor(192, 192, 192), QColor(0, 255, 255), QColor(0, 0, 0)};
}

// A mark without a label shows its value as "#,##0.###" does, in plain digits and separators
// whatever the language: the marks, like the axes' labels, are the same everywhere.
QString ValueText(double value)
{
    QLocale plain = QLocale::c();
    plain.setNumberOptions({}); // the C locale leaves out the thousands separator by default
    QString text = plain.toString(value, 'f', 3);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

// An axis's label: the whole number in plain digits.
QString LabelText(double value)
{
    return QString::number(qRound64(value));
}

// The smallest round step (1, 2, 5, 10, 20, ...) that keeps labels of `labelExtent` pixels
// apart on an axis `length` pixels long spanning `range`.
double RoundStep(double range, double length, double labelExtent)
{
    for (double magnitude = 1;; magnitude *= 10) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * magnitude;
            if (length * step / range >= labelExtent)
                return step;
        }
    }
}

// The values of an axis's ticks: every multiple of its interval within its range.
QList<double> TickValues(const AxisRange &axis)
{
    QList<double> values;
    const double interval = axis.tickInterval;
    for (double value = std::ceil(axis.min / interval) * interval;
         value <= axis.max || qFuzzyCompare(value, axis.max); value += interval)
        values.append(value);
    return values;
}

// The sizes of an axis's label boxes that its room depends on.
struct LabelBoxes {
    QSizeF first;
    QSizeF last;
    QSizeF largest;
};

// Labels' boxes in the chart's font.
class LabelMeasure {
public:
    LabelMeasure(const QFont &font, const TextLineMetrics &line) : m_metrics(font), m_line(line) {}

    QSizeF box(const QString &text) const
    {
        return {m_metrics.horizontalAdvance(text) + 2 * labelMargin,
                m_line.height + 2 * labelMargin};
    }

    LabelBoxes boxes(const QList<double> &values) const
    {
        LabelBoxes boxes;
        for (const double value : values)
            boxes.largest = boxes.largest.expandedTo(box(LabelText(value)));
        if (!values.isEmpty()) {
            boxes.first = box(LabelText(values.front()));
            boxes.last = box(LabelText(values.back()));
        }
        return boxes;
    }

private:
    QFontMetricsF m_metrics;
    TextLineMetrics m_line;
};

// The plot area within `content`, leaving room for the labels: the left axis's beside it, the
// bottom axis's below it, and half of the labels at the ends of each axis, which stand centred
// on its ends.
QRectF PlotArea(const QRectF &content, const LabelBoxes &x, const LabelBoxes &y,
                const QSizeF &shortest)
{
    const qreal leftRoom =
        labelGap + std::max(y.largest.width(), shortest.width() - 1) + leftLabelsSlack;
    const qreal bottomRoom =
        labelGap + std::max(x.largest.height(), shortest.height() - 1) + bottomLabelsSlack;
    const qreal xOverhang = std::max({x.first.width(), x.last.width(), shortest.width()}) / 2;
    const qreal yOverhang = std::max({y.first.height(), y.last.height(), shortest.height()}) / 2;
    return QRectF(
        QPointF(content.left() + std::max(leftRoom, xOverhang), content.top() + yOverhang),
        QPointF(content.right() - xOverhang, content.bottom() - bottomRoom));
}

// The extent of the listed series' values; none without points. An axis needs some extent: one
// value alone gets a unit above it.
std::optional<std::pair<AxisRange, AxisRange>> DataRanges(const QList<LineSeries *> &seriesList)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    AxisRange x{infinity, -infinity};
    AxisRange y{infinity, -infinity};
    for (const LineSeries *series : seriesList) {
        for (const LineSeries::Point &point : series->points()) {
            x = {std::min(x.min, point.x), std::max(x.max, point.x)};
            y = {std::min(y.min, point.y), std::max(y.max, point.y)};
        }
    }
    if (x.min > x.max)
        return std::nullopt;
    if (x.max == x.min)
        x.max = x.min + 1;
    if (y.max == y.min)
        y.max = y.min + 1;
    return std::pair{x, y};
}

} // namespace

LineChart::LineChart(QWidget *parent) : QWidget(parent), m_font(ChartFont())
{
    // The gradient covers every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    layOut();
}

LineChart::~LineChart() = default;

void LineChart::attachSeries(LineSeries *series)
{
    if (!series->color().isValid())
        series->setColor(automaticColor());
    if (!series->parent())
        series->setParent(this);
    m_seriesList.append(series);
    connect(series, &LineSeries::changed, this, &LineChart::scheduleRedraw);
    scheduleRedraw();
}

void LineChart::clearSeries()
{
    for (LineSeries *series : std::as_const(m_seriesList)) {
        disconnect(series, nullptr, this, nullptr);
        if (series->parent() == this)
            delete series;
    }
    m_seriesList.clear();
    scheduleRedraw();
}

QColor LineChart::automaticColor() const
{
    const QList<QColor> palette = DefaultPalette();
    const auto taken = [this](const QColor &color) {
        return std::any_of(m_seriesList.begin(), m_seriesList.end(),
                           [&color](const LineSeries *s) { return s->color() == color; });
    };
    const auto free = std::find_if_not(palette.begin(), palette.end(), taken);
    return free != palette.end() ? *free : palette.front();
}

void LineChart::scheduleRedraw()
{
    if (m_redrawPending)
        return;
    m_redrawPending = true;
    QMetaObject::invokeMethod(this, &LineChart::redraw, Qt::QueuedConnection);
}

void LineChart::redraw()
{
    m_redrawPending = false;
    layOut();
    update();
    announceChange();
}

// The picture is laid out anew for the new size, as for any other change.
void LineChart::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    scheduleRedraw();
}

// The legend's width takes room from the plot area; the legend then stands right of it.
void LineChart::layOut()
{
    // Loading the font takes time: the empty chart, shown at start-up, has no text to set.
    if (!m_seriesList.isEmpty() && !m_line)
        m_line = LineMetricsOf(m_font);
    QList<ChartLegend::Row> rows;
    for (const LineSeries *series : std::as_const(m_seriesList))
        rows.append({series->color(), series->title()});
    m_legend.setRows(rows, m_font);
    const qreal legendRoom =
        rows.isEmpty() ? 0 : m_legend.boxRect().width() + legendGap + ChartLegend::shadowOffset;
    layOutAxes(
        QRectF(rect()).adjusted(chartMargin, topMargin, -chartMargin - legendRoom, -chartMargin));
    m_legend.place(QPoint(qRound(m_plot.right()) + legendGap, chartMargin));
    layOutSeries();
}

// Each axis spans exactly the values of the listed series, labelled at a round step that keeps
// its labels apart.
void LineChart::layOutAxes(const QRectF &content)
{
    const auto ranges = DataRanges(m_seriesList);
    m_axisLabels.clear();
    if (!ranges) {
        m_axisX = m_axisY = std::nullopt;
        // The frame's line is the plot area's last column and row.
        m_plot = content.adjusted(0, 0, -1, -1);
        m_grid = {m_plot, {}, {}};
        return;
    }
    auto [x, y] = *ranges;
    const LabelMeasure measure(m_font, *m_line);
    const QSizeF shortest = measure.box(shortestLabel);

    // The steps follow from a plot area laid out for the labels of the ranges' ends; the plot
    // area then makes room for the labels at those steps.
    const QRectF estimate =
        PlotArea(content, measure.boxes({x.min, x.max}), measure.boxes({y.min, y.max}), shortest);
    const QFontMetrics metrics(m_font);
    const double widestXLabel = metrics.horizontalAdvance(LabelText(std::ceil(x.max))) + 8;
    x.tickInterval = RoundStep(x.max - x.min, estimate.width(), widestXLabel);
    y.tickInterval = RoundStep(y.max - y.min, estimate.height(), metrics.height() + 2);
    const QList<double> xTicks = TickValues(x);
    const QList<double> yTicks = TickValues(y);
    m_plot = PlotArea(content, measure.boxes(xTicks), measure.boxes(yTicks), shortest);
    m_axisX = x;
    m_axisY = y;

    // Labels stand centred on their ticks, at whole pixels.
    m_grid = {m_plot, {}, {}};
    for (const double value : xTicks) {
        const qreal at = positionOf(QPointF(value, y.min)).x();
        const QSizeF box = measure.box(LabelText(value));
        const QPointF topLeft(at - box.width() / 2, m_plot.bottom() + labelGap);
        m_axisLabels.append({LabelText(value), QRectF(topLeft.toPoint(), box)});
        m_grid.xs.append(at);
    }
    for (const double value : yTicks) {
        const qreal at = positionOf(QPointF(x.min, value)).y();
        const QSizeF box = measure.box(LabelText(value));
        const QPointF topLeft(m_plot.left() - labelGap - box.width(), at - box.height() / 2);
        m_axisLabels.append({LabelText(value), QRectF(topLeft.toPoint(), box)});
        m_grid.ys.append(at);
    }
}

// Lines and marks follow their points.
void LineChart::layOutSeries()
{
    m_series.clear();
    // The frame's own pixels belong to the plot area: a line along an edge stays visible.
    const QRectF clip = m_plot.adjusted(0, 0, 1, 1);
    for (const LineSeries *series : std::as_const(m_seriesList)) {
        SeriesPicture picture{{{}, {series->color(), series->lineWidth()}, clip}, {}};
        for (const LineSeries::Point &point : series->points()) {
            const QPointF at = positionOf(QPointF(point.x, point.y));
            picture.line.points.append(at);
            if (series->marksVisible())
                picture.marks.append(
                    PointMark(point.label.isEmpty() ? ValueText(point.y) : point.label,
                              series->markConnectorLength(), at.toPoint(), m_font, *m_line));
        }
        m_series.append(picture);
    }
}

QPointF LineChart::positionOf(const QPointF &value) const
{
    if (!m_axisX)
        return m_plot.bottomLeft();
    const double xSpan = m_axisX->max - m_axisX->min;
    const double ySpan = m_axisY->max - m_axisY->min;
    return {m_plot.left() + (value.x() - m_axisX->min) * m_plot.width() / xSpan,
            m_plot.bottom() - (value.y() - m_axisY->min) * m_plot.height() / ySpan};
}

QList<PointMark> LineChart::marks() const
{
    QList<PointMark> marks;
    for (const SeriesPicture &series : m_series)
        marks += series.marks;
    return marks;
}

void LineChart::draw(ChartCanvas &canvas) const
{
    canvas.fillVerticalGradient(QRectF(rect()), gradientTop, Qt::white);
    // The frame over the grid's ends, the legend's box over the ends that reach it.
    m_grid.draw(canvas);
    canvas.drawFramedRect(m_plot, Qt::black, QColor());
    for (const AxisLabel &label : m_axisLabels)
        canvas.drawText(label.box.topLeft() + QPointF(labelMargin, labelMargin + m_line->ascent),
                        label.text, m_font, Qt::black);
    m_legend.draw(canvas);
    for (const SeriesPicture &series : m_series) {
        series.line.draw(canvas);
        for (const PointMark &mark : series.marks)
            mark.draw(canvas);
    }
}

void LineChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PainterCanvas canvas(painter);
    draw(canvas);
}

// Whatever tells the chart in words to assistive technology reads it from what was drawn: each
// drawing tells it that the chart's name and description may have changed.
void LineChart::announceChange()
{
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    QAccessibleEvent descriptionChanged(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&descriptionChanged);
}
