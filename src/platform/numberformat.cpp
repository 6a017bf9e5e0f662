#include "platform/numberformat.h"

#include <QEvent>
#include <QLocale>

namespace {

char32_t RegionalDecimalSeparator()
{
    const QList<uint> codePoints = QLocale().decimalPoint().toUcs4();
    return codePoints.size() == 1 ? char32_t{codePoints.front()} : U'.';
}

char32_t &CurrentDecimalSeparator()
{
    static char32_t separator = RegionalDecimalSeparator();
    return separator;
}

} // namespace

char32_t DecimalSeparator()
{
    return CurrentDecimalSeparator();
}

NumberFormatWatcher::NumberFormatWatcher(QObject *application) : QObject(application)
{
    CurrentDecimalSeparator() = RegionalDecimalSeparator();
    application->installEventFilter(this);
}

bool NumberFormatWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::LocaleChange)
        CurrentDecimalSeparator() = RegionalDecimalSeparator();
    return QObject::eventFilter(watched, event);
}
