#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/DrillApp.h"

using namespace pelmora;

// The settings store lives under a temporary XDG_CONFIG_HOME, set before Qt reads it.
static QTemporaryDir* g_config = nullptr;

class AppSettingsTest : public QObject {
    Q_OBJECT

    static QSettings Store() {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                         QStringLiteral("Korvane Software"), QStringLiteral("Pelmora"));
    }

private slots:
    void defaultsAndStartUp() {
        CDrillApp app;
        app.LoadState("D/s", "/opt/pelmora/");
        QCOMPARE(app.m_state.m_nOperation, 3);
        QCOMPARE(int(app.m_layout), int(Layout::Card));
        QCOMPARE(app.m_state.m_wSelected, uint16_t(1023));
        QCOMPARE(app.m_state.m_strSelectedEntry, std::string("DSelected"));
        QCOMPARE(app.m_state.m_strDirectory, std::string("/opt/pelmora/"));
    }

    void eachOperationKeepsItsOwnMask() {
        CDrillApp a;
        a.LoadState("A", "");
        a.m_state.m_wSelected = 0xFC05; // bits above the tenth select nothing
        QCOMPARE(a.ExitInstance(), 0);
        CDrillApp m;
        m.LoadState("M", "");
        QCOMPARE(m.m_state.m_wSelected, uint16_t(1023));
        m.m_state.m_wSelected = 0;
        m.ExitInstance();
        QSettings store = Store();
        QCOMPARE(store.value(QStringLiteral("Settings/ASelected")).toInt(), 5);
        QCOMPARE(store.value(QStringLiteral("Settings/MSelected")).toInt(), 0);
        CDrillApp again;
        again.LoadState("A/s", "");
        QCOMPARE(again.m_state.m_wSelected, uint16_t(5));
        CDrillApp zero;
        zero.LoadState("X", "");
        QCOMPARE(zero.m_state.m_wSelected, uint16_t(0)); // a stored 0 is accepted
    }

    void storedHighBitsStayUntilExit() {
        {
            QSettings store = Store();
            store.setValue(QStringLiteral("Settings/SSelected"), 0x1403);
        }
        CDrillApp s;
        s.LoadState("S", "");
        QCOMPARE(s.m_state.m_wSelected, uint16_t(0x1403));
        s.ExitInstance();
        QCOMPARE(Store().value(QStringLiteral("Settings/SSelected")).toInt(), 3);
    }
};

int main(int argc, char** argv) {
    QTemporaryDir config;
    g_config = &config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    AppSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "AppSettingsTest.moc"
