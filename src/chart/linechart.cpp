#include "chart/linechart.h"

#include "chart/chartitems.h"

#include <QAccessible>
#include <QChart>
#include <QGraphicsLayout>
#include <QLocale>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int chartMargin = 8;
// Room above the plot for the marks of the highest points, which stand above its top edge.
constexpr int topMargin = 18;
// Qt Charts stacks its items as plot area 0, shades 1, grid 2, axes 3. The legend, the frame
// and the grid go among them; the series come after all of them, each a level of its own: its
// line, then its marks.
constexpr qreal gridZValue = 2;
constexpr qreal plotFrameZValue = 2.5;
constexpr qreal legendZValue = 3.5;
constexpr qreal firstSeriesZValue = 10;

qreal LineZValue(qsizetype seriesIndex)
{
    return firstSeriesZValue + 2 * static_cast<qreal>(seriesIndex);
}

qreal MarkZValue(qsizetype seriesIndex)
{
    return LineZValue(seriesIndex) + 1;
}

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
    // The axes stay from one drawing to the next and only take new ranges: rebuilding them costs
    // more than the drawing.
    if (hasPoints() != (m_axisX != nullptr))
        rebuildAxes();
    else if (m_axisX)
        setAxisRanges();
    QList<ChartLegend::Row> rows;
    for (const LineSeries *series : std::as_const(m_seriesList))
        rows.append({series->color(), series->title()});
    m_legend->setRows(rows);
    m_legend->setVisible(!rows.isEmpty());
    const int legendRoom = rows.isEmpty() ? 0
                                          : static_cast<int>(m_legend->boxRect().width()) + 1 +
                                                ChartLegend::shadowOffset;
    chart->setMargins(QMargins(chartMargin, topMargin, chartMargin + legendRoom, chartMargin));
    updateSeriesItems();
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
    setAxisRanges();
}

// Each axis spans exactly the values of the listed series, labelled at a round step.
void LineChart::setAxisRanges()
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    Range x{infinity, -infinity};
    Range y{infinity, -infinity};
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

// The lines and marks of the last drawing take the new content: a drawing of another date has
// as many. Each series lies above the one before it, its marks above its own line.
void LineChart::updateSeriesItems()
{
    while (m_lines.size() < m_seriesList.size())
        m_lines.append(new SeriesLine(chart()));
    while (m_lines.size() > m_seriesList.size())
        delete m_lines.takeLast();

    qsizetype count = 0;
    for (qsizetype i = 0; i < m_seriesList.size(); ++i) {
        const LineSeries *series = m_seriesList[i];
        m_lines[i]->setZValue(LineZValue(i));
        if (!series->marksVisible())
            continue;
        for (const LineSeries::Point &point : series->points()) {
            const QString text = point.label.isEmpty() ? ValueText(point.y) : point.label;
            if (count < m_marks.size()) {
                m_marks[count]->setContent(text, series->markConnectorLength());
            } else {
                m_marks.append(new PointMark(text, series->markConnectorLength(), chart()));
            }
            m_marks[count]->setZValue(MarkZValue(i));
            m_marks[count++]->setData(0, QPointF(point.x, point.y));
        }
    }
    while (m_marks.size() > count)
        delete m_marks.takeLast();
}

QPointF LineChart::positionOf(const QPointF &value) const
{
    const QRectF plot = chart()->plotArea();
    if (!m_axisX)
        return plot.bottomLeft();
    const double xSpan = m_axisX->max() - m_axisX->min();
    const double ySpan = m_axisY->max() - m_axisY->min();
    return {plot.left() + (value.x() - m_axisX->min()) * plot.width() / xSpan,
            plot.bottom() - (value.y() - m_axisY->min()) * plot.height() / ySpan};
}

// Lines and marks follow their points, the frame and the grid the plot area, and the legend
// stands right of it, wherever the layout has put it.
void LineChart::placeOverlays()
{
    QChart *chart = this->chart();
    const QRectF plot = chart->plotArea();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const LineSeries *series = m_seriesList[i];
        QPolygonF points;
        points.reserve(series->points().size());
        for (const LineSeries::Point &point : series->points())
            points.append(positionOf(QPointF(point.x, point.y)));
        m_lines[i]->setLine(points, QPen(series->color(), series->lineWidth()), plot);
    }
    for (PointMark *mark : std::as_const(m_marks))
        mark->setPos(positionOf(mark->data(0).toPointF()).toPoint());
    m_plotFrame->setRect(plot);
    placeGrid();
    m_legend->setPos(std::round(plot.right()) + 1, chartMargin);
}

// The grid lines and ticks stand where Qt Charts puts the axes' labels: at the multiples of
// each axis's interval.
void LineChart::placeGrid()
{
    QList<qreal> xs;
    QList<qreal> ys;
    if (m_axisX) {
        for (const double x : TickValues(*m_axisX))
            xs.append(positionOf(QPointF(x, m_axisY->min())).x());
        for (const double y : TickValues(*m_axisY))
            ys.append(positionOf(QPointF(m_axisX->min(), y)).y());
    }
    m_grid->setGrid(chart()->plotArea(), xs, ys);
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
