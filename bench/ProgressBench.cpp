// progress-bench: opens the progress window over a program folder's results and reports how
// long it took until the map was painted, and the process's peak memory. Not a test: it prints
// figures and judges nothing.
//
//   progress-bench FOLDER [--runs N] [--class]
//       FOLDER holds results/ with the logs; with --class, until the class view, chosen as the
//       window opens, has painted its table, and apart from that the class view alone: from
//       the choice in a window already open to its table painted.
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QTableView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <vector>

#include "progress/ProgressDlg.h"

using namespace pelmora;
using Clock = std::chrono::steady_clock;

namespace {

class PaintWatch : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
    bool painted = false;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: progress-bench FOLDER [--runs N]\n");
        return 2;
    }
    int runs = 5;
    bool wholeClass = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[i + 1]));
        wholeClass = wholeClass || std::strcmp(argv[i], "--class") == 0;
    }
    QApplication application(argc, argv);
    const AppState app{std::string(argv[1]) + "/", "MSelected", kAllTables, 1};
    std::vector<double> ms, switched;
    size_t logs = 0;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        ProgressDlg dlg(app);
        PaintWatch watch;
        if (wholeClass) {
            dlg.ViewBox()->setCurrentIndex(1);
            dlg.Class()->Table()->viewport()->installEventFilter(&watch);
        } else {
            dlg.Map()->installEventFilter(&watch);
        }
        dlg.show();
        // The paint event is delivered inside processEvents; when that returns, it is done.
        // Without a time limit it sleeps until an event comes, as the window's own loop does:
        // a loop that polls would take a core from the reading threads.
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (wholeClass) {
            // Back to the pupil, then the class again: what the choice costs by itself.
            dlg.ViewBox()->setCurrentIndex(0);
            QCoreApplication::processEvents();
            watch.painted = false;
            const Clock::time_point choice = Clock::now();
            dlg.ViewBox()->setCurrentIndex(1);
            while (!watch.painted)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            switched.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - choice).count());
        }
        logs = dlg.Data().drills.size() + dlg.Data().failures.size();
    }
    std::sort(ms.begin(), ms.end());
    std::sort(switched.begin(), switched.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("progress window over %zu logs (%s): open to %s painted median %.1f ms, max "
                "%.1f ms over %d runs; peak RSS %.1f MB\n",
                logs, qPrintable(QGuiApplication::platformName()),
                wholeClass ? "class table" : "map", ms[ms.size() / 2], ms.back(), runs,
                usage.ru_maxrss / 1024.0);
    if (wholeClass)
        std::printf("  the class view alone, chosen in the open window: median %.1f ms, max %.1f "
                    "ms\n",
                    switched[switched.size() / 2], switched.back());
    return 0;
}
