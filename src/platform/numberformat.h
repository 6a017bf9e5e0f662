#pragma once

#include <QObject>

// The decimal separator of the user's regional settings, read at start-up and again whenever
// the system announces a change of locale. A full stop stands in when the regional one is not a
// single character.

char32_t DecimalSeparator();

// Reads the regional decimal separator again, for the announcements of a change that Qt does
// not turn into a locale change.
void ReadDecimalSeparatorAgain();

// Watches the application for locale changes; create one at start-up, after the application
// object.
class NumberFormatWatcher : public QObject {
    Q_OBJECT

public:
    explicit NumberFormatWatcher(QObject *application);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
