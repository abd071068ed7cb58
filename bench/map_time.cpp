// How long programs take from their start to their first window on the
// screen, side by side: each program in turn is started, the X server reports
// the first top-level window it maps (MapNotify on the root window, so with no
// window manager running), the time since the start and the program's
// resident memory at that moment are noted, and the program is ended. The
// rounds alternate the programs, so that a slower or busier moment of the
// machine falls on all of them alike.
//
//   map_time ROUNDS PROGRAM [PROGRAM ...]     (DISPLAY names the X server)
//
// Prints, per program, the median, the quartiles and the fastest time to the
// map and the median memory; and, against the first program, the median of
// the ratios of the two programs' times within each round, which a change of
// the machine's load between rounds moves least.

#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Resident memory of a process in KiB, 0 when unknown.
long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

struct Sample {
    double seconds;
    long kib;
    long idleKib;
};

double idleSeconds()
{
    const char *value = std::getenv("MAP_TIME_IDLE_SECONDS");
    return value ? std::atof(value) : 0.0;
}

// Starts the program and waits for the first window mapped on the root.
bool measure(Display *display, const std::string &program, Sample &sample)
{
    // Whatever earlier rounds left in the queue is not this round's.
    XSync(display, True);
    const double start = now();
    const pid_t pid = fork();
    if (pid == 0) {
        // What the program prints is not the measurement's.
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execl("/bin/sh", "sh", "-c", ("exec " + program).c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    if (pid < 0)
        return false;
    bool mapped = false;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    while (!mapped && now() - start < 20.0) {
        while (!mapped && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                sample.seconds = now() - start;
                sample.kib = residentKiB(pid);
                mapped = true;
            }
        }
        if (!mapped)
            poll(&fd, 1, 100);
    }
    if (mapped && idleSeconds() > 0) {
        usleep(static_cast<useconds_t>(idleSeconds() * 1e6));
        sample.idleKib = residentKiB(pid);
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return mapped;
}

double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const auto lo = static_cast<size_t>(at);
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_time ROUNDS PROGRAM [PROGRAM ...]\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const std::vector<std::string> programs(argv + 2, argv + argc);
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_time: no X server (DISPLAY)\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    std::vector<std::vector<Sample>> samples(programs.size());
    // One untimed round first: the files the programs load come into the
    // cache for all alike.
    for (int round = -1; round < rounds; ++round)
        for (size_t p = 0; p < programs.size(); ++p) {
            Sample s{};
            if (!measure(display, programs[p], s)) {
                std::fprintf(stderr, "map_time: %s mapped no window\n", programs[p].c_str());
                return 1;
            }
            if (round >= 0)
                samples[p].push_back(s);
            usleep(50000);
        }
    XCloseDisplay(display);

    for (size_t p = 0; p < programs.size(); ++p) {
        std::vector<double> ms, kib, idle, ratio;
        for (size_t round = 0; round < samples[p].size(); ++round) {
            const Sample &s = samples[p][round];
            ms.push_back(s.seconds * 1000.0);
            kib.push_back(static_cast<double>(s.kib));
            idle.push_back(static_cast<double>(s.idleKib));
            ratio.push_back(s.seconds / samples[0][round].seconds);
        }
        std::printf("%-40s map: median %6.1f ms (quartiles %6.1f .. %6.1f, fastest %6.1f)  "
                    "round by round %5.2fx (quartiles %4.2f .. %4.2f)  memory: %5.1f MiB\n",
                    programs[p].c_str(), quantile(ms, 0.5), quantile(ms, 0.25), quantile(ms, 0.75),
                    quantile(ms, 0.0), quantile(ratio, 0.5), quantile(ratio, 0.25), quantile(ratio, 0.75),
                    quantile(kib, 0.5) / 1024.0);
        if (idleSeconds() > 0) {
            std::printf("%-40s idle after %.1f s: memory %5.1f MiB", "", idleSeconds(), quantile(idle, 0.5) / 1024.0);
            for (size_t q = 0; q < p; ++q) {
                std::vector<double> other;
                for (const Sample &s : samples[q])
                    other.push_back(static_cast<double>(s.idleKib));
                std::printf(", %4.2fx program %zu's", quantile(idle, 0.5) / quantile(other, 0.5), q + 1);
            }
            std::printf("\n");
        }
    }
    return 0;
}
