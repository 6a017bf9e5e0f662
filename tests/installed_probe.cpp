// Preloaded into the installed program by install_test.sh: once the program runs, it presses the
// help button, prints which page the help window shows, and ends the program with 0 when that
// page is the help page.

#include <QApplication>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

namespace {

QWidget *TopLevelWindow(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            return window;
    return nullptr;
}

void ReportHelpPage()
{
    QWidget *helpWindow = TopLevelWindow(QStringLiteral("frmAbout"));
    const auto *view =
        helpWindow ? helpWindow->findChild<QTextBrowser *>(QStringLiteral("WebBrowser1")) : nullptr;
    if (!view || !helpWindow->isVisible()) {
        std::fprintf(stderr, "no help window\n");
        QCoreApplication::exit(3);
        return;
    }
    std::printf("help page: %s\n", qPrintable(view->source().toLocalFile()));
    std::fflush(stdout);
    const bool isHelp = view->toPlainText().contains(QStringLiteral("Как читать график"));
    QCoreApplication::exit(isHelp ? 0 : 4);
}

void PressHelp()
{
    QWidget *mainWindow = TopLevelWindow(QStringLiteral("frmMain"));
    auto *button =
        mainWindow ? mainWindow->findChild<QToolButton *>(QStringLiteral("SpeedButton4")) : nullptr;
    if (!button) {
        std::fprintf(stderr, "no help button\n");
        QCoreApplication::exit(3);
        return;
    }
    button->click();
    QTimer::singleShot(0, ReportHelpPage);
}

void ScheduleProbe()
{
    QTimer::singleShot(0, PressHelp);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ScheduleProbe)
