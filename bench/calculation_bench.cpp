#include "birthdigits.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Date {
    int day, month, year;
};

// A spread of real dates, so that product lengths and branches vary as in a real run.
std::vector<Date> SomeDates()
{
    std::vector<Date> dates;
    for (int year = 1; year <= 9999; year += 37)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; IsValidCalendarDate(day, month, year); day += 3)
                dates.push_back({day, month, year});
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

} // namespace

BENCHMARK_MAIN();
