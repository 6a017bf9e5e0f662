#include "chartitems.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int markPadding = 2;
constexpr int legendPadding = 4;
constexpr int legendGap = 6; // after the widest title, counted in the text width

const QColor markFill(255, 255, 128);
const QColor legendShadow(64, 0, 0);

} // namespace

QFont ChartFont()
{
    // Sized in pixels, 8 points at 96 dots per inch, so that printers and files of any
    // resolution scale the text with the rest of the picture.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    return font;
}

PointMark::PointMark(const QString &text, int connectorLength, QGraphicsItem *parent)
    : QGraphicsItem(parent), m_text(text), m_connectorLength(connectorLength), m_font(ChartFont())
{
}

QRectF PointMark::boxRect() const
{
    const QFontMetrics metrics(m_font);
    const int width = metrics.horizontalAdvance(m_text) + 2 * markPadding + 1;
    const int height = metrics.height() + 1;
    return QRectF(-width / 2, -m_connectorLength - height, width, height);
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
    painter->drawText(box, Qt::AlignCenter, m_text);
}

ChartLegend::ChartLegend(QGraphicsItem *parent) : QGraphicsItem(parent), m_font(ChartFont()) {}

void ChartLegend::setRows(const QList<Row> &rows)
{
    prepareGeometryChange();
    m_rows = rows;
    update();
}

int ChartLegend::textWidth() const
{
    const QFontMetrics metrics(m_font);
    int widest = 0;
    for (const Row &row : m_rows)
        widest = std::max(widest, metrics.horizontalAdvance(row.title));
    return widest + legendGap;
}

int ChartLegend::symbolWidth() const
{
    return textWidth() / 5; // a fifth of the text width
}

QRectF ChartLegend::boxRect() const
{
    const int rowHeight = QFontMetrics(m_font).height();
    return QRectF(0, 0, 2 * legendPadding + symbolWidth() + legendPadding + textWidth(),
                  2 * legendPadding + rowHeight * static_cast<int>(m_rows.size()));
}

QRectF ChartLegend::boundingRect() const
{
    return boxRect().adjusted(0, 0, shadowOffset + 1, shadowOffset + 1);
}

void ChartLegend::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF box = boxRect();
    painter->fillRect(box.translated(shadowOffset, shadowOffset), legendShadow);
    painter->setPen(Qt::black);
    painter->setBrush(Qt::white);
    painter->drawRect(box);

    painter->setFont(m_font);
    const int rowHeight = QFontMetrics(m_font).height();
    const int symbolLeft = legendPadding;
    const int textLeft = symbolLeft + symbolWidth() + legendPadding;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const int top = legendPadding + static_cast<int>(i) * rowHeight;
        const int middle = top + rowHeight / 2;
        painter->setPen(m_rows[i].color);
        painter->drawLine(symbolLeft, middle, symbolLeft + symbolWidth(), middle);
        painter->setPen(Qt::black);
        painter->drawText(QRect(textLeft, top, textWidth(), rowHeight), Qt::AlignVCenter,
                          m_rows[i].title);
    }
}
