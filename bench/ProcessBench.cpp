// ferolka-cli as a whole process, from the spawn to the exit: run of the reference gun and
// --help, against an empty process (/bin/true). Wall time, standard output to /dev/null.
#include <spawn.h>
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
    for (auto _ : state) {
        pid_t child;
        int status = 0;
        if (posix_spawn(&child, arguments[0], &actions, nullptr, const_cast<char* const*>(arguments.data()),
                        environ) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the process failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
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
