// Preloaded into the program by arguments_test.sh: once the program has read what it was started
// with, it prints the window's layout direction and title, the list's entries and the text of
// the message shown, if any, and ends the program.

#include <QAbstractItemView>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

QWidget *MainWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("frmMain"))
            return window;
    return nullptr;
}

void Report(const QString &message)
{
    QWidget *window = MainWindow();
    const auto *list =
        window ? window->findChild<QAbstractItemView *>(QStringLiteral("ListBox1")) : nullptr;
    if (!list) {
        std::fprintf(stderr, "no main window\n");
        QCoreApplication::exit(3);
        return;
    }
    std::printf("direction: %s\n", QApplication::layoutDirection() == Qt::LeftToRight
                                       ? "left to right"
                                       : "right to left");
    std::printf("title: %s\n", qPrintable(window->windowTitle()));
    for (int row = 0; row < list->model()->rowCount(); ++row)
        std::printf("entry: %s\n", qPrintable(list->model()->index(row, 0).data().toString()));
    if (!message.isEmpty())
        std::printf("message: %s\n", qPrintable(message));
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

// Waits for the message of what could not be read, for a few seconds at most.
void WaitForMessage(int triesLeft)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible()) {
            const QString text = box->text();
            box->accept();
            QTimer::singleShot(0, [text] { Report(text); });
            return;
        }
    }
    if (triesLeft == 0)
        return Report({});
    QTimer::singleShot(50, [triesLeft] { WaitForMessage(triesLeft - 1); });
}

void ScheduleProbe()
{
    QTimer::singleShot(0, [] { WaitForMessage(40); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ScheduleProbe)
