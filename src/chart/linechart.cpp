#include "chart/linechart.h"

#include "chart/chartitems.h"

#include <QAccessible>
#include <QChart>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

constexpr int chartMargin = 8;
// Room above the plot for the marks of the highest points, which stand above its top edge.
constexpr int topMargin = 18;
// Qt Charts stacks its items as plot area 0, shades 1, grid 2, axes 3, series 4, legend 5.
constexpr qreal gridZValue = 2;
constexpr qreal plotFrameZValue = 2.5;
constexpr qreal markZValue = 100;
constexpr qreal legendZValue = 1000;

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

struct Range {
    double min = 0;
    double max = 0;
};

// The values of an axis's ticks: every multiple of its interval within its range.
QList<double> TickValues(const QValueAxis &axis)
{
    QList<double> values;
    const double interval = axis.tickInterval();
    for (double value = std::ceil(axis.min() / interval) * interval;
         value <= axis.max() || qFuzzyCompare(value, axis.max()); value += interval)
        values.append(value);
    return values;
}

QValueAxis *MakeAxis(Qt::Alignment alignment, QChart *chart)
{
    auto *axis = new QValueAxis(chart);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setLabelsFont(ChartFont());
    axis->setLabelsColor(Qt::black);
    // The line is the plot frame's edge; the ticks and the grid are the chart's AxisGrid.
    axis->setLineVisible(false);
    axis->setGridLineVisible(false);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    chart->addAxis(axis, alignment);
    return axis;
}

// The QChart and its look. Handed to QChartView's constructor: a chart given later by setChart()
// would leave the view's default chart behind, owned by no one.
QChart *MakeChart()
{
    auto *chart = new QChart;
    chart->legend()->hide();
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setBackgroundPen(Qt::NoPen);
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, gradientTop);
    gradient.setColorAt(1, Qt::white);
    chart->setBackgroundBrush(gradient);
    chart->setMargins(QMargins(chartMargin, topMargin, chartMargin, chartMargin));
    return chart;
}

} // namespace

LineChart::LineChart(QWidget *parent) : QChartView(MakeChart(), parent)
{
    QChart *chart = this->chart();
    setFrameShape(QFrame::NoFrame);
    setRenderHint(QPainter::Antialiasing, false);
    // Every drawing moves most items; a scene of some fifty items finds them faster without the
    // index tree that it would otherwise rebuild each time.
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);

    // The plot frame is an item of its own so that it lies over the grid lines, which Qt Charts
    // draws above the plot area's background.
    m_plotFrame = new QGraphicsRectItem(chart);
    m_plotFrame->setPen(QPen(Qt::black, 1));
    m_plotFrame->setBrush(Qt::NoBrush);
    m_plotFrame->setZValue(plotFrameZValue);
    m_grid = new AxisGrid(chart);
    m_grid->setZValue(gridZValue);

    m_legend = new ChartLegend(chart);
    m_legend->setZValue(legendZValue);
    m_legend->hide();
    connect(chart, &QChart::plotAreaChanged, this, &LineChart::placeOverlays);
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
    QChart *chart = this->chart();
    // A drawing that replaces lines by as many others keeps Qt Charts' series and axes and
    // only hands them new points and ranges: rebuilding them costs more than the drawing.
    const bool sameShape = m_axisX && hasPoints() && chart->series().size() == m_seriesList.size();
    if (!sameShape) {
        chart->removeAllSeries();
        for (qsizetype i = 0; i < m_seriesList.size(); ++i)
            chart->addSeries(new QLineSeries);
    }
    for (qsizetype i = 0; i < m_seriesList.size(); ++i) {
        const LineSeries *series = m_seriesList[i];
        auto *line = static_cast<QLineSeries *>(chart->series()[i]);
        line->setPen(QPen(series->color(), series->lineWidth()));
        QList<QPointF> points;
        points.reserve(series->points().size());
        for (const LineSeries::Point &point : series->points())
            points.append(QPointF(point.x, point.y));
        line->replace(points);
    }
    if (sameShape)
        setAxisRanges();
    else
        rebuildAxes();
    QList<ChartLegend::Row> rows;
    for (const LineSeries *series : std::as_const(m_seriesList))
        rows.append({series->color(), series->title()});
    m_legend->setRows(rows);
    m_legend->setVisible(!rows.isEmpty());
    const int legendRoom = rows.isEmpty() ? 0
                                          : static_cast<int>(m_legend->boxRect().width()) + 1 +
                                                ChartLegend::shadowOffset;
    chart->setMargins(QMargins(chartMargin, topMargin, chartMargin + legendRoom, chartMargin));
    updateMarks();
    // Lay the chart out now, so that the next paint already has the axes and the legend's room.
    chart->layout()->activate();
    placeOverlays();
    announceChange();
}

bool LineChart::hasPoints() const
{
    return std::any_of(m_seriesList.begin(), m_seriesList.end(),
                       [](const LineSeries *series) { return !series->points().isEmpty(); });
}

void LineChart::rebuildAxes()
{
    QChart *chart = this->chart();
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    m_axisX = m_axisY = nullptr;
    if (!hasPoints())
        return;

    m_axisX = MakeAxis(Qt::AlignBottom, chart);
    m_axisY = MakeAxis(Qt::AlignLeft, chart);
    for (QAbstractSeries *line : chart->series()) {
        line->attachAxis(m_axisX);
        line->attachAxis(m_axisY);
    }
    setAxisRanges();
}

// Each axis spans exactly the values of the listed series, labelled at a round step.
void LineChart::setAxisRanges()
{
    Range x{INFINITY, -INFINITY};
    Range y{INFINITY, -INFINITY};
    for (const LineSeries *series : std::as_const(m_seriesList)) {
        for (const LineSeries::Point &point : series->points()) {
            x = {std::min(x.min, point.x), std::max(x.max, point.x)};
            y = {std::min(y.min, point.y), std::max(y.max, point.y)};
        }
    }
    // An axis needs some extent; one value alone gets a unit around it.
    if (x.max == x.min)
        x.max = x.min + 1;
    if (y.max == y.min)
        y.max = y.min + 1;
    m_axisX->setRange(x.min, x.max);
    m_axisY->setRange(y.min, y.max);
    const QFontMetrics metrics(ChartFont());
    const QRectF plot = chart()->plotArea();
    const double widestLabel = metrics.horizontalAdvance(QString::number(std::ceil(x.max))) + 8;
    m_axisX->setTickInterval(RoundStep(x.max - x.min, plot.width(), widestLabel));
    m_axisY->setTickInterval(RoundStep(y.max - y.min, plot.height(), metrics.height() + 2));
}

// The marks of the last drawing take the new content: a drawing of another date has as many.
void LineChart::updateMarks()
{
    qsizetype count = 0;
    for (const LineSeries *series : std::as_const(m_seriesList)) {
        if (!series->marksVisible())
            continue;
        for (const LineSeries::Point &point : series->points()) {
            const QString text = point.label.isEmpty() ? ValueText(point.y) : point.label;
            if (count < m_marks.size()) {
                m_marks[count]->setContent(text, series->markConnectorLength());
            } else {
                auto *mark = new PointMark(text, series->markConnectorLength(), chart());
                mark->setZValue(markZValue);
                m_marks.append(mark);
            }
            m_marks[count++]->setData(0, QPointF(point.x, point.y));
        }
    }
    while (m_marks.size() > count)
        delete m_marks.takeLast();
}

// Marks follow their points, the frame and the grid the plot area, and the legend stands right
// of it, wherever the layout has put it.
void LineChart::placeOverlays()
{
    QChart *chart = this->chart();
    if (!chart->series().isEmpty()) {
        QAbstractSeries *anyLine = chart->series().front();
        for (PointMark *mark : std::as_const(m_marks))
            mark->setPos(chart->mapToPosition(mark->data(0).toPointF(), anyLine).toPoint());
    }
    const QRectF plot = chart->plotArea();
    m_plotFrame->setRect(plot);
    placeGrid();
    m_legend->setPos(std::round(plot.right()) + 1, chartMargin);
}

// The grid lines and ticks stand where Qt Charts puts the axes' labels: at the multiples of
// each axis's interval.
void LineChart::placeGrid()
{
    QChart *chart = this->chart();
    QList<qreal> xs;
    QList<qreal> ys;
    if (m_axisX && !chart->series().isEmpty()) {
        QAbstractSeries *anyLine = chart->series().front();
        for (const double x : TickValues(*m_axisX))
            xs.append(chart->mapToPosition(QPointF(x, m_axisY->min()), anyLine).x());
        for (const double y : TickValues(*m_axisY))
            ys.append(chart->mapToPosition(QPointF(m_axisX->min(), y), anyLine).y());
    }
    m_grid->setGrid(chart->plotArea(), xs, ys);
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
