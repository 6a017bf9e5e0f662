// Start-up: the application object, the windows, then the event loop until the main window
// closes.

#include "app/startup.h"
#include "platform/errorreport.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    PrepareApplication();
    ApplicationWindows windows;
    try {
        windows = CreateWindows();
    } catch (const std::exception &error) {
        ReportStartupFailure(error);
        return 1;
    }
    windows.frmMain->show();
    windows.frmMain->openStartupArgumentsWhenPainted(QCoreApplication::arguments().mid(1));
    return QApplication::exec();
}
