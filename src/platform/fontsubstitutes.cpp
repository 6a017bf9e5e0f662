#include "platform/fontsubstitutes.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutes()
{
    // DejaVu Sans is on every Debian desktop, and what fontconfig gives for Tahoma where it is
    // there; Liberation Sans has Arial's widths.
    const QString dejaVuSans = QStringLiteral("DejaVu Sans");
    const QString liberationSans = QStringLiteral("Liberation Sans");
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {dejaVuSans, liberationSans});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {liberationSans, dejaVuSans});
}
