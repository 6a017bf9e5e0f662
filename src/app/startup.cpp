#include "app/startup.h"

#include "platform/apptitle.h"
#include "platform/fontsubstitutes.h"
#include "platform/numberformat.h"
#include "ui/pictures.h"
#include "version/version.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace {

// Qt's own dialogs, message box buttons and context menus in Russian, as the rest of the
// window. Without Qt's translations installed they stay English.
void InstallQtTranslations()
{
    auto *translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void PrepareApplication()
{
    // The program keeps no settings. Qt's own file dialog would keep its history in the user's
    // configuration; a place that no one can create leaves it nowhere to write or read.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null/"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null/"));
    InstallFontSubstitutes();
    new NumberFormatWatcher(qApp);
    SetApplicationTitle(QStringLiteral(TARVENIS_APPLICATION_TITLE));
    InstallQtTranslations();
    QApplication::setWindowIcon(PictureIcon(Picture::Program));
}

ApplicationWindows CreateWindows()
{
    ApplicationWindows windows;
    windows.frmMain = std::make_unique<TfrmMain>();
    windows.frmAbout = std::make_unique<TfrmAbout>(windows.frmMain.get());
    windows.frmMain->setHelpWindow(windows.frmAbout.get());
    return windows;
}
