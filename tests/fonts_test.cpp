// The Windows fonts that the windows name come out as sans fonts the machine has, whatever its
// font set: CTest runs this with the machine's fonts, with Liberation's only and with DejaVu's
// only.

#include "app/startup.h"
#include "platform/fontsubstitutes.h"

#include <QApplication>
#include <QFontInfo>

#include <gtest/gtest.h>

TEST(Fonts, TheWindowsFontsComeOutAsSansFontsNamedForThem)
{
    for (const QString &family : {QStringLiteral("Tahoma"), QStringLiteral("Arial")}) {
        const QFontInfo resolved(QFont(family, 8));
        const QStringList ours = QStringList{family} + QFont::substitutes(family);
        EXPECT_TRUE(ours.contains(resolved.family(), Qt::CaseInsensitive))
            << family.toStdString() << " came out as " << resolved.family().toStdString();
        EXPECT_FALSE(resolved.fixedPitch())
            << family.toStdString() << " came out as " << resolved.family().toStdString();
    }
}

// The windows name the installed family straight away, so that Qt need not search fontconfig's
// fallbacks: it must be the family that Qt's own matching gives for the Windows name.
TEST(Fonts, TheInstalledFamilyIsTheOneQtMatchesForTheWindowsName)
{
    for (const QString &family : {QStringLiteral("Tahoma"), QStringLiteral("Arial")}) {
        const QString matched = QFontInfo(QFont(family, 8)).family();
        EXPECT_EQ(InstalledFamilyFor(family).compare(matched, Qt::CaseInsensitive), 0)
            << family.toStdString() << " named " << InstalledFamilyFor(family).toStdString()
            << ", matched " << matched.toStdString();
    }
}

int main(int argc, char *argv[])
{
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    PrepareApplication();
    return RUN_ALL_TESTS();
}
