#include "calculation/birthdigits.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

struct Date {
    int day, month, year;
    int figureCount; // of the product: the number of points of the date's record
};

int FigureCount(int number)
{
    return number < 10 ? 1 : 1 + FigureCount(number / 10);
}

// A spread of real dates, so that product lengths and branches vary as in a real run.
std::vector<Date> SomeDates()
{
    std::vector<Date> dates;
    for (int year = 1; year <= 9999; year += 37)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; IsValidCalendarDate(day, month, year); day += 3)
                dates.push_back({day, month, year, FigureCount((100 * day + month) * year)});
    return dates;
}

void BM_CalculateBirthDigits(benchmark::State &state)
{
    const std::vector<Date> dates = SomeDates();
    std::size_t next = 0;
    for (auto _ : state) {
        const Date &date = dates[next];
        benchmark::DoNotOptimize(CalculateBirthDigits(date.day, date.month, date.year));
        next = next + 1 == dates.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CalculateBirthDigits);

// What the record's shape costs by itself: its texts and one point per figure of the product,
// each with a label of a usual length, built and destroyed with nothing worked out.
[[gnu::noinline]] BirthDigits RecordOfTheSameShape(const Date &date)
{
    BirthDigits record;
    record.KeyText = "0000";
    record.DigitText.assign(static_cast<std::size_t>(date.figureCount), '0');
    record.AverageCaption = "\u0416\u0423 0.0";
    record.Points.reserve(static_cast<std::size_t>(date.figureCount));
    for (int position = 1; position <= date.figureCount; ++position)
        record.Points.push_back({position, 0, 0, 0, "00 - 0000\u0433."});
    return record;
}

void BM_RecordOfTheSameShapeOnly(benchmark::State &state)
{
    const std::vector<Date> dates = SomeDates();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RecordOfTheSameShape(dates[next]));
        next = next + 1 == dates.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecordOfTheSameShapeOnly);

} // namespace

BENCHMARK_MAIN();
