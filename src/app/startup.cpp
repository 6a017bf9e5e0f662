#include "startup.h"

#include "apptitle.h"
#include "numberformat.h"

#include <QApplication>
#include <QIcon>

void PrepareApplication()
{
    new NumberFormatWatcher(qApp);
    SetApplicationTitle(QStringLiteral("Tarvenis.0.2"));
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
