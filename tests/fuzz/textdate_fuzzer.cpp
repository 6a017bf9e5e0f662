// TextToDate on any text: it either reads a date that DateToText writes back to the same text,
// or fails with its conversion error.

#include "platform/dateformat.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool formatSet = (SetShortDateFormat(QStringLiteral("dd.MM.yyyy")), true);
    (void)formatSet;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        const QDate date = TextToDate(text);
        if (!date.isValid() || DateToText(date) != text)
            std::abort();
    } catch (const DateConversionError &) {
    }
    return 0;
}
