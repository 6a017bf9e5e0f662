#include "chart/chartitems.h"

#include <QFontMetrics>
#include <QTextLayout>

namespace {

constexpr int markPadding = 2;
constexpr int legendPadding = 4;
constexpr int legendGap = 6; // after the widest title, counted in the text width

const QColor markFill(255, 255, 128);
const QColor legendShadow(64, 0, 0);
const QColor gridColor(128, 128, 128);

// Where a line of text of `width` pixels starts so that it stands in the middle of `box`.
QPointF CentredTextOrigin(const QRectF &box, qreal width, const TextLineMetrics &line)
{
    return box.center() - QPointF(width, line.height) / 2 + QPointF(0, line.ascent);
}

} // namespace

QFont ChartFont()
{
    // Sized in pixels, 8 points at 96 dots per inch, so that printers and files of any
    // resolution scale the text with the rest of the picture.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    return font;
}

TextLineMetrics LineMetricsOf(const QFont &font)
{
    // A line as Qt's text layout sets it, which rounds the line's height to whole pixels.
    QTextLayout layout(QStringLiteral("0"), font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return {line.height(), line.ascent()};
}

void SeriesLine::draw(ChartCanvas &canvas) const
{
    canvas.drawPolyline(points, stroke, clip);
}

PointMark::PointMark(const QString &text, int connectorLength, QPoint anchor, const QFont &font,
                     const TextLineMetrics &line)
    : m_text(text), m_font(font), m_anchor(anchor)
{
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(text);
    const int width = qRound(textWidth) + 2 * markPadding + 1;
    const int height = QFontMetrics(font).height() + 1;
    // The box keeps to whole pixels, as its width and height do.
    const int left = anchor.x() - width / 2;
    m_box = QRectF(left, anchor.y() - connectorLength - height, width, height);
    m_textOrigin = CentredTextOrigin(m_box, textWidth, line);
}

void PointMark::draw(ChartCanvas &canvas) const
{
    canvas.drawLines({QLineF(m_anchor, QPointF(m_anchor.x(), m_box.bottom()))},
                     ChartStroke{Qt::white});
    canvas.drawFramedRect(m_box, Qt::black, markFill);
    canvas.drawText(m_textOrigin, m_text, m_font, Qt::black);
}

void ChartLegend::setRows(const QList<Row> &rows, const QFont &font)
{
    m_rows = rows;
    m_font = font;
    // Without rows the legend is not shown, and the font is not even loaded.
    if (m_rows.isEmpty()) {
        m_box.setSize({});
        return;
    }
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const Row &row : m_rows)
        widest = std::max(widest, metrics.horizontalAdvance(row.title));
    m_rowHeight = metrics.height();
    // The title is centred in its row, whose whole-pixel height is a little less than the font's.
    const QFontMetricsF exact(font);
    m_baseline = (m_rowHeight - exact.height()) / 2 + exact.ascent();
    m_textWidth = widest + legendGap;
    m_box = QRectF(m_box.topLeft(),
                   QSizeF(2 * legendPadding + symbolWidth() + legendPadding + m_textWidth,
                          2 * legendPadding + m_rowHeight * static_cast<int>(m_rows.size())));
}

void ChartLegend::place(QPoint topLeft)
{
    m_box.moveTopLeft(topLeft);
}

void ChartLegend::draw(ChartCanvas &canvas) const
{
    if (!isVisible())
        return;
    // The framed box covers one pixel more than its rectangle each way; so does its shadow.
    canvas.fillRect(m_box.adjusted(0, 0, 1, 1).translated(shadowOffset, shadowOffset),
                    legendShadow);
    canvas.drawFramedRect(m_box, Qt::black, Qt::white);

    const qreal symbolLeft = m_box.left() + legendPadding;
    const qreal textLeft = symbolLeft + symbolWidth() + legendPadding;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const qreal top = m_box.top() + legendPadding + static_cast<qreal>(i) * m_rowHeight;
        // The symbol's line keeps to a whole row of pixels.
        const int halfRow = m_rowHeight / 2;
        const qreal middle = top + halfRow;
        canvas.drawLines({QLineF(symbolLeft, middle, symbolLeft + symbolWidth(), middle)},
                         ChartStroke{m_rows[i].color});
        canvas.drawText(QPointF(textLeft, top + m_baseline), m_rows[i].title, m_font, Qt::black);
    }
}

void AxisGrid::draw(ChartCanvas &canvas) const
{
    QList<QLineF> grid;
    QList<QLineF> bottomTicks;
    QList<QLineF> leftTicks;
    // Ticks stand outside the plot area: from the frame's outer side away from it.
    for (const qreal x : xs) {
        grid.append(QLineF(x, plot.top(), x, plot.bottom()));
        bottomTicks.append(QLineF(x, plot.bottom() + 1, x, plot.bottom() + 1 + tickLength));
    }
    for (const qreal y : ys) {
        grid.append(QLineF(plot.left(), y, plot.right(), y));
        leftTicks.append(QLineF(plot.left() - tickLength, y, plot.left(), y));
    }
    canvas.drawLines(grid, {gridColor, 1, ChartStroke::Pattern::Dotted});
    canvas.drawLines(bottomTicks, {gridColor, bottomTickWidth, ChartStroke::Pattern::Solid,
                                   ChartStroke::Ends::Flat});
    canvas.drawLines(leftTicks, {gridColor, leftTickWidth, ChartStroke::Pattern::Solid,
                                 ChartStroke::Ends::Flat});
}
