// outside-bench: the drill as the pupil meets it, measured from outside the program's process,
// through the X server. It starts the program, finds its window, and for every problem waits for
// the problem area's damage, reads the area back (XGetImage) and checks that new ink is there,
// waits a chosen delay, types an answer and Enter with XTest, and notes the instants on
// CLOCK_MONOTONIC. After the drills it reads the results logs the program wrote and compares each
// record with the interval it saw: from the damage that showed the problem to the Enter flushed
// to the server. Beside that it splits both by the X server's own stamps of the damage and of the
// Enter's press (which it watches too): the server late in taking the Enter or in reporting the
// damage, against the program late in its record or in its next paint. Not a test: it prints
// figures, and refuses to print any for a run in which a problem it timed did not show.
//
//   outside-bench PROGRAM [--runs R] [--drills N] [--delay MIN MAX] [--seed S]
//       R runs (a fresh program each) of N drills of the 100 multiplication problems, wide layout
//   outside-bench --startup R PROGRAM [ARG...]
//       R starts of PROGRAM: from fork to the first damage after which its window holds ink
//
// Run it at a real-time priority (chrt -f 20, with the X server and the window manager) to
// measure with every core kept busy: the program it starts runs at the ordinary priority.
//
// Needs an X server on DISPLAY with a window manager (bench/outside.sh starts Xvfb and openbox).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#undef Status // Xlib's macro; the results log has a Status of its own
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <random>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "results/ResultsLog.h"

namespace {

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

struct Stats {
    size_t n = 0;
    double median = 0, p99 = 0, max = 0;
};

// The median (the mean of the middle two for an even count) and the nearest-rank p99.
Stats Summarise(std::vector<double> v) {
    Stats s;
    s.n = v.size();
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    const size_t rank = std::max<size_t>(1, size_t(std::ceil(0.99 * double(n))));
    s.p99 = v[rank - 1];
    s.max = v.back();
    return s;
}

class XSession {
public:
    Display* dpy = nullptr;
    int damageEvent = 0;

    bool Open() {
        dpy = XOpenDisplay(nullptr);
        if (!dpy)
            return false;
        XSetErrorHandler(IgnoreErrors);
        int a, b, c, d, damageError;
        return XTestQueryExtension(dpy, &a, &b, &c, &d) &&
               XDamageQueryExtension(dpy, &damageEvent, &damageError);
    }
    ~XSession() {
        if (dpy)
            XCloseDisplay(dpy);
    }

    // Waits until an event is queued (true) or the deadline passes (false).
    bool WaitEvent(double deadline) const {
        for (;;) {
            if (XPending(dpy))
                return true;
            const double left = deadline - NowMs();
            if (left <= 0)
                return false;
            if (left < 1) {
                const timespec pause{0, long(left * 1e6)};
                nanosleep(&pause, nullptr);
                continue;
            }
            pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
            poll(&fd, 1, int(left));
        }
    }

    long WindowPid(Window w) const {
        const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        long pid = -1;
        if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                               &after, &data) == Success &&
            data && count == 1 && format == 32)
            pid = long(*reinterpret_cast<unsigned long*>(data));
        if (data)
            XFree(data);
        return pid;
    }

    // The largest mapped window of the process, a child of the root or of a frame of the
    // window manager.
    Window FindWindow(long pid) const {
        Window root = DefaultRootWindow(dpy), r, p, *top = nullptr;
        unsigned topCount = 0;
        Window best = None;
        long bestArea = 0;
        if (!XQueryTree(dpy, root, &r, &p, &top, &topCount))
            return None;
        const auto consider = [&](Window w) {
            XWindowAttributes a;
            if (WindowPid(w) != pid || !XGetWindowAttributes(dpy, w, &a) ||
                a.map_state != IsViewable || a.override_redirect)
                return;
            if (long(a.width) * a.height > bestArea) {
                bestArea = long(a.width) * a.height;
                best = w;
            }
        };
        for (unsigned i = 0; i < topCount; ++i) {
            consider(top[i]);
            Window* inner = nullptr;
            unsigned innerCount = 0;
            if (XQueryTree(dpy, top[i], &r, &p, &inner, &innerCount)) {
                for (unsigned j = 0; j < innerCount; ++j)
                    consider(inner[j]);
                if (inner)
                    XFree(inner);
            }
        }
        if (top)
            XFree(top);
        return best;
    }

    void Key(KeySym sym, bool down) const {
        XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, sym), down, 0);
    }
    void Tap(KeySym sym) const {
        Key(sym, true);
        Key(sym, false);
        XFlush(dpy);
    }
};

// Pixels of a rectangle of a window as the server holds them, 0xRRGGBB each.
struct Shot {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    static std::optional<Shot> Take(Display* dpy, Window w, int x, int y, int width, int height) {
        XImage* image =
            XGetImage(dpy, w, x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
        if (!image)
            return std::nullopt;
        Shot shot{width, height, {}};
        shot.pixels.resize(size_t(width) * size_t(height));
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col)
                shot.pixels[size_t(row) * size_t(width) + size_t(col)] =
                    uint32_t(XGetPixel(image, col, row) & 0xffffff);
        XDestroyImage(image);
        return shot;
    }
    // Pixels darker than mid-grey: the text's ink on the white background.
    int Ink() const {
        int dark = 0;
        for (const uint32_t p : pixels) {
            const double luminance =
                0.299 * (p >> 16 & 255) + 0.587 * (p >> 8 & 255) + 0.114 * (p & 255);
            dark += luminance < 100;
        }
        return dark;
    }
    int DifferingPixels(const Shot& other) const {
        if (other.pixels.size() != pixels.size())
            return int(pixels.size());
        int differ = 0;
        for (size_t i = 0; i < pixels.size(); ++i)
            differ += pixels[i] != other.pixels[i];
        return differ;
    }
};

// A problem's ink: far more than a text cursor's, and not the previous problem's.
constexpr int kProblemInk = 50;
constexpr int kBlankInk = 20;
constexpr int kNewPixels = 20;

std::string MakeWorkFolder() {
    char name[] = "/tmp/pelmora-outside.XXXXXX";
    if (!mkdtemp(name))
        return {};
    const std::string work = name;
    std::filesystem::create_directories(work + "/home/.config/Korvane Software");
    std::filesystem::create_directories(work + "/results");
    std::ofstream(work + "/home/.config/Korvane Software/Pelmora.conf")
        << "[Settings]\nMSelected=1023\n";
    return work;
}

pid_t Start(const std::string& work, const std::vector<std::string>& command) {
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    if (!work.empty()) {
        setenv("HOME", (work + "/home").c_str(), 1);
        setenv("PELMORA_RESULTS", (work + "/results").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", work.c_str(), 1);
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // The program runs at the ordinary priority whatever the bench's own (chrt, for a run with
    // every core busy): it competes with the load as a pupil's copy would.
    const sched_param ordinary{};
    sched_setscheduler(0, SCHED_OTHER, &ordinary);
    std::vector<char*> argv;
    for (const std::string& arg : command)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    execv(argv[0], argv.data());
    _exit(127);
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    int status;
    const double giveUp = NowMs() + 5000;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (NowMs() > giveUp) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return;
        }
        usleep(10000);
    }
}

// One problem as seen from outside; instants in ms on CLOCK_MONOTONIC. Beside them, the X
// server's own stamps (its milliseconds, the same clock's) of the damage that showed it, of its
// Enter and of the next one's damage, where they were seen: what the server did late and what
// the program did late can be told apart.
struct Seen {
    int drill = 0, position = 0; // position: the k-th problem drawn in its drill
    double shown = 0;            // the damage that showed it was received
    double enter = 0;            // its Enter was flushed to the server
    double next = 0;             // the damage that showed the next one, 0 for the last
    std::optional<double> shownStamp, enterStamp, nextStamp;
};

struct RunFigures {
    std::vector<double> errorSigned, errorAbs, latency, first;
    // Where the error and the latency went, by the server's stamps: the server's taking of the
    // Enter (its stamp against the flush), its report of the damage (receipt against its stamp),
    // the program's record against the two stamps, and the Enter's stamp to the next damage's.
    std::vector<double> serverEnter, serverDamage, programError, programLatency;
    std::string fault; // why the run has no figures
};

// A server stamp (milliseconds of CLOCK_MONOTONIC, truncated to 32 bits) taken near nowMs, as
// an instant like NowMs's: the middle of its millisecond.
double StampMs(Time stamp, double nowMs) {
    const auto now = uint64_t(nowMs);
    const auto age = uint32_t(uint32_t(now) - uint32_t(stamp));
    return double(now - age) + 0.5;
}

class DrillPlayer {
public:
    DrillPlayer(XSession& x, Window window, std::mt19937& random, double delayMin, double delayMax)
        : m_x(x), m_window(window), m_random(random), m_delay(delayMin, delayMax) {}

    // The wide layout's problem area: under the black line across the top of the client area,
    // from 4 to 60 of the client's 408 horizontal dialog units down and the left 224 across,
    // one pixel in from every edge.
    bool FindProblemArea() {
        XWindowAttributes a;
        if (!XGetWindowAttributes(m_x.dpy, m_window, &a))
            return false;
        const auto whole = Shot::Take(m_x.dpy, m_window, 0, 0, a.width, a.height);
        if (!whole)
            return false;
        for (int row = 0; row < whole->height; ++row) {
            int black = 0;
            for (int col = 0; col < whole->width; ++col)
                black += whole->pixels[size_t(row) * size_t(whole->width) + size_t(col)] == 0;
            if (black * 10 > whole->width * 9) {
                const double unit = a.width / 408.0;
                m_x0 = 1;
                m_y0 = row + int(4 * unit) + 1;
                m_width = int(224 * unit) - 2;
                m_height = int(56 * unit) - 2;
                return true;
            }
        }
        return false;
    }

    std::string Play(int drill, int problems, std::vector<Seen>& seen, std::vector<double>& first) {
        XDamageCreate(m_x.dpy, m_window, XDamageReportRawRectangles);
        // The Enter's press as the server stamped it reaches every client that asks for it.
        XSelectInput(m_x.dpy, m_window, KeyPressMask);
        XSetInputFocus(m_x.dpy, m_window, RevertToParent, CurrentTime);
        XSync(m_x.dpy, False);
        const auto empty = Area();
        if (!empty || empty->Ink() >= kBlankInk)
            return "the problem area is not empty at the name entry";
        m_last = *empty;
        Idle(NowMs() + 300);
        for (const KeySym c : {XK_P, XK_r, XK_o, XK_b, XK_e})
            m_x.Tap(c);
        Idle(NowMs() + 200);
        double enter = Enter();
        double shown = 0;
        if (!WaitProblem(enter + 5000, false, shown))
            return "no first problem after the name";
        first.push_back(shown - enter);
        for (int k = 0; k < problems; ++k) {
            const double delay = m_delay(m_random);
            Idle(shown + delay - 120);
            m_x.Tap(XK_0);
            Idle(shown + delay);
            enter = Enter();
            Seen s{drill, k, shown, enter, 0, m_shownStamp, std::nullopt, std::nullopt};
            if (k + 1 < problems && !WaitProblem(enter + 5000, false, s.next))
                return "problem " + std::to_string(k + 1) + " did not show";
            if (k + 1 < problems) {
                s.enterStamp = m_enterStamp;
                s.nextStamp = m_shownStamp;
            }
            seen.push_back(s);
            shown = s.next;
        }
        // The hall of fame has the focus: Enter closes it; Esc then starts a new drill.
        Idle(NowMs() + 1500);
        Enter();
        Idle(NowMs() + 700);
        XSetInputFocus(m_x.dpy, m_window, RevertToParent, CurrentTime);
        m_x.Tap(XK_Escape);
        double blank = 0;
        if (!WaitProblem(NowMs() + 3000, true, blank)) {
            const auto area = Area();
            if (!area || area->Ink() >= kBlankInk)
                return "no empty name entry after Esc";
        }
        Idle(NowMs() + 500);
        return {};
    }

private:
    std::optional<Shot> Area() const {
        return Shot::Take(m_x.dpy, m_window, m_x0, m_y0, m_width, m_height);
    }

    bool Touches(const XDamageNotifyEvent& e) const {
        return e.area.x < m_x0 + m_width && e.area.x + e.area.width > m_x0 &&
               e.area.y < m_y0 + m_height && e.area.y + e.area.height > m_y0;
    }

    void Idle(double until) {
        while (m_x.WaitEvent(until)) {
            XEvent e;
            XNextEvent(m_x.dpy, &e);
            NoteEnter(e, NowMs());
        }
    }

    void NoteEnter(XEvent& e, double received) {
        if (e.type == KeyPress && XLookupKeysym(&e.xkey, 0) == XK_Return)
            m_enterStamp = StampMs(e.xkey.time, received);
    }

    // The instant the Enter key's press was flushed to the server.
    double Enter() {
        m_enterStamp.reset();
        m_x.Key(XK_Return, true);
        XFlush(m_x.dpy);
        const double at = NowMs();
        m_x.Key(XK_Return, false);
        XFlush(m_x.dpy);
        return at;
    }

    // Waits for a damage of the problem area after which it holds a new problem (or, blank,
    // none); at is the instant that damage event was received.
    bool WaitProblem(double deadline, bool blank, double& at) {
        while (m_x.WaitEvent(deadline)) {
            XEvent e;
            XNextEvent(m_x.dpy, &e);
            const double received = NowMs();
            NoteEnter(e, received);
            if (e.type != m_x.damageEvent + XDamageNotify ||
                !Touches(*reinterpret_cast<XDamageNotifyEvent*>(&e)))
                continue;
            auto area = Area();
            if (!area)
                continue;
            const int ink = area->Ink();
            if (blank ? ink < kBlankInk
                      : ink >= kProblemInk && area->DifferingPixels(m_last) > kNewPixels) {
                m_last = std::move(*area);
                at = received;
                m_shownStamp =
                    StampMs(reinterpret_cast<XDamageNotifyEvent*>(&e)->timestamp, received);
                return true;
            }
        }
        return false;
    }

    XSession& m_x;
    Window m_window;
    std::mt19937& m_random;
    std::uniform_real_distribution<double> m_delay;
    int m_x0 = 0, m_y0 = 0, m_width = 0, m_height = 0;
    Shot m_last;
    std::optional<double> m_shownStamp, m_enterStamp;
};

std::vector<std::string> Logs(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > pelmora::kResultsLogNameStart && name[8] == ' ' && name[0] != '.')
            names.push_back(name);
    }
    std::sort(names.begin(), names.end()); // date order, and so drill order
    return names;
}

RunFigures PlayRun(const std::string& program, int drills, double delayMin, double delayMax,
                   uint32_t seed) {
    RunFigures figures;
    XSession x;
    if (!x.Open()) {
        figures.fault = "no X server with XTest and DAMAGE on DISPLAY";
        return figures;
    }
    const std::string work = MakeWorkFolder();
    const pid_t pid = Start(work, {program, "M"});
    Window window = None;
    for (const double giveUp = NowMs() + 30000; window == None && NowMs() < giveUp;)
        if ((window = x.FindWindow(pid)) == None)
            usleep(50000);
    std::mt19937 random(seed);
    std::vector<Seen> seen;
    if (window == None) {
        figures.fault = "no window of the program";
    } else {
        usleep(500000); // the first paint settles
        DrillPlayer player(x, window, random, delayMin, delayMax);
        if (!player.FindProblemArea())
            figures.fault = "no problem area in the window";
        for (int d = 0; d < drills && figures.fault.empty(); ++d) {
            const std::string fault = player.Play(d, pelmora::kProblemCount, seen, figures.first);
            if (!fault.empty())
                figures.fault = "drill " + std::to_string(d + 1) + ": " + fault;
        }
    }
    Stop(pid);
    const std::vector<std::string> logs = Logs(work + "/results");
    if (figures.fault.empty() && logs.size() != size_t(drills))
        figures.fault =
            std::to_string(logs.size()) + " results logs for " + std::to_string(drills) + " drills";
    std::vector<std::map<int32_t, uint32_t>> byOrder; // per drill: order drawn -> stored time
    for (const std::string& name : logs) {
        if (!figures.fault.empty())
            break;
        const pelmora::ResultsLogRead read = pelmora::ReadResultsLog(work + "/results/" + name);
        if (read.status != pelmora::ResultsLogRead::Status::Log) {
            figures.fault = name + ": not a results log";
            break;
        }
        auto& times = byOrder.emplace_back();
        for (const pelmora::CAnswerInfo& record : read.records)
            if (record.m_dwTime != 0)
                times[record.m_nOrder] = record.m_dwTime;
    }
    for (const Seen& s : seen) {
        if (!figures.fault.empty())
            break;
        const auto& times = byOrder[size_t(s.drill)];
        const auto found = times.find(pelmora::kProblemCount - s.position);
        if (found == times.end()) {
            figures.fault = "no record of a problem that was answered";
            break;
        }
        const double recorded = double(found->second) - 1; // stored as milliseconds plus one
        const double error = recorded - (s.enter - s.shown);
        figures.errorSigned.push_back(error);
        figures.errorAbs.push_back(std::fabs(error));
        if (s.next != 0)
            figures.latency.push_back(s.next - s.enter);
        if (s.shownStamp && s.enterStamp && s.nextStamp) {
            figures.serverEnter.push_back(*s.enterStamp - s.enter);
            figures.serverDamage.push_back(s.shown - *s.shownStamp);
            figures.programError.push_back(recorded - (*s.enterStamp - *s.shownStamp));
            figures.programLatency.push_back(*s.nextStamp - *s.enterStamp);
        }
    }
    std::filesystem::remove_all(work);
    return figures;
}

// From fork to the first damage of a window of the process after which that window holds ink.
std::optional<double> StartOnce(const std::vector<std::string>& command) {
    XSession x;
    if (!x.Open())
        return std::nullopt;
    const Window root = DefaultRootWindow(x.dpy);
    XSelectInput(x.dpy, root, SubstructureNotifyMask);
    XSync(x.dpy, False);
    const std::string work = MakeWorkFolder();
    const double start = NowMs();
    const pid_t pid = Start(work, command);
    std::optional<double> first;
    for (const double giveUp = start + 10000; !first && x.WaitEvent(giveUp);) {
        XEvent e;
        XNextEvent(x.dpy, &e);
        const double received = NowMs();
        if (e.type == CreateNotify) {
            // Every new window may be the program's: its damage is watched from its creation,
            // before its owner has drawn anything.
            XDamageCreate(x.dpy, e.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (e.type == ReparentNotify) {
            XDamageCreate(x.dpy, e.xreparent.window, XDamageReportNonEmpty);
        } else if (e.type == x.damageEvent + XDamageNotify) {
            const auto& damage = *reinterpret_cast<XDamageNotifyEvent*>(&e);
            XDamageSubtract(x.dpy, damage.damage, None, None);
            if (x.WindowPid(damage.drawable) != pid)
                continue;
            XWindowAttributes a;
            if (!XGetWindowAttributes(x.dpy, damage.drawable, &a) || a.map_state != IsViewable)
                continue;
            const auto shot = Shot::Take(x.dpy, damage.drawable, 0, 0, a.width, a.height);
            if (shot && shot->Ink() >= 200)
                first = received - start;
        }
    }
    Stop(pid);
    std::filesystem::remove_all(work);
    return first;
}

void PrintRow(const char* figure, const Stats& s, const char* unit) {
    std::printf("| %s (%s) | %.3f | %.3f | %.3f | %zu |\n", figure, unit, s.median, s.p99, s.max,
                s.n);
}

// Medians and ranges over runs.
void PrintRange(const char* figure, const std::vector<Stats>& runs) {
    const auto range = [&](double Stats::*field) {
        std::vector<double> v;
        for (const Stats& s : runs)
            v.push_back(s.*field);
        const auto [low, high] = std::minmax_element(v.begin(), v.end());
        char text[64];
        std::snprintf(text, sizeof text, "%.3f (%.3f to %.3f)", Summarise(v).median, *low, *high);
        return std::string(text);
    };
    std::printf("| %s | %s | %s | %s |\n", figure, range(&Stats::median).c_str(),
                range(&Stats::p99).c_str(), range(&Stats::max).c_str());
}

int Usage() {
    std::fprintf(stderr, "usage: outside-bench PROGRAM [--runs R] [--drills N] [--delay MIN MAX] "
                         "[--seed S]\n       outside-bench --startup R PROGRAM [ARG...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && !std::strcmp(argv[1], "--startup")) {
        const int runs = std::max(1, std::atoi(argv[2]));
        const std::vector<std::string> command(argv + 3, argv + argc);
        std::vector<double> ms;
        for (int r = 0; r < runs; ++r) {
            if (const auto t = StartOnce(command))
                ms.push_back(*t);
            usleep(200000);
        }
        if (ms.size() != size_t(runs)) {
            std::fprintf(stderr, "outside-bench: %s showed no content in %d of %d starts\n",
                         argv[3], runs - int(ms.size()), runs);
            return 1;
        }
        std::sort(ms.begin(), ms.end());
        const Stats s = Summarise(ms);
        std::printf("start-up to first content, outside: %s: median %.1f ms, min %.1f, max %.1f "
                    "(%d starts)\n",
                    argv[3], s.median, ms.front(), s.max, runs);
        return 0;
    }
    if (argc < 2 || argv[1][0] == '-')
        return Usage();
    const std::string program = argv[1];
    int runs = 1, drills = 3;
    double delayMin = 600, delayMax = 900;
    uint32_t seed = uint32_t(time(nullptr));
    for (int i = 2; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--drills") && i + 1 < argc)
            drills = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--delay") && i + 2 < argc) {
            delayMin = std::atof(argv[++i]);
            delayMax = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc)
            seed = uint32_t(std::atol(argv[++i]));
        else
            return Usage();
    }
    std::vector<Stats> signedErrors, absErrors, latencies, firsts;
    for (int r = 0; r < runs; ++r) {
        const RunFigures f = PlayRun(program, drills, delayMin, delayMax, seed + uint32_t(r));
        if (!f.fault.empty()) {
            std::fprintf(stderr, "outside-bench: run %d: %s; no figures\n", r + 1, f.fault.c_str());
            return 1;
        }
        std::printf("run %d: %zu problems, each read back from the X server with its ink\n"
                    "| figure, outside | median | p99 | max | n |\n|---|---|---|---|---|\n",
                    r + 1, f.errorSigned.size());
        signedErrors.push_back(Summarise(f.errorSigned));
        absErrors.push_back(Summarise(f.errorAbs));
        latencies.push_back(Summarise(f.latency));
        firsts.push_back(Summarise(f.first));
        PrintRow("recorded-time error, signed", signedErrors.back(), "ms");
        PrintRow("recorded-time error, absolute", absErrors.back(), "ms");
        PrintRow("Enter to the next problem's damage", latencies.back(), "ms");
        PrintRow("name's Enter to the first problem's damage", firsts.back(), "ms");
        std::printf("by the X server's stamps (each within its millisecond)\n"
                    "| where it went | median | p99 | max | n |\n|---|---|---|---|---|\n");
        PrintRow("server: Enter flushed to its stamp", Summarise(f.serverEnter), "ms");
        PrintRow("server: damage stamped to received", Summarise(f.serverDamage), "ms");
        PrintRow("program: record against the stamps", Summarise(f.programError), "ms");
        PrintRow("program: Enter's stamp to the next damage's", Summarise(f.programLatency), "ms");
        std::fflush(stdout);
    }
    if (runs > 1) {
        std::printf("over %d runs, the median of the runs' figures (the range in brackets)\n"
                    "| figure, outside (ms) | median | p99 | max |\n|---|---|---|---|\n",
                    runs);
        PrintRange("recorded-time error, signed", signedErrors);
        PrintRange("recorded-time error, absolute", absErrors);
        PrintRange("Enter to the next problem's damage", latencies);
    }
    return 0;
}
