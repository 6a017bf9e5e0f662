// Runs the program's start-up for real, opens the help window with the help button, then closes
// the main window. The process must end by itself, with exit code 0.

#include "app/startup.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    PrepareApplication();
    ApplicationWindows windows = CreateWindows();
    windows.frmMain->show();
    QTimer::singleShot(0, [&windows] {
        windows.frmMain->findChild<QToolButton *>(QStringLiteral("SpeedButton4"))->click();
        QTimer::singleShot(0, [&windows] {
            if (!windows.frmAbout->isVisible())
                QCoreApplication::exit(2);
            windows.frmMain->close();
        });
    });
    return QApplication::exec();
}
