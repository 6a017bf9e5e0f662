#include "chart/chartitems.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int markPadding = 2;
constexpr int legendPadding = 4;
constexpr int legendGap = 6; // after the widest title, counted in the text width

const QColor markFill(255, 255, 128);
const QColor legendShadow(64, 0, 0);
const QColor gridColor(128, 128, 128);

} // namespace

QFont ChartFont()
{
    // Sized in pixels, 8 points at 96 dots per inch, so that printers and files of any
    // resolution scale the text with the rest of the picture.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    return font;
}

SeriesLine::SeriesLine(QGraphicsItem *parent) : QGraphicsItem(parent) {}

void SeriesLine::setLine(const QPolygonF &points, const QPen &pen, const QRectF &plot)
{
    prepareGeometryChange();
    m_points = points;
    m_pen = pen;
    // The frame's own pixels belong to the plot area: a line along an edge stays visible.
    m_clip = plot.adjusted(0, 0, 1, 1);
    update();
}

QRectF SeriesLine::boundingRect() const
{
    return m_clip;
}

void SeriesLine::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setClipRect(m_clip, Qt::IntersectClip);
    painter->setPen(m_pen);
    painter->drawPolyline(m_points);
}

PointMark::PointMark(const QString &text, int connectorLength, QGraphicsItem *parent)
    : QGraphicsItem(parent), m_font(ChartFont())
{
    m_text.setTextFormat(Qt::PlainText);
    setContent(text, connectorLength);
}

void PointMark::setContent(const QString &text, int connectorLength)
{
    prepareGeometryChange();
    m_text.setText(text);
    m_text.prepare(QTransform(), m_font);
    m_connectorLength = connectorLength;
    // The laid-out text gives the width that measuring it again with the metrics would.
    const int width = qRound(m_text.size().width()) + 2 * markPadding + 1;
    const int height = QFontMetrics(m_font).height() + 1;
    // The box keeps to whole pixels, as its width and height do.
    const int left = -(width / 2);
    m_box = QRectF(left, -m_connectorLength - height, width, height);
    update();
}

QRectF PointMark::boundingRect() const
{
    return boxRect().adjusted(0, 0, 1, m_connectorLength + 1);
}

void PointMark::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF box = boxRect();
    painter->setPen(Qt::white);
    painter->drawLine(QPointF(0, 0), QPointF(0, box.bottom()));
    painter->setPen(Qt::black);
    painter->setBrush(markFill);
    painter->drawRect(box);
    painter->setFont(m_font);
    const QSizeF textSize = m_text.size();
    painter->drawStaticText(box.center() - QPointF(textSize.width(), textSize.height()) / 2,
                            m_text);
}

ChartLegend::ChartLegend(QGraphicsItem *parent) : QGraphicsItem(parent), m_font(ChartFont())
{
    setRows({});
}

void ChartLegend::setRows(const QList<Row> &rows)
{
    prepareGeometryChange();
    m_rows = rows;
    const QFontMetrics metrics(m_font);
    int widest = 0;
    for (const Row &row : m_rows)
        widest = std::max(widest, metrics.horizontalAdvance(row.title));
    m_rowHeight = metrics.height();
    m_textWidth = widest + legendGap;
    m_box = QRectF(0, 0, 2 * legendPadding + symbolWidth() + legendPadding + m_textWidth,
                   2 * legendPadding + m_rowHeight * static_cast<int>(m_rows.size()));
    update();
}

QRectF ChartLegend::boundingRect() const
{
    return boxRect().adjusted(0, 0, shadowOffset + 1, shadowOffset + 1);
}

void ChartLegend::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF box = boxRect();
    // The framed box covers one pixel more than its rectangle each way; so does its shadow.
    painter->fillRect(box.adjusted(0, 0, 1, 1).translated(shadowOffset, shadowOffset),
                      legendShadow);
    painter->setPen(Qt::black);
    painter->setBrush(Qt::white);
    painter->drawRect(box);

    painter->setFont(m_font);
    const int symbolLeft = legendPadding;
    const int textLeft = symbolLeft + symbolWidth() + legendPadding;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const int top = legendPadding + static_cast<int>(i) * m_rowHeight;
        const int middle = top + m_rowHeight / 2;
        painter->setPen(m_rows[i].color);
        painter->drawLine(symbolLeft, middle, symbolLeft + symbolWidth(), middle);
        painter->setPen(Qt::black);
        painter->drawText(QRect(textLeft, top, m_textWidth, m_rowHeight), Qt::AlignVCenter,
                          m_rows[i].title);
    }
}

AxisGrid::AxisGrid(QGraphicsItem *parent) : QGraphicsItem(parent) {}

void AxisGrid::setGrid(const QRectF &plot, const QList<qreal> &xs, const QList<qreal> &ys)
{
    prepareGeometryChange();
    m_plot = plot;
    m_xs = xs;
    m_ys = ys;
    update();
}

QRectF AxisGrid::boundingRect() const
{
    return m_plot.adjusted(-tickLength - 1, -1, 1, tickLength + 2);
}

void AxisGrid::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QList<QLineF> grid;
    QList<QLineF> bottomTicks;
    QList<QLineF> leftTicks;
    // Ticks stand outside the plot area: from the frame's outer side away from it.
    for (const qreal x : std::as_const(m_xs)) {
        grid.append(QLineF(x, m_plot.top(), x, m_plot.bottom()));
        bottomTicks.append(QLineF(x, m_plot.bottom() + 1, x, m_plot.bottom() + 1 + tickLength));
    }
    for (const qreal y : std::as_const(m_ys)) {
        grid.append(QLineF(m_plot.left(), y, m_plot.right(), y));
        leftTicks.append(QLineF(m_plot.left() - tickLength, y, m_plot.left(), y));
    }
    painter->setPen(QPen(gridColor, 1, Qt::DotLine));
    painter->drawLines(grid);
    painter->setPen(QPen(gridColor, bottomTickWidth, Qt::SolidLine, Qt::FlatCap));
    painter->drawLines(bottomTicks);
    painter->setPen(QPen(gridColor, leftTickWidth, Qt::SolidLine, Qt::FlatCap));
    painter->drawLines(leftTicks);
}
