#include "tarvenis-digits/calculator.h"

#include "calculation/birthdigits.h"
#include "tarvenis-digits/dateinput.h"

#include <algorithm>
#include <memory>
#include <semaphore>
#include <thread>
#include <vector>

namespace {

// A worker thread's block and its results. The two semaphores hand the slot back and forth
// between the reading thread and the worker, so that only one of them touches it at a time.
struct WorkSlot {
    std::string lines;
    std::int64_t firstLineNumber = 0;
    Results results;
    bool busy = false; // handed over and not yet written; only the reading thread uses it
    bool stop = false;
    std::binary_semaphore handedOver{0};
    std::binary_semaphore finished{0};
};

} // namespace

DateCalculator::DateCalculator(OutputFormat format, char32_t decimalSeparator)
    : m_format(format), m_separator(decimalSeparator)
{
}

void DateCalculator::Process(std::string_view text, const char *place, std::int64_t number,
                             Results &results) const
{
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty())
        return;
    const auto date = ParseDate(trimmed);
    if (!date) {
        results.messages += std::string(programName) + ": " + place + " " + std::to_string(number) +
                            ": '" + QuoteForMessage(trimmed) + "' is not a valid date\n";
        results.sawInvalidDate = true;
        return;
    }
    const BirthDigits digits =
        CalculateBirthDigits(date->day, date->month, date->year, m_separator);
    AppendRecord(results.records, m_format, *date, digits);
}

void DateCalculator::ProcessLines(std::string_view lines, std::int64_t firstLineNumber,
                                  Results &results) const
{
    // A plain search: for lines this short, memchr (string_view::find) costs more to set up
    // than it saves.
    std::int64_t number = firstLineNumber;
    for (auto start = lines.begin(); start != lines.end(); ++number) {
        const auto newline = std::find(start, lines.end(), '\n');
        Process(std::string_view(start, newline), "line", number, results);
        start = newline == lines.end() ? newline : newline + 1;
    }
}

void ProcessLineBlocks(const DateCalculator &calculator,
                       const std::function<std::optional<std::string_view>()> &nextBlock,
                       const std::function<void(const Results &)> &write, unsigned threads)
{
    // The threads live as long as the input lasts: threads made anew for each block start on
    // the core that made them, and the scheduler may not spread them out in time.
    const std::size_t slotCount = std::max(threads, 1u);
    const auto slots = std::make_unique<WorkSlot[]>(slotCount);
    std::vector<std::jthread> workers;
    const auto collect = [&write](WorkSlot &slot) {
        if (!slot.busy)
            return;
        slot.finished.acquire();
        slot.busy = false;
        write(slot.results);
    };
    // Lets every worker finish and end, also when `write` throws, before the threads are joined.
    const auto stopWorkers = [&] {
        for (std::size_t i = 0; i < slotCount; ++i) {
            if (slots[i].busy)
                slots[i].finished.acquire();
            slots[i].stop = true;
            slots[i].handedOver.release();
        }
    };
    try {
        for (std::size_t i = 0; i < slotCount; ++i) {
            workers.emplace_back([&calculator, &slot = slots[i]] {
                for (slot.handedOver.acquire(); !slot.stop; slot.handedOver.acquire()) {
                    calculator.ProcessLines(slot.lines, slot.firstLineNumber, slot.results);
                    slot.finished.release();
                }
            });
        }
        std::int64_t nextLineNumber = 1;
        std::size_t next = 0;
        while (const auto block = nextBlock()) {
            WorkSlot &slot = slots[next];
            collect(slot);
            slot.lines.assign(*block);
            slot.firstLineNumber = nextLineNumber;
            slot.results.Clear();
            slot.busy = true;
            slot.handedOver.release();
            nextLineNumber += std::count(block->begin(), block->end(), '\n');
            next = (next + 1) % slotCount;
        }
        for (std::size_t i = 0; i < slotCount; ++i)
            collect(slots[(next + i) % slotCount]);
    } catch (...) {
        stopWorkers();
        throw;
    }
    stopWorkers();
}
