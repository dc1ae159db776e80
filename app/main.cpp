#include <QApplication>
#include <cstdio>

#include "app/DrillApp.h"
#include "app/ProgramInfo.h"

int main(int argc, char** argv) {
    if (const auto text = pelmora::ProgramInformation(pelmora::JoinArguments(argc, argv))) {
        std::fputs(text->c_str(), stdout); // before Qt, so no display is needed
        return 0;
    }
    pelmora::CDrillApp::PrepareToolkit();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelmora"));
    pelmora::CDrillApp app;
    app.InitInstance(pelmora::JoinArguments(argc, argv));
    return app.ExitInstance();
}
