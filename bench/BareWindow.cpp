// bare-window: a Qt Widgets window with one line of text and nothing else, the floor against
// which the drill window's start-up is measured (bench/OutsideBench.cpp --startup).
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Please enter your name and press Enter"));
    label.resize(400, 120);
    label.show();
    return application.exec();
}
