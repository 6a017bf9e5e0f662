#pragma once

#include "chart/lineseries.h"

#include <QChartView>
#include <QList>

class AxisGrid;
class ChartLegend;
class PointMark;
class QGraphicsRectItem;
class SeriesLine;
class QValueAxis;

// A chart of line series on a Qt Charts view, with a series list of its own: attaching a series
// appends it and hands it an automatic colour; clearing the list lets every series go. Each
// change only schedules a redraw, which runs once control is back in the event loop, so a
// half-built chart is never painted.
//
// The picture: a vertical gradient from orange to white, a plot area framed in black, axes
// ranging exactly over the data with whole-number labels at round steps, dotted grid lines,
// boxed marks above the points of series that show them, and a legend at the right. The
// background, the legend, the frame and the axes are painted first; then each series in list
// order, its line clipped to the plot area and then its marks, which are not.
class LineChart : public QChartView {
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

    // What the last redraw put on the screen, for tests and tools that look at the picture.
    QList<PointMark *> marks() const { return m_marks; }
    const ChartLegend *legendItem() const { return m_legend; }
    QValueAxis *axisX() const { return m_axisX; }
    QValueAxis *axisY() const { return m_axisY; }
    // Where the value `value` lies in the chart's scene, by the axes of the last redraw.
    QPointF positionOf(const QPointF &value) const;

private:
    void scheduleRedraw();
    void redraw();
    void rebuildAxes();
    void setAxisRanges();
    bool hasPoints() const;
    void updateSeriesItems();
    void placeOverlays();
    void placeGrid();
    void announceChange();
    QColor automaticColor() const;

    QList<LineSeries *> m_seriesList;
    QValueAxis *m_axisX = nullptr;
    QValueAxis *m_axisY = nullptr;
    QGraphicsRectItem *m_plotFrame = nullptr;
    AxisGrid *m_grid = nullptr;
    ChartLegend *m_legend = nullptr;
    QList<SeriesLine *> m_lines;
    QList<PointMark *> m_marks;
    bool m_redrawPending = false;
};
