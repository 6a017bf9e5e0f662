/*
 * Puts «» around outside text once the shared calculation code has prepared it; a QString path is
 * first encoded to the system's bytes, so both path overloads give the same result.
 */
#include "ui/quoted.h"

#include "calculation/outsidetext.h"

#include <QFile>

namespace {

QString InQuoteMarks(const std::string &utf8)
{
    return QStringLiteral("«%1»").arg(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

} // namespace

QString Quoted(std::string_view utf8, bool cut)
{
    return InQuoteMarks(QuoteForMessage(utf8, cut));
}

QString QuotedPath(const QByteArray &path)
{
    return InQuoteMarks(
        QuotePathForMessage(std::string_view(path.data(), static_cast<std::size_t>(path.size()))));
}

QString QuotedPath(const QString &path)
{
    return QuotedPath(QFile::encodeName(path));
}
