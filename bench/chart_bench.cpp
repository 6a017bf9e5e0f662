// The window program's costs: one drawing of the chart, and the memory of many drawings.
// Runs offscreen; start it with QT_QPA_PLATFORM=offscreen.

#include "app/startup.h"
#include "chart/linechart.h"
#include "ui/chartexport.h"
#include "ui/datelistbox.h"

#include <QAction>

#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

namespace {

// The main window, shown, with 05.07.1985 in the list and selected.
struct ShownWindow {
    ShownWindow() : windows(CreateWindows())
    {
        windows.frmMain->show();
        auto *list = windows.frmMain->findChild<DateListBox *>(QStringLiteral("ListBox1"));
        list->append(QStringLiteral("05.07.1985"));
        list->selectRow(0);
        drawing = windows.frmMain->findChild<QAction *>(QStringLiteral("actGraph"));
        chart = windows.frmMain->findChild<LineChart *>(QStringLiteral("Chart1"));
    }

    // actGraph as the list runs it, then the chart's redraw and a paint of it into an image.
    void drawAndPaint()
    {
        drawing->trigger();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(ChartImage(*chart));
    }

    ApplicationWindows windows;
    QAction *drawing = nullptr;
    LineChart *chart = nullptr;
};

double ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
}

void BM_OneDrawing(benchmark::State &state)
{
    ShownWindow window;
    for (auto _ : state)
        window.drawAndPaint();
}
BENCHMARK(BM_OneDrawing)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_MemoryOfTenThousandDrawings(benchmark::State &state)
{
    for (auto _ : state) {
        ShownWindow window;
        for (int i = 0; i < 100; ++i)
            window.drawAndPaint();
        const double afterHundred = ResidentKiB();
        for (int i = 100; i < 10000; ++i)
            window.drawAndPaint();
        const double afterTenThousand = ResidentKiB();
        state.counters["rss_after_100_KiB"] = afterHundred;
        state.counters["rss_after_10000_KiB"] = afterTenThousand;
        state.counters["growth_KiB"] = afterTenThousand - afterHundred;
    }
}
BENCHMARK(BM_MemoryOfTenThousandDrawings)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
