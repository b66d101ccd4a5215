// ferolka-cli as a whole process, from the spawn to the exit: run of the reference gun and
// --help, against an empty process (/bin/true). Wall time, standard output to /dev/null; beside it
// the child's own CPU time and minor page faults (from wait4), which depend far less on the load
// of this shared machine than the wall time does.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

void Spawn(benchmark::State& state, std::vector<const char*> arguments) {
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 01, 0); // O_WRONLY
    double cpuSeconds = 0;
    double minorFaults = 0;
    for (auto _ : state) {
        pid_t child;
        int status = 0;
        rusage usage{};
        if (posix_spawn(&child, arguments[0], &actions, nullptr, const_cast<char* const*>(arguments.data()),
                        environ) != 0 ||
            wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the process failed");
            break;
        }
        cpuSeconds += usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                      1e-6 * (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
        minorFaults += static_cast<double>(usage.ru_minflt);
    }
    posix_spawn_file_actions_destroy(&actions);
    state.counters["child_cpu_ms"] = benchmark::Counter(1e3 * cpuSeconds, benchmark::Counter::kAvgIterations);
    state.counters["minor_faults"] = benchmark::Counter(minorFaults, benchmark::Counter::kAvgIterations);
}

void EmptyProcess(benchmark::State& state) {
    Spawn(state, {"/bin/true"});
}
void CliRun(benchmark::State& state) {
    Spawn(state, {FEROLKA_CLI, "run", FEROLKA_SOURCE_DIR "/examples/reference-4.5mm.txt"});
}
void CliHelp(benchmark::State& state) {
    Spawn(state, {FEROLKA_CLI, "--help"});
}

BENCHMARK(EmptyProcess)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CliRun)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CliHelp)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
