/*
 * Turns each drawing call into SVG elements, streamed straight into a byte array. The constructor
 * opens the root element and leaves it open, the drawing calls append their shapes inside it in
 * call order, so later ones cover earlier ones, and finish() closes it. Gradients and clip areas
 * are written as definitions just before the shape that uses them and are tied to it by an id. The
 * attribute helpers write into whichever start tag was opened last, so they must run before any
 * content or further element is written.
 */
#include "chart/svgcanvas.h"

#include <QStringList>

namespace {

// Ten significant digits without trailing zeros, and a decimal point whatever the locale, as SVG
// needs: 12.50 becomes "12.5".
QString Number(qreal value)
{
    return QString::number(value, 'g', 10);
}

// XML 1.0 has no place for most control characters, even escaped.
QString XmlCharacters(QString text)
{
    // Works on single UTF-16 units, so the length stays the same and the surrogate pairs of
    // characters beyond U+FFFF pass through unchanged.
    for (QChar &c : text) {
        const bool allowed = c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r';
        if (!allowed || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            c = QChar::ReplacementCharacter;
    }
    return text;
}

// The font's family and the families that stand in for it, as the program has them, then any
// sans serif: a renderer without the first takes the next.
QString FontFamilies(const QFont &font)
{
    QStringList names{font.family()};
    names += QFont::substitutes(font.family());
    for (QString &name : names)
        name = QLatin1Char('\'') + name + QLatin1Char('\'');
    // Added after the quoting loop: in quotes it would name a font family instead of the generic
    // one.
    names.append(QStringLiteral("sans-serif"));
    return names.join(QStringLiteral(", "));
}

qreal FontPixels(const QFont &font)
{
    constexpr qreal pixelsPerPoint = 96.0 / 72.0; // as on a 96 dots-per-inch screen
    // pixelSize() is -1 for a font sized in points, which is then converted: 8 points give 8 * 96
    // / 72 = 10.67 pixels.
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * pixelsPerPoint;
}

} // namespace

// The writer keeps a pointer to m_document, so that member has to stay declared before m_xml.
SvgCanvas::SvgCanvas(const QSize &size) : m_xml(&m_document)
{
    m_xml.setAutoFormatting(true);
    m_xml.writeStartDocument();
    m_xml.writeStartElement(QStringLiteral("svg"));
    m_xml.writeAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.w3.org/2000/svg"));
    m_xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    m_xml.writeAttribute(QStringLiteral("width"), QString::number(size.width()));
    m_xml.writeAttribute(QStringLiteral("height"), QString::number(size.height()));
    m_xml.writeAttribute(QStringLiteral("viewBox"),
                         QStringLiteral("0 0 %1 %2").arg(size.width()).arg(size.height()));
    m_xml.writeAttribute(QStringLiteral("shape-rendering"), QStringLiteral("crispEdges"));
}

QByteArray SvgCanvas::finish()
{
    // Closes every element still open, here the root, so the bytes form a complete document only
    // after this call.
    m_xml.writeEndDocument();
    return m_document;
}

// One counter serves all kinds, so no id occurs twice in the document: a gradient and then a clip
// get "gradient1" and "clip2".
QString SvgCanvas::nextId(const QString &kind)
{
    return kind + QString::number(++m_ids);
}

void SvgCanvas::writeRect(const QRectF &rect)
{
    m_xml.writeAttribute(QStringLiteral("x"), Number(rect.x()));
    m_xml.writeAttribute(QStringLiteral("y"), Number(rect.y()));
    m_xml.writeAttribute(QStringLiteral("width"), Number(rect.width()));
    m_xml.writeAttribute(QStringLiteral("height"), Number(rect.height()));
}

// Fill is switched off because SVG otherwise fills open paths and polylines with black.
void SvgCanvas::writeStroke(const ChartStroke &stroke)
{
    m_xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    m_xml.writeAttribute(QStringLiteral("stroke"), stroke.color.name());
    m_xml.writeAttribute(QStringLiteral("stroke-width"), QString::number(stroke.width));
    m_xml.writeAttribute(QStringLiteral("stroke-linejoin"), QStringLiteral("bevel"));
    m_xml.writeAttribute(QStringLiteral("stroke-linecap"), stroke.ends == ChartStroke::Ends::Flat
                                                               ? QStringLiteral("butt")
                                                               : QStringLiteral("square"));
    // QPainter's dots: one line width on, two off, each dot with the line's ends, as in SVG.
    if (stroke.pattern == ChartStroke::Pattern::Dotted)
        m_xml.writeAttribute(QStringLiteral("stroke-dasharray"),
                             QStringLiteral("%1 %2").arg(stroke.width).arg(2 * stroke.width));
}

// The gradient's coordinates are fractions of the filled shape's box, SVG's default, so running
// from y 0 to y 1 spans the rectangle's height whatever its size.
void SvgCanvas::fillVerticalGradient(const QRectF &rect, const QColor &top, const QColor &bottom)
{
    const QString id = nextId(QStringLiteral("gradient"));
    m_xml.writeStartElement(QStringLiteral("defs"));
    m_xml.writeStartElement(QStringLiteral("linearGradient"));
    m_xml.writeAttribute(QStringLiteral("id"), id);
    m_xml.writeAttribute(QStringLiteral("x1"), QStringLiteral("0"));
    m_xml.writeAttribute(QStringLiteral("y1"), QStringLiteral("0"));
    m_xml.writeAttribute(QStringLiteral("x2"), QStringLiteral("0"));
    m_xml.writeAttribute(QStringLiteral("y2"), QStringLiteral("1"));
    for (const auto &[offset, color] : {std::pair{0, top}, std::pair{1, bottom}}) {
        m_xml.writeEmptyElement(QStringLiteral("stop"));
        m_xml.writeAttribute(QStringLiteral("offset"), QString::number(offset));
        m_xml.writeAttribute(QStringLiteral("stop-color"), color.name());
    }
    // The stops are empty elements and need no closing; these two calls close the gradient and
    // then its definitions block.
    m_xml.writeEndElement();
    m_xml.writeEndElement();

    m_xml.writeEmptyElement(QStringLiteral("rect"));
    writeRect(rect);
    m_xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("url(#%1)").arg(id));
}

void SvgCanvas::fillRect(const QRectF &rect, const QColor &color)
{
    m_xml.writeEmptyElement(QStringLiteral("rect"));
    writeRect(rect);
    m_xml.writeAttribute(QStringLiteral("fill"), color.name());
}

void SvgCanvas::drawFramedRect(const QRectF &rect, const QColor &line, const QColor &fill)
{
    m_xml.writeEmptyElement(QStringLiteral("rect"));
    writeRect(rect);
    // An invalid colour means no fill. Its name() would be black, which would hide what lies
    // beneath, such as the chart's grid inside the plot frame.
    m_xml.writeAttribute(QStringLiteral("fill"),
                         fill.isValid() ? fill.name() : QStringLiteral("none"));
    m_xml.writeAttribute(QStringLiteral("stroke"), line.name());
    m_xml.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("1"));
}

void SvgCanvas::drawLines(const QList<QLineF> &lines, const ChartStroke &stroke)
{
    // Without lines there is no path to draw, so no element is written.
    if (lines.isEmpty())
        return;
    QString path;
    for (const QLineF &line : lines) {
        // Each line starts with its own move, so the lines stay separate within one element: (0,
        // 5) to (10, 5) adds "M0 5L10 5".
        path +=
            QStringLiteral("M%1 %2L%3 %4")
                .arg(Number(line.x1()), Number(line.y1()), Number(line.x2()), Number(line.y2()));
    }
    m_xml.writeEmptyElement(QStringLiteral("path"));
    m_xml.writeAttribute(QStringLiteral("d"), path);
    writeStroke(stroke);
}

void SvgCanvas::drawPolyline(const QPolygonF &points, const ChartStroke &stroke, const QRectF &clip)
{
    // Each polyline gets a clip area of its own, given in the same coordinates as the points. Only
    // this element refers to it, so shapes drawn later are not cut off.
    const QString id = nextId(QStringLiteral("clip"));
    m_xml.writeStartElement(QStringLiteral("defs"));
    m_xml.writeStartElement(QStringLiteral("clipPath"));
    m_xml.writeAttribute(QStringLiteral("id"), id);
    m_xml.writeEmptyElement(QStringLiteral("rect"));
    writeRect(clip);
    m_xml.writeEndElement();
    m_xml.writeEndElement();

    QStringList coordinates;
    for (const QPointF &point : points)
        coordinates.append(Number(point.x()) + QLatin1Char(',') + Number(point.y()));
    m_xml.writeEmptyElement(QStringLiteral("polyline"));
    m_xml.writeAttribute(QStringLiteral("points"), coordinates.join(QLatin1Char(' ')));
    writeStroke(stroke);
    m_xml.writeAttribute(QStringLiteral("clip-path"), QStringLiteral("url(#%1)").arg(id));
}

// The origin is the left end of the baseline, not the text's top left corner, which is also how
// SVG places text; callers add the font's ascent themselves.
void SvgCanvas::drawText(const QPointF &origin, const QString &text, const QFont &font,
                         const QColor &color)
{
    m_xml.writeStartElement(QStringLiteral("text"));
    m_xml.writeAttribute(QStringLiteral("x"), Number(origin.x()));
    m_xml.writeAttribute(QStringLiteral("y"), Number(origin.y()));
    m_xml.writeAttribute(QStringLiteral("font-family"), FontFamilies(font));
    m_xml.writeAttribute(QStringLiteral("font-size"), Number(FontPixels(font)));
    if (font.bold())
        m_xml.writeAttribute(QStringLiteral("font-weight"), QStringLiteral("bold"));
    if (font.italic())
        m_xml.writeAttribute(QStringLiteral("font-style"), QStringLiteral("italic"));
    m_xml.writeAttribute(QStringLiteral("fill"), color.name());
    // Spaces count as they are: "75 - 2060г." keeps its spacing.
    m_xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    // The writer escapes markup characters such as < and & itself; XmlCharacters() first replaces
    // those that escaping cannot make valid. The attributes must all be written by now, as text
    // ends the start tag.
    m_xml.writeCharacters(XmlCharacters(text));
    m_xml.writeEndElement();
}
