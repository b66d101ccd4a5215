// Runs a program and measures it from outside: how long from its start until its first window
// is mapped on the X display (and, with the program probe preloaded, until that window's first
// frame is painted), and its peak resident memory over its whole life.
//
//   ferolka_startup_probe [--runs N] [--preload LIB] [--calculate] [--no-window] -- PROGRAM ARGS...
//
// --no-window runs the program to its end without looking at the display (a command-line
// program). --preload loads the program probe (ProgramProbe.cpp) into the program, which reports
// the first painted frame and, with --calculate, calculates the reference gun in the calculation
// window and ends the program. Prints one line per run, then the medians, as key=value pairs.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long long NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct Options {
    int runs = 10;
    std::string preload;
    bool calculate = false;
    bool window = true;
    std::vector<char*> program;
};

struct RunResult {
    double mappedMs = -1;  // first top-level window mapped
    double paintedMs = -1; // first frame painted (probe)
    long peakKb = -1;      // ru_maxrss of the program
    long probePeakKb = -1; // VmHWM the probe read after the calculation
    int status = 0;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "--runs" && i + 1 < argc) {
            o.runs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--preload" && i + 1 < argc) {
            o.preload = argv[++i];
        } else if (a == "--calculate") {
            o.calculate = true;
        } else if (a == "--no-window") {
            o.window = false;
        } else {
            return false;
        }
    }
    for (; i < argc; ++i)
        o.program.push_back(argv[i]);
    o.program.push_back(nullptr);
    return o.program.size() > 1;
}

// Reads the probe's key=value report.
void ReadProbeReport(const std::string& path, RunResult& r) {
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return;
    char key[64];
    long long value;
    while (std::fscanf(f, "%63[^=]=%lld\n", key, &value) == 2) {
        if (std::strcmp(key, "painted_ns") == 0) r.paintedMs = static_cast<double>(value) / 1e6;
        if (std::strcmp(key, "peak_kb") == 0) r.probePeakKb = static_cast<long>(value);
    }
    std::fclose(f);
}

RunResult RunOnce(const Options& o, Display* display) {
    RunResult r;
    const std::string report = "/tmp/ferolka_probe_" + std::to_string(getpid()) + ".txt";
    std::remove(report.c_str());
    if (display) {
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        XSync(display, True); // forget anything mapped before this run
    }
    const long long start = NowNs();
    const pid_t child = fork();
    if (child == 0) {
        if (!o.preload.empty()) {
            setenv("LD_PRELOAD", o.preload.c_str(), 1);
            setenv("FEROLKA_PROBE_START_NS", std::to_string(start).c_str(), 1);
            setenv("FEROLKA_PROBE_REPORT", report.c_str(), 1);
            if (o.calculate) setenv("FEROLKA_PROBE_CALCULATE", "1", 1);
        }
        const int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) dup2(devnull, STDOUT_FILENO);
        execv(o.program[0], o.program.data());
        std::perror("execv");
        _exit(127);
    }

    bool ended = false;
    rusage usage{};
    if (display) {
        // The first top-level window the program maps.
        const int fd = ConnectionNumber(display);
        while (r.mappedMs < 0 && !ended) {
            while (XPending(display)) {
                XEvent e;
                XNextEvent(display, &e);
                if (e.type == MapNotify && r.mappedMs < 0)
                    r.mappedMs = static_cast<double>(NowNs() - start) / 1e6;
            }
            if (r.mappedMs >= 0) break;
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(fd, &fds);
            timeval timeout{0, 20000};
            select(fd + 1, &fds, nullptr, nullptr, &timeout);
            int status = 0;
            if (wait4(child, &status, WNOHANG, &usage) == child) {
                ended = true;
                r.status = status;
            }
        }
    }
    // With the probe the program ends itself; a plain window program is ended once it has shown
    // its window.
    if (!ended && display && o.preload.empty()) kill(child, SIGTERM);
    if (!ended) {
        int status = 0;
        while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
        }
        r.status = status;
    }
    r.peakKb = usage.ru_maxrss;
    ReadProbeReport(report, r);
    std::remove(report.c_str());
    return r;
}

double Median(std::vector<double> v) {
    v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return x < 0; }), v.end());
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: %s [--runs N] [--preload LIB] [--calculate] [--no-window] -- PROGRAM ARGS...\n",
                     argv[0]);
        return 2;
    }
    Display* display = nullptr;
    if (o.window) {
        display = XOpenDisplay(nullptr);
        if (!display) {
            std::fprintf(stderr, "no X display (run under xvfb-run)\n");
            return 2;
        }
    }
    std::vector<double> mapped, painted, peak, probePeak;
    int failures = 0;
    for (int run = 0; run < o.runs; ++run) {
        const RunResult r = RunOnce(o, display);
        const bool normalEnd = WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0;
        const bool endedByUs = WIFSIGNALED(r.status) && WTERMSIG(r.status) == SIGTERM;
        if (!normalEnd && !endedByUs) ++failures;
        std::printf("run=%d mapped_ms=%.1f painted_ms=%.1f peak_kb=%ld probe_peak_kb=%ld status=%d\n", run,
                    r.mappedMs, r.paintedMs, r.peakKb, r.probePeakKb, r.status);
        mapped.push_back(r.mappedMs);
        painted.push_back(r.paintedMs);
        peak.push_back(static_cast<double>(r.peakKb));
        probePeak.push_back(static_cast<double>(r.probePeakKb));
    }
    std::printf("median mapped_ms=%.1f painted_ms=%.1f peak_kb=%.0f probe_peak_kb=%.0f failures=%d\n",
                Median(mapped), Median(painted), Median(peak), Median(probePeak), failures);
    if (display) XCloseDisplay(display);
    return failures ? 1 : 0;
}
