#pragma once

#include "chart/chartitems.h"
#include "chart/lineseries.h"

#include <QList>
#include <QWidget>

#include <optional>

// An axis's extent and the step between its ticks and labels.
struct AxisRange {
    double min = 0;
    double max = 0;
    double tickInterval = 1;
};

// A chart of line series, with a series list of its own: attaching a series appends it and
// hands it an automatic colour; clearing the list lets every series go. Each change only
// schedules a redraw, which runs once control is back in the event loop and lays the picture
// out; the screen and every other target draw that picture, so a half-built chart is never
// painted.
//
// The picture: a vertical gradient from orange to white, a plot area framed in black, axes
// ranging exactly over the data with whole-number labels at round steps, dotted grid lines,
// boxed marks above the points of series that show them, and a legend at the right. The
// background, the grid, the frame, the axes' labels and the legend are drawn first; then each
// series in list order, its line cut off at the plot area and then its marks, which are not.
class LineChart : public QWidget {
    Q_OBJECT

public:
    explicit LineChart(QWidget *parent = nullptr);
    ~LineChart() override;

    const QList<LineSeries *> &seriesList() const { return m_seriesList; }

    // Appends `series` to the series list. A series without a colour takes the first colour of
    // the palette (red, green, yellow, blue, ...) that no listed series has. A series without a
    // parent becomes the chart's, and is destroyed when it leaves the list.
    void attachSeries(LineSeries *series);

    // Every series leaves the list; the chart's own are destroyed, others are left to their
    // owners.
    void clearSeries();

    // Draws the picture of the last redraw onto `canvas`, in the chart's pixels.
    void draw(ChartCanvas &canvas) const;

    // What the last redraw laid out, for tests and tools that look at the picture.
    QList<PointMark> marks() const;
    const ChartLegend &legend() const { return m_legend; }
    // None while no listed series has a point.
    std::optional<AxisRange> axisX() const { return m_axisX; }
    std::optional<AxisRange> axisY() const { return m_axisY; }
    const QList<AxisLabel> &axisLabels() const { return m_axisLabels; }
    QRectF plotArea() const { return m_plot; }
    // Where the value `value` lies in the chart, by the axes of the last redraw.
    QPointF positionOf(const QPointF &value) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // A series as the last redraw laid it out: its line, then its marks.
    struct SeriesPicture {
        SeriesLine line;
        QList<PointMark> marks;
    };

    void scheduleRedraw();
    void redraw();
    void layOut();
    void layOutAxes(const QRectF &content);
    void layOutSeries();
    void announceChange();
    QColor automaticColor() const;

    QList<LineSeries *> m_seriesList;
    bool m_redrawPending = false;

    QFont m_font;
    std::optional<TextLineMetrics> m_line; // once there is text
    QRectF m_plot;
    std::optional<AxisRange> m_axisX;
    std::optional<AxisRange> m_axisY;
    AxisGrid m_grid;
    QList<AxisLabel> m_axisLabels;
    ChartLegend m_legend;
    QList<SeriesPicture> m_series;
};
