// Start-up time of the window program against a minimal Qt Widgets window, side by side:
// each run starts the program offscreen and ends it at its first paint. Besides the wall time,
// `processor_ms` is the child's own processor time (user + system), which a loaded machine
// disturbs less.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

void RunToFirstPaint(benchmark::State &state, const char *program)
{
    const std::string preload = std::string("LD_PRELOAD=") + FIRSTPAINT_PROBE_PATH;
    std::vector<char *> environment;
    for (char **variable = environ; *variable; ++variable)
        environment.push_back(*variable);
    environment.push_back(const_cast<char *>(preload.c_str()));
    environment.push_back(const_cast<char *>("QT_QPA_PLATFORM=offscreen"));
    environment.push_back(nullptr);
    char *arguments[] = {const_cast<char *>(program), nullptr};

    double processorMs = 0;
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, program, nullptr, nullptr, arguments, environment.data()) != 0) {
            state.SkipWithError("cannot start the program");
            return;
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        const auto ms = [](const timeval &time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
        processorMs += ms(usage.ru_utime) + ms(usage.ru_stime);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not end at its first paint");
            return;
        }
    }
    state.counters["processor_ms"] =
        benchmark::Counter(processorMs, benchmark::Counter::kAvgIterations);
}

void BM_StartUp_Tarvenis(benchmark::State &state)
{
    RunToFirstPaint(state, TARVENIS_PATH);
}
void BM_StartUp_MinimalWindow(benchmark::State &state)
{
    RunToFirstPaint(state, MINIMAL_WINDOW_PATH);
}

BENCHMARK(BM_StartUp_MinimalWindow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_StartUp_Tarvenis)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace

// The repetitions of the two programs run in random interleaved order, so that both meet the
// same states of the machine, whose speed drifts from minute to minute. Google Benchmark does
// that only when asked on the command line, so the request goes in front of the user's flags.
int main(int argc, char **argv)
{
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char *> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
