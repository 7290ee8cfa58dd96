// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the desktop program against SpeedCrunch on the same X display (run it under
// Xvfb): each iteration launches the programs one after the other and times each from the
// launch to its first mapped top-level window, and to the first picture drawn into that
// window (the first report of the DAMAGE extension for it), which is when the user sees
// it; one second later it reads each one's resident memory. With --zentu-before, a second
// build of zentu (the one before a change) takes its turn in every iteration too, so that a
// before/after pair meets the same load of a noisy machine. The programs take turns in an
// order that moves on by one with each iteration, so none of them is always the first
// after the pause.
//
// The reported time is Zentu's time to its mapped window. The counters are the medians
// over a repetition's iterations: each program's time to the mapped window (ms), to its
// first picture (paint_ms) and resident memory (MB), and time shares, the ratio of two
// medians: zentu against SpeedCrunch (time_share, paint_share), the before build against
// SpeedCrunch (before_share) and zentu against the before build (after_before). Every
// program runs with XDG_STATE_HOME in a temporary folder, so Zentu restores no memo and
// writes none into the user's.
//
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/bin/zentu_bench_startup
//       [--zentu=PATH] [--zentu-before=PATH] [--other=PROGRAM] [--benchmark_repetitions=11]
//
// build/bin/zentu_startup_floor, a program of Qt's own controls of the same kinds and
// nothing of Zentu, may stand in the before place to show how far Zentu is from Qt's own
// start-up of such a window.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string g_zentu = ZENTU_BINARY;  // the build's own program unless told otherwise
std::string g_before;                // a second zentu to compare with; none when empty
std::string g_other = "speedcrunch";
// The connection to the display, open for the whole run: an X server started by xvfb-run
// resets whenever its last client leaves, and a connection tried during the reset fails.
Display* g_display = nullptr;
int g_damage_event = 0;  // the number of the DAMAGE extension's first event

double ResidentMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        std::getline(status, key);
    }
    return 0;
}

struct Launch {
    double ms = 0;        // to the mapped window
    double paint_ms = 0;  // to the first picture in it
    double megabytes = 0;
    bool ok = false;
    std::string failure;  // why no window came, when none did
};

// Starts `program`, waits for a window to be mapped on the display and for the first
// picture in it, then measures its memory a second later and ends it.
Launch TimeLaunch(Display* display, const std::string& program) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed_ms = [&start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    const pid_t pid = fork();
    if (pid == 0) {
        execlp(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    Launch launch;
    if (pid < 0) {
        launch.failure = program + " could not be started";
        return launch;
    }
    Window mapped = None;
    for (;;) {
        // A program that fails to start maps nothing: give up after ten seconds.
        if (XPending(display) == 0) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                launch.failure =
                    program + " ended before it showed a window (" +
                    (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                         : "status " + std::to_string(WEXITSTATUS(status))) +
                    ")";
                return launch;
            }
            if (elapsed_ms() > 10000) {
                launch.failure = program + " showed no window within ten seconds";
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            // Every top-level window is watched from its making on, before anything can be
            // drawn into it; the server forgets the watch when the window goes.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && mapped == None) {
            mapped = event.xmap.window;
            launch.ms = elapsed_ms();
        } else if (event.type == g_damage_event + XDamageNotify && mapped != None &&
                   reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == mapped) {
            launch.paint_ms = elapsed_ms();
            launch.ok = true;
            break;
        }
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    launch.megabytes = ResidentMegabytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return launch;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

// One program's launches in a repetition.
struct Runs {
    std::string program;
    std::vector<double> ms, paint_ms, megabytes;
};

void BM_StartupAgainstOther(benchmark::State& state) {
    Display* display = g_display;
    if (!display) {
        state.SkipWithError("no X display (run under Xvfb)");
        return;
    }
    // zentu, SpeedCrunch and, when asked, the before build.
    std::vector<Runs> runs{{g_zentu, {}, {}, {}}, {g_other, {}, {}, {}}};
    if (!g_before.empty()) runs.push_back({g_before, {}, {}, {}});
    std::size_t first = 0;
    for (auto _ : state) {
        double zentu_ms = 0;
        for (std::size_t turn = 0; turn < runs.size(); ++turn) {
            Runs& program = runs[(first + turn) % runs.size()];
            const Launch launch = TimeLaunch(display, program.program);
            if (!launch.ok) {
                std::fprintf(stderr, "zentu_bench_startup: %s\n", launch.failure.c_str());
                state.SkipWithError(launch.failure.c_str());
                return;
            }
            program.ms.push_back(launch.ms);
            program.paint_ms.push_back(launch.paint_ms);
            program.megabytes.push_back(launch.megabytes);
            if (&program == &runs[0]) zentu_ms = launch.ms;
        }
        first = (first + 1) % runs.size();
        state.SetIterationTime(zentu_ms / 1000);
    }
    const double zentu_ms = Median(runs[0].ms), other_ms = Median(runs[1].ms);
    if (other_ms == 0) return;
    state.counters["zentu_ms"] = zentu_ms;
    state.counters["zentu_MB"] = Median(runs[0].megabytes);
    state.counters["other_ms"] = other_ms;
    state.counters["other_MB"] = Median(runs[1].megabytes);
    state.counters["time_share"] = zentu_ms / other_ms;
    const double zentu_paint = Median(runs[0].paint_ms), other_paint = Median(runs[1].paint_ms);
    state.counters["zentu_paint_ms"] = zentu_paint;
    state.counters["other_paint_ms"] = other_paint;
    state.counters["paint_share"] = zentu_paint / other_paint;
    if (runs.size() > 2) {
        const double before_ms = Median(runs[2].ms), before_paint = Median(runs[2].paint_ms);
        state.counters["before_ms"] = before_ms;
        state.counters["before_paint_ms"] = before_paint;
        state.counters["before_MB"] = Median(runs[2].megabytes);
        state.counters["before_share"] = before_ms / other_ms;
        state.counters["before_paint_share"] = before_paint / other_paint;
        state.counters["after_before"] = zentu_ms / before_ms;
        state.counters["after_before_paint"] = zentu_paint / before_paint;
    }
}
BENCHMARK(BM_StartupAgainstOther)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--zentu=", 8) == 0) g_zentu = argv[i] + 8;
        if (std::strncmp(argv[i], "--zentu-before=", 15) == 0) g_before = argv[i] + 15;
        if (std::strncmp(argv[i], "--other=", 8) == 0) g_other = argv[i] + 8;
    }
    // The launched programs keep their state in a folder of their own, not in the user's:
    // Zentu starts with no memo to restore and leaves nothing behind.
    std::string state = (std::filesystem::temp_directory_path() / "zentu-bench-XXXXXX").string();
    if (mkdtemp(state.data()) == nullptr) {
        std::perror("zentu_bench_startup: mkdtemp");
        return 1;
    }
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    benchmark::Initialize(&argc, argv);
    g_display = XOpenDisplay(nullptr);
    int damage_error = 0;
    if (g_display && !XDamageQueryExtension(g_display, &g_damage_event, &damage_error)) {
        std::fprintf(stderr, "zentu_bench_startup: the X server has no DAMAGE extension\n");
        XCloseDisplay(g_display);
        g_display = nullptr;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_display) XCloseDisplay(g_display);
    std::filesystem::remove_all(state);
    return 0;
}
