// Start-up: the application object, the windows, then the event loop until the main window
// closes.

#include "app/startup.h"
#include "platform/errorreport.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Every argument is the user's, a date or a file, as the system passed it. Qt is shown only
    // the program's name, so that it takes none of them for one of its own options ("-reverse",
    // "-style", ...); its settings come from its environment variables alone.
    const QList<QByteArray> arguments(argv + 1, argv + argc);
    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, argv);
    PrepareApplication();
    ApplicationWindows windows;
    try {
        windows = CreateWindows();
    } catch (const std::exception &error) {
        ReportStartupFailure(error);
        return 1;
    }
    windows.frmMain->show();
    windows.frmMain->openStartupArgumentsWhenPainted(arguments);
    return QApplication::exec();
}
