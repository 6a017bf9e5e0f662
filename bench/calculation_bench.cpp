#include "calculation/birthdigits.h"

#include <benchmark/benchmark.h>

#include <cstdint>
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

// The floor under the calculation: a record of the same shape, built the same way (texts and
// labels filled with blanks in place, the points' storage reserved once, each point converted
// into place) and destroyed, with nothing worked out and nothing written into it.
constexpr char blanks[] = "               ";

struct BlankPoint {
    std::int32_t position;
    operator DigitPoint() const { return {position, 0, 0, 0, blanks}; }
};

[[gnu::noinline]] BirthDigits RecordOfTheSameShape(const Date &date)
{
    BirthDigits record;
    record.KeyText.append(blanks);
    record.DigitText.append(blanks);
    record.AverageCaption.append(blanks);
    record.Points.reserve(static_cast<std::size_t>(date.figureCount));
    for (int position = 1; position <= date.figureCount; ++position)
        record.Points.emplace_back(BlankPoint{position});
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
