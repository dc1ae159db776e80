// progress-bench: opens the progress window over a program folder's results and reports how
// long it took until the map was painted, and the process's peak memory. Not a test: it prints
// figures and judges nothing.
//
//   progress-bench FOLDER [--runs N]     FOLDER holds results/ with the logs
#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <vector>

#include "review/ProgressDlg.h"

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
    for (int i = 2; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
    QApplication application(argc, argv);
    const AppState app{std::string(argv[1]) + "/", "MSelected", kAllTables, 1};
    std::vector<double> ms;
    size_t logs = 0;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        ProgressDlg dlg(app);
        PaintWatch watch;
        dlg.Map()->installEventFilter(&watch);
        dlg.show();
        // The paint event is delivered inside processEvents; when that returns, it is done.
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        logs = dlg.Data().drills.size() + dlg.Data().failures.size();
    }
    std::sort(ms.begin(), ms.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("progress window over %zu logs (%s): open to map painted median %.1f ms, max "
                "%.1f ms over %d runs; peak RSS %.1f MB\n",
                logs, qPrintable(QGuiApplication::platformName()), ms[ms.size() / 2], ms.back(),
                runs, usage.ru_maxrss / 1024.0);
    return 0;
}
