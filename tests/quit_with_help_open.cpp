// Runs the program's start-up for real, opens the help window with the help button, waits until
// the window system shows both windows, the help window as the main window's own, then closes
// the main window. The process must end by itself, with exit code 0. It runs offscreen, and on
// a Wayland compositor by wayland_test.sh.

#include "app/startup.h"

#include <QApplication>
#include <QtCore/qtestsupport_core.h>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cstdio>

namespace {

void Fail(int exitCode, const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    QCoreApplication::exit(exitCode);
}

void OpenHelpThenClose(const ApplicationWindows &windows)
{
    windows.frmMain->findChild<QToolButton *>(QStringLiteral("SpeedButton4"))->click();
    QWindow *main = windows.frmMain->windowHandle();
    QWindow *help = windows.frmAbout->windowHandle();
    if (!windows.frmAbout->isVisible())
        return Fail(2, "the help button did not show the help window");
    if (!QTest::qWaitFor([main, help] { return main->isExposed() && help->isExposed(); }, 10000))
        return Fail(3, "the window system never showed both windows");
    if (help->transientParent() != main)
        return Fail(4, "the help window does not belong to the main window");
    windows.frmMain->close();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    PrepareApplication();
    ApplicationWindows windows = CreateWindows();
    windows.frmMain->show();
    QTimer::singleShot(0, [&windows] { OpenHelpThenClose(windows); });
    return QApplication::exec();
}
