#include "app/startup.h"

#include "platform/apptitle.h"
#include "platform/numberformat.h"
#include "version/version.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>

void PrepareApplication()
{
    // The program keeps no settings. Qt's own file dialog would keep its history in the user's
    // configuration; a place that no one can create leaves it nowhere to write or read.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null/"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null/"));
    new NumberFormatWatcher(qApp);
    SetApplicationTitle(QStringLiteral(TARVENIS_APPLICATION_TITLE));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/tarvenis.xpm")));
}

ApplicationWindows CreateWindows()
{
    ApplicationWindows windows;
    windows.frmMain = std::make_unique<TfrmMain>();
    windows.frmAbout = std::make_unique<TfrmAbout>(windows.frmMain.get());
    windows.frmMain->setHelpWindow(windows.frmAbout.get());
    return windows;
}
