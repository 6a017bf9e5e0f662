#include "platform/fontsubstitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

void InstallFontSubstitutes()
{
    // DejaVu Sans is on every Debian desktop, and what fontconfig gives for Tahoma where it is
    // there; Liberation Sans has Arial's widths.
    const QString dejaVuSans = QStringLiteral("DejaVu Sans");
    const QString liberationSans = QStringLiteral("Liberation Sans");
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {dejaVuSans, liberationSans});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {liberationSans, dejaVuSans});
}

QString InstalledFamilyFor(const QString &family)
{
    // Listed as "Nimbus Sans [urw]" where a family comes from several foundries.
    const QStringList installed = QFontDatabase::families();
    const auto isInstalled = [&installed](const QString &name) {
        return std::any_of(installed.begin(), installed.end(), [&name](const QString &entry) {
            return entry.compare(name, Qt::CaseInsensitive) == 0 ||
                   entry.startsWith(name + QStringLiteral(" ["), Qt::CaseInsensitive);
        });
    };
    const QStringList candidates = QStringList{family} + QFont::substitutes(family);
    const auto found = std::find_if(candidates.begin(), candidates.end(), isInstalled);
    return found != candidates.end() ? *found : family;
}
