#include <QApplication>
#include <cstdio>

#include "app/DrillApp.h"
#include "app/ProgramInfo.h"
#include "platform/Scheduling.h"
#include "ui/WaylandSeat.h"

int main(int argc, char** argv) {
    if (const auto text = pelmora::ProgramInformation(pelmora::JoinArguments(argc, argv))) {
        std::fputs(text->c_str(), stdout); // before Qt, so no display is needed
        return 0;
    }
    // The command line is the program's own: Qt gets only the program name, so no argument is
    // taken as one of Qt's options (-reverse, -platform ...). QT_QPA_PLATFORM still chooses the
    // platform.
    char fallbackName[] = "pelmora";
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    // A key press reaches the drill through Qt's thread that reads the display's events, then
    // the window's thread; on a busy server each woke behind the whole slice (about 3 ms) of
    // whatever held the processor. Shorter slices let them in as they wake, with no larger share
    // of it; Qt's threads, started below, inherit them. 1 ms holds the handling of an Enter and
    // the next problem's paint in one slice (with 300 us a lone copy on a busy machine came out
    // a little slower at the median). Refused, nothing changes.
    pelmora::AskShortSlice(std::chrono::milliseconds(1));
    // Qt chooses its input context as it starts: on a Wayland display without a seat its own
    // would crash the first text cursor drawn.
    pelmora::SeatlessInputGuard seatless;
    QApplication application(toolkitArgc, toolkitArgv);
    seatless.Release();
    QApplication::setApplicationName(QStringLiteral("Pelmora"));
    pelmora::CDrillApp app;
    app.InitInstance(pelmora::JoinArguments(argc, argv));
    return app.ExitInstance();
}
