// The list commands on the largest list the window opens: 381,300 dates, read from a file as at
// start-up. Each command is timed with the chart's redraw and the window's paint that follow it.
// Runs offscreen; start it with QT_QPA_PLATFORM=offscreen.

#include "app/startup.h"
#include "ui/datelistbox.h"
#include "ui/datepicker.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int largestListSize = 381'300;

// The main window, shown, with the largest list opened from a file and its last entry selected.
struct LargestList {
    LargestList() : windows(CreateWindows())
    {
        windows.frmMain->show();
        const QString path = folder.filePath(QStringLiteral("dates.txt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return;
        QDate date(1000, 1, 1);
        for (int i = 0; i < largestListSize; ++i, date = date.addDays(1))
            file.write(date.toString(QStringLiteral("dd.MM.yyyy\n")).toLatin1());
        file.close();
        windows.frmMain->openStartupArguments({QFile::encodeName(path)});
        settle();
        list = windows.frmMain->findChild<DateListBox *>(QStringLiteral("ListBox1"));
        picker = windows.frmMain->findChild<DatePicker *>(QStringLiteral("dtpBirth"));
        add = windows.frmMain->findChild<QAction *>(QStringLiteral("actAddDate"));
        remove = windows.frmMain->findChild<QAction *>(QStringLiteral("actDelDate"));
    }

    bool isOpen(benchmark::State &state) const
    {
        if (list && picker && list->count() == largestListSize)
            return true;
        state.SkipWithError("the largest list did not open");
        return false;
    }

    // Lets the chart's redraw and the window's paint run.
    static void settle() { QCoreApplication::processEvents(); }

    QTemporaryDir folder;
    ApplicationWindows windows;
    DateListBox *list = nullptr;
    DatePicker *picker = nullptr;
    QAction *add = nullptr;
    QAction *remove = nullptr;
};

// A date not in the list (which ends in 2043), added at its end after a search of every entry,
// then taken out again.
void BM_AddToTheLargestList(benchmark::State &state)
{
    LargestList window;
    if (!window.isOpen(state))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        window.picker->setDate(QDate(2500, 7, 5));
        state.ResumeTiming();
        window.add->trigger();
        LargestList::settle();
        state.PauseTiming();
        window.remove->trigger();
        LargestList::settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddToTheLargestList)->Unit(benchmark::kMillisecond);

// The first entry taken out, which moves every other one; then put back at the end.
void BM_DeleteFromTheLargestList(benchmark::State &state)
{
    LargestList window;
    if (!window.isOpen(state))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        window.list->selectRow(0);
        state.ResumeTiming();
        window.remove->trigger();
        LargestList::settle();
        state.PauseTiming();
        window.add->trigger();
        LargestList::settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteFromTheLargestList)->Unit(benchmark::kMillisecond);

// Down and Up in turns, as the user walks the list: each draws the chart of the entry.
void BM_SelectInTheLargestList(benchmark::State &state)
{
    LargestList window;
    if (!window.isOpen(state))
        return;
    window.list->selectRow(largestListSize / 2);
    bool down = true;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, down ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        QCoreApplication::sendEvent(window.list, &press);
        LargestList::settle();
        down = !down;
    }
}
BENCHMARK(BM_SelectInTheLargestList)->Unit(benchmark::kMillisecond);

} // namespace
