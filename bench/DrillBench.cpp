// pelmora-bench: drives the real drill window through a 100-problem drill with Enter presses at
// known instants, and reports how faithfully the answers were timed and how fast the window
// answered. Key presses come from a timer on std::chrono::steady_clock, independent of the
// program's millisecond clock. Not a test: it prints figures and judges nothing, except that it
// refuses to report a run in which a problem did not show: after every Enter it reads the
// problem area back from the display and checks the problem's ink, as the window tests do.
//
//   pelmora-bench [--runs N] [--seed S]      the drill table on the current Qt platform
//   pelmora-bench --startup [--runs N]       process start to the drill window's first paint
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/DisplayWindows.h"
#include "app/DrillApp.h"
#include "drillwindow/DrillDlg.h"
#include "drillwindow/ProblemLabel.h"
#include "tests/support/ScreenInk.h"
#include "ui/Fonts.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

using namespace pelmora;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

struct Summary {
    double median, p99, max;
};

Summary Summarise(std::vector<double> v) {
    if (v.empty())
        return {0, 0, 0};
    std::sort(v.begin(), v.end());
    auto at = [&](double q) {
        return v[std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5))];
    };
    return {at(0.5), at(0.99), v.back()};
}

// Records when a widget has been painted.
class PaintWatch : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = Clock::now();
        return false;
    }
    Clock::time_point painted{};
};

void SendKey(QWidget* target, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

struct DrillFigures {
    std::vector<double> errorMs;   // recorded minus injected interval
    std::vector<double> latencyUs; // Enter delivered to next problem's paint started
    std::vector<double> shownUs;   // Enter delivered to next problem painted and flushed
    QStringList blank;             // problems that did not show
    double cpuMsPerAnswer = 0;
    long peakRssKb = 0;
};

DrillFigures RunDrill(uint32_t seed) {
    QTemporaryDir folder;
    AppState app{folder.path().toStdString() + "/", "MSelected", kAllTables, 1};
    SetMessageAnswerer([](const std::string&, MessageButtons) { return true; });
    SetModalDriver([](QDialog& dialog) { dialog.accept(); }); // the hall of fame at the end

    DisplayWindows windows(app);
    CDrillDlg dlg(app, windows, Layout::Wide);
    dlg.OnInitDialog();
    PaintWatch watch;
    auto* problem = dlg.findChild<ProblemLabel*>(QStringLiteral("problem"));
    auto* answer = dlg.findChild<QLineEdit*>(QStringLiteral("answer"));
    problem->installEventFilter(&watch);
    dlg.show();
    while (watch.painted == Clock::time_point{})
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    std::mt19937 random(seed);
    std::uniform_int_distribution<int> jitter(-200, 200);
    DrillFigures figures;
    std::vector<double> injected(101, 0.0); // by draw position: the interval given to problem k
    int k = 0;
    double spinCpuMs = 0; // the bench's own CPU: spinning and reading the display back
    const auto checkShown = [&] {
        const double start = ThreadCpuMs();
        // The problem is drawn without kerning, so its ink is measured without kerning.
        QFont drawn = problem->DrawnFont();
        drawn.setKerning(false);
        const QString fault = ink::CheckText(ink::Grab(problem), problem->text(), drawn);
        if (!fault.isEmpty())
            figures.blank << fault;
        spinCpuMs += ThreadCpuMs() - start;
    };
    QEventLoop loop;
    rusage before{};

    std::function<void()> next;
    next = [&] {
        const Clock::time_point shown = watch.painted;
        const auto interval = std::chrono::milliseconds(300 + jitter(random));
        const QString text = QString::number(dlg.Logic().m_nExpected);
        // Type the digits early; the Enter falls at the chosen instant.
        for (const QChar c : text)
            SendKey(answer, Qt::Key_0 + (c.unicode() - '0'), QString(c));
        const auto wait = shown + interval - Clock::now();
        QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(wait) -
                               std::chrono::milliseconds(2),
                           Qt::PreciseTimer, [&, shown, interval] {
                               // Spin the last stretch for an exact instant; its CPU is the
                               // bench's own and is taken off the figure.
                               const double spinStart = ThreadCpuMs();
                               while (Clock::now() < shown + interval) {
                               }
                               spinCpuMs += ThreadCpuMs() - spinStart;
                               const Clock::time_point enter = Clock::now();
                               injected[size_t(k)] = Ms(enter - shown);
                               QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
                                               QStringLiteral("\r"));
                               QCoreApplication::sendEvent(answer, &press);
                               const Clock::time_point handled = Clock::now();
                               QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier,
                                                 QStringLiteral("\r"));
                               QCoreApplication::sendEvent(answer, &release);
                               ++k;
                               if (dlg.Logic().m_nRemaining < 0) {
                                   loop.quit();
                                   return;
                               }
                               if (watch.painted > enter) {
                                   figures.latencyUs.push_back(Ms(watch.painted - enter) * 1000);
                                   figures.shownUs.push_back(Ms(handled - enter) * 1000);
                               }
                               checkShown();
                               next();
                           });
    };
    for (const QChar c : QStringLiteral("bench"))
        SendKey(answer, Qt::Key_A, QString(c));
    getrusage(RUSAGE_SELF, &before);
    SendKey(answer, Qt::Key_Return, QStringLiteral("\r"));
    checkShown();
    next();
    loop.exec();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    auto cpu = [](const rusage& r) {
        return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0 +
               (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0;
    };
    figures.cpuMsPerAnswer = (cpu(after) - cpu(before) - spinCpuMs) / 100.0;
    figures.peakRssKb = after.ru_maxrss;
    for (const CAnswerInfo& r : dlg.Logic().m_aAnswers) {
        const int position = 100 - r.m_nOrder; // the k-th problem drawn
        if (r.m_dwTime != 0 && position >= 0 && position < 100)
            figures.errorMs.push_back(
                std::abs(double(r.m_dwTime - 1) - injected[size_t(position)]));
    }
    SetModalDriver({});
    SetMessageAnswerer({});
    return figures;
}

// Child: exits at the drill window's first paint, writing one byte to fd 3.
int FirstPaintChild(int argc, char** argv) {
    QApplication application(argc, argv);
    QTemporaryDir folder;
    AppState app{folder.path().toStdString() + "/", "MSelected", kAllTables, 1};
    DisplayWindows windows(app);
    CDrillDlg dlg(app, windows, Layout::Wide);
    dlg.OnInitDialog();
    struct FirstPaint : QObject {
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) {
                const char byte = 1;
                (void)!write(3, &byte, 1);
                _exit(0);
            }
            return false;
        }
    } watch;
    dlg.findChild<QLabel*>(QStringLiteral("status"))->installEventFilter(&watch);
    dlg.show();
    return application.exec();
}

void Startup(const char* self, int runs) {
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r) {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        const Clock::time_point start = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(fds[1], 3);
            execl(self, self, "--first-paint-child", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char byte = 0;
        const bool painted = read(fds[0], &byte, 1) == 1;
        const Clock::time_point end = Clock::now();
        close(fds[0]);
        waitpid(pid, nullptr, 0);
        if (painted)
            ms.push_back(Ms(end - start));
    }
    const Summary s = Summarise(ms);
    std::printf("| start-up to first paint | %d runs | median %.1f ms | max %.1f ms |\n", runs,
                s.median, s.max);
}

} // namespace

int main(int argc, char** argv) {
    int runs = 3;
    uint32_t seed = 1;
    bool startup = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--first-paint-child"))
            return FirstPaintChild(argc, argv);
        if (!std::strcmp(argv[i], "--startup"))
            startup = true;
        else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc)
            seed = static_cast<uint32_t>(std::atoi(argv[++i]));
        else {
            std::fprintf(stderr,
                         "usage: pelmora-bench [--runs N] [--seed S] | --startup [--runs N]\n");
            return 2;
        }
    }
    if (startup) {
        Startup(argv[0], runs);
        return 0;
    }
    QApplication application(argc, argv);
    DrillFigures all;
    for (int r = 0; r < runs; ++r) {
        DrillFigures f = RunDrill(seed + uint32_t(r));
        all.errorMs.insert(all.errorMs.end(), f.errorMs.begin(), f.errorMs.end());
        all.latencyUs.insert(all.latencyUs.end(), f.latencyUs.begin(), f.latencyUs.end());
        all.shownUs.insert(all.shownUs.end(), f.shownUs.begin(), f.shownUs.end());
        all.blank += f.blank;
        all.cpuMsPerAnswer += f.cpuMsPerAnswer / runs;
        all.peakRssKb = std::max(all.peakRssKb, f.peakRssKb);
    }
    if (!all.blank.isEmpty()) {
        std::fprintf(stderr,
                     "pelmora-bench: %lld problems did not show on %s; no figures. First: %s\n",
                     qlonglong(all.blank.size()), qPrintable(QGuiApplication::platformName()),
                     qPrintable(all.blank.front()));
        return 1;
    }
    const Summary e = Summarise(all.errorMs);
    const Summary l = Summarise(all.latencyUs);
    const Summary h = Summarise(all.shownUs);
    std::printf("platform: %s, Arial is %s, %d drills of 100 problems, Enter 300 +/- 200 ms "
                "apart\n",
                qPrintable(QGuiApplication::platformName()),
                qPrintable(ink::FontName(ArialWithCellHeight(96))), runs);
    std::printf("| figure | median | p99 | max |\n|---|---|---|---|\n");
    std::printf("| recorded-time error (ms) | %.3f | %.3f | %.3f |\n", e.median, e.p99, e.max);
    std::printf("| handling latency (us) | %.0f | %.0f | %.0f |\n", l.median, l.p99, l.max);
    std::printf("| Enter to problem painted and flushed (us) | %.0f | %.0f | %.0f |\n", h.median,
                h.p99, h.max);
    std::printf("| CPU per answer (ms) | %.3f | | |\n", all.cpuMsPerAnswer);
    std::printf("| peak RSS (MB) | %.1f | | |\n", all.peakRssKb / 1024.0);
    std::printf("every problem shown was read back from the display and checked\n");
    return 0;
}
