// wake-floor: how late this machine wakes a sleeping process, the floor under any X server's
// taking of a key. SLEEPERS processes, each on the processors CPUS, block in a read; this one
// (on the processors it was started on, at the priority it was started at, as the harnesses
// are) wakes each in turn at a delay of its own, like a pupil at the keys, and notes from the
// write to the sleeper's own reading of CLOCK_MONOTONIC. Nothing else is done between, so no X
// server, window manager or program can be quicker to wake on those processors than this.
//
//   wake-floor SLEEPERS ROUNDS CPUS [--delay MIN MAX] [--seed S]
//       CPUS as taskset takes them ("0-3", "4-7,9"); MIN and MAX in milliseconds (600 900)
//
// Prints every sleeper's median and p99, then the lowest, median and highest sleeper's p99.
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// "0-3,8" as a set of processors; nothing for a list that is not one.
std::optional<cpu_set_t> ParseCpus(const std::string& text) {
    cpu_set_t set;
    CPU_ZERO(&set);
    size_t at = 0;
    bool any = false;
    while (at <= text.size()) {
        const size_t comma = std::min(text.find(',', at), text.size());
        const std::string part = text.substr(at, comma - at);
        char* end = nullptr;
        const long first = std::strtol(part.c_str(), &end, 10);
        long last = first;
        if (end == part.c_str())
            return std::nullopt;
        if (*end == '-') {
            const char* from = end + 1;
            last = std::strtol(from, &end, 10);
            if (end == from)
                return std::nullopt;
        }
        if (*end || first < 0 || last < first || last >= CPU_SETSIZE)
            return std::nullopt;
        for (long c = first; c <= last; ++c)
            CPU_SET(int(c), &set);
        any = true;
        at = comma + 1;
    }
    if (!any)
        return std::nullopt;
    return set;
}

bool WriteAll(int fd, const void* data, size_t size) {
    ssize_t n;
    do
        n = write(fd, data, size);
    while (n < 0 && errno == EINTR);
    return n == ssize_t(size);
}

bool ReadAll(int fd, void* data, size_t size) {
    ssize_t n;
    do
        n = read(fd, data, size);
    while (n < 0 && errno == EINTR);
    return n == ssize_t(size);
}

// A sleeper: wakes on each byte, answers with the instant it ran.
[[noreturn]] void Sleep(int in, int out) {
    char token;
    while (ReadAll(in, &token, 1)) {
        const double woke = NowMs();
        if (!WriteAll(out, &woke, sizeof woke))
            break;
    }
    _exit(0);
}

// Nearest rank, as outside-bench takes its figures.
double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const size_t rank = std::max<size_t>(1, size_t(std::ceil(q * double(values.size()))));
    return values[rank - 1];
}

struct Sleeper {
    pid_t pid = -1;
    int to = -1, from = -1;
    double next = 0;
    std::vector<double> late;
};

int Usage() {
    std::fprintf(stderr, "usage: wake-floor SLEEPERS ROUNDS CPUS [--delay MIN MAX] [--seed S]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4)
        return Usage();
    const int count = std::atoi(argv[1]);
    const int rounds = std::atoi(argv[2]);
    const auto cpus = ParseCpus(argv[3]);
    double delayMin = 600, delayMax = 900;
    unsigned seed = 1;
    for (int i = 4; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--delay") && i + 2 < argc) {
            delayMin = std::atof(argv[++i]);
            delayMax = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) {
            seed = unsigned(std::strtoul(argv[++i], nullptr, 10));
        } else {
            return Usage();
        }
    }
    if (count < 1 || count > 1000 || rounds < 1 || !cpus || delayMin < 0 || delayMax < delayMin)
        return Usage();

    std::vector<Sleeper> sleepers(static_cast<size_t>(count));
    for (size_t i = 0; i < sleepers.size(); ++i) {
        int down[2], up[2];
        if (pipe(down) || pipe(up)) {
            std::perror("wake-floor: pipe");
            return 1;
        }
        const pid_t pid = fork();
        if (pid < 0) {
            std::perror("wake-floor: fork");
            return 1;
        }
        if (pid == 0) {
            // The ordinary policy, as an X server has, on the classroom's processors; and none
            // of the others' pipes, so each ends when its own is closed.
            sched_param ordinary{};
            sched_setscheduler(0, SCHED_OTHER, &ordinary);
            if (sched_setaffinity(0, sizeof *cpus, &*cpus))
                _exit(1);
            for (size_t j = 0; j < i; ++j) {
                close(sleepers[j].to);
                close(sleepers[j].from);
            }
            close(down[1]);
            close(up[0]);
            Sleep(down[0], up[1]);
        }
        close(down[0]);
        close(up[1]);
        sleepers[i].pid = pid;
        sleepers[i].to = down[1];
        sleepers[i].from = up[0];
    }

    std::mt19937 random(seed);
    std::uniform_real_distribution<double> delay(delayMin, delayMax);
    const double start = NowMs() + 500; // the sleepers settle into their reads
    for (auto& s : sleepers)
        s.next = start + delay(random);
    bool failed = false;
    for (size_t left = sleepers.size(); left && !failed;) {
        auto& s =
            *std::min_element(sleepers.begin(), sleepers.end(),
                              [](const Sleeper& a, const Sleeper& b) { return a.next < b.next; });
        const double wait = s.next - NowMs();
        if (wait > 0) {
            const timespec pause{time_t(wait / 1e3), long(std::fmod(wait, 1e3) * 1e6)};
            nanosleep(&pause, nullptr);
        }
        const char token = 1;
        const double sent = NowMs();
        double woke = 0;
        if (!WriteAll(s.to, &token, 1) || !ReadAll(s.from, &woke, sizeof woke)) {
            std::fprintf(stderr, "wake-floor: a sleeper ended early\n");
            failed = true;
            break;
        }
        s.late.push_back(woke - sent);
        if (s.late.size() == size_t(rounds)) {
            s.next = 1e300;
            --left;
        } else {
            s.next = NowMs() + delay(random);
        }
    }
    for (auto& s : sleepers) {
        close(s.to);
        close(s.from);
    }
    for (auto& s : sleepers)
        waitpid(s.pid, nullptr, 0);
    if (failed)
        return 1;

    std::vector<double> p99s;
    std::printf("| sleeper | woken late, median (ms) | p99 (ms) |\n|---|---|---|\n");
    for (size_t i = 0; i < sleepers.size(); ++i) {
        p99s.push_back(Quantile(sleepers[i].late, 0.99));
        std::printf("| %zu | %.3f | %.3f |\n", i + 1, Quantile(sleepers[i].late, 0.5), p99s.back());
    }
    std::sort(p99s.begin(), p99s.end());
    const auto over = std::count_if(p99s.begin(), p99s.end(), [](double v) { return v > 2; });
    std::printf("wake-up floor on processors %s, %d sleepers of %d wakes: p99 lowest %.3f ms, "
                "median %.3f ms, highest %.3f ms; %ld of %d over 2 ms\n",
                argv[3], count, rounds, p99s.front(), p99s[p99s.size() / 2], p99s.back(),
                long(over), count);
    return 0;
}
