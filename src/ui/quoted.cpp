#include "ui/quoted.h"

#include "calculation/outsidetext.h"

QString Quoted(std::string_view utf8, bool cut)
{
    const std::string quoted = QuoteForMessage(utf8, cut);
    return QStringLiteral("«%1»").arg(
        QString::fromUtf8(quoted.data(), static_cast<qsizetype>(quoted.size())));
}

QString Quoted(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return Quoted(std::string_view(utf8.data(), static_cast<std::size_t>(utf8.size())));
}
