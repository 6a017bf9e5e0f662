/*
 * Stores a series' data and emits changed() after each store, even of an equal value; an attached
 * chart answers by scheduling a redraw.
 */
#include "chart/lineseries.h"

LineSeries::LineSeries(QObject *parent) : QObject(parent) {}

void LineSeries::setTitle(const QString &title)
{
    m_title = title;
    emit changed();
}

void LineSeries::setColor(const QColor &color)
{
    m_color = color;
    emit changed();
}

void LineSeries::setLineWidth(int pixels)
{
    m_lineWidth = pixels;
    emit changed();
}

void LineSeries::addPoint(double x, double y, const QString &label)
{
    m_points.append({x, y, label});
    emit changed();
}

void LineSeries::addNextPoint(double y, const QString &label)
{
    // With three points held, the new one gets x = 3, whatever their own x values are.
    addPoint(static_cast<double>(m_points.size()), y, label);
}

void LineSeries::setMarksVisible(bool visible)
{
    m_marksVisible = visible;
    emit changed();
}

void LineSeries::setMarkConnectorLength(int pixels)
{
    m_markConnectorLength = pixels;
    emit changed();
}
