/*
 * Keeps one process-wide decimal separator, read from the regional settings on first use and
 * replaced on each later reading. NumberFormatWatcher triggers those readings from Qt's locale
 * events and, on Windows, also hands the reading function to a WindowsSettingsFilter.
 */
#include "platform/numberformat.h"

#include <QEvent>
#include <QLocale>

#ifdef Q_OS_WIN
#include "platform/windowssettingsfilter.h"

#include <windows.h>
#endif

namespace {

// The decimal symbol as the user's regional settings hold it now; on Windows read from the
// settings themselves, as Qt may keep the locale it read at start-up.
QString RegionalDecimalSymbol()
{
#ifdef Q_OS_WIN
    wchar_t symbol[LOCALE_NAME_MAX_LENGTH] = {};
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, LOCALE_NAME_MAX_LENGTH);
    // The length counts the closing NUL: "," gives 2, and a failure gives 0 and so an empty text.
    return length > 1 ? QString::fromWCharArray(symbol, length - 1) : QString();
#else
    return QLocale().decimalPoint();
#endif
}

char32_t RegionalDecimalSeparator()
{
    // Counted in code points, so that a surrogate pair is still one character.
    const QList<uint> codePoints = RegionalDecimalSymbol().toUcs4();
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

void ReadDecimalSeparatorAgain()
{
    CurrentDecimalSeparator() = RegionalDecimalSeparator();
}

NumberFormatWatcher::NumberFormatWatcher(QObject *application) : QObject(application)
{
    ReadDecimalSeparatorAgain();
    application->installEventFilter(this);
#ifdef Q_OS_WIN
    new WindowsSettingsFilter(this, ReadDecimalSeparatorAgain);
#endif
}

bool NumberFormatWatcher::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed: the base class returns false, and it goes on to the application.
    if (watched == parent() && event->type() == QEvent::LocaleChange)
        ReadDecimalSeparatorAgain();
    return QObject::eventFilter(watched, event);
}
