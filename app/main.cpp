#include <QApplication>

#include "app/DrillApp.h"

int main(int argc, char** argv) {
    pelmora::CDrillApp::PrepareToolkit();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelmora"));
    pelmora::CDrillApp app;
    app.InitInstance(pelmora::JoinArguments(argc, argv));
    return app.ExitInstance();
}
