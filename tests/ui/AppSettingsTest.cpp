/*
 * Checks how the program's settings travel between the store on disk and a running CDrillApp. Most
 * tests write keys through Store() or by hand, let LoadState or InitInstance read them, then look
 * at m_state, and some call ExitInstance and read the store again. Others compare the program's
 * own readers of settings and folders with what Qt gives for the same input. The store, the search
 * paths of QSettings and the environment are shared by the whole process, so what one test leaves
 * there is seen by the next; main puts the user's store in a temporary folder before the tests
 * run.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/DrillApp.h"
#include "app/ProgramInfo.h"
#include "drillwindow/DrillDlg.h"
#include "settings/Location.h"
#include "tests/support/UiSupport.h"

using namespace pelmora;

// The settings store lives under a temporary XDG_CONFIG_HOME, set before Qt reads it.
static QTemporaryDir* g_config = nullptr;

// QtTest runs the slots in the order they are declared, and a slot named with _data fills the rows
// for the slot of the same name, which then runs once for each row. The defaults are checked
// first, while the store is still empty.
class AppSettingsTest : public QObject {
    Q_OBJECT

    static QSettings Store() {
        // Opens the user's store under the organization and application names the program uses;
        // with other names the tests would look at a different file. QSettings objects on the same
        // file share their contents within a process, so a value set through one temporary is seen
        // by the next, and by the program, at once.
        return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                         QStringLiteral("Korvane Software"), QStringLiteral("Pelmora"));
    }

private slots:
    void defaultsAndStartUp() {
        CDrillApp app;
        // The letter picks the operation and the part after the slash the layout: D gives
        // operation 3 and /s the card layout.
        app.LoadState("D/s", "/opt/pelmora/");
        QCOMPARE(app.m_state.m_nOperation, 3);
        QCOMPARE(int(app.m_layout), int(Layout::Card));
        // With nothing stored, the ten low bits are set: 2 to the power 10, less 1, is 1023.
        QCOMPARE(app.m_state.m_wSelected, uint16_t(1023));
        QCOMPARE(app.m_state.m_strSelectedEntry, std::string("DSelected"));
    }

    // The program folder is the running executable's, with its trailing slash.
    void programFolderIsTheExecutablesFolder() {
        test::MessageRecorder messages;
        messages.answers = {true}; // the quit question
        // Closing the window brings up the quit question, which takes the one scripted yes. The
        // window is then hidden, so the driver sends it no Enter.
        test::DialogDriver driver([](QDialog& window) { window.close(); });
        QTemporaryDir results; // not beside the test program
        qputenv("PELMORA_RESULTS", results.path().toLocal8Bit());
        CDrillApp app;
        app.InitInstance("M");
        qunsetenv("PELMORA_RESULTS");
        QCOMPARE(driver.opened, 1);
        // On Linux this link leads to the running executable; resolving it gives a path that does
        // not depend on how the test was started.
        const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        QCOMPARE(QString::fromStdString(app.m_state.m_strDirectory), QFileInfo(exe).path() + '/');
        QVERIFY(messages.unexpected.empty());
    }

    void eachOperationKeepsItsOwnMask() {
        CDrillApp a;
        a.LoadState("A", "");
        // 0xFC05 has bits 10 to 15 set as well as bits 0 and 2. ExitInstance must store only
        // 0xFC05 & 0x3FF, which is 5.
        a.m_state.m_wSelected = 0xFC05; // bits above the tenth select nothing
        QCOMPARE(a.ExitInstance(), 0);
        CDrillApp m;
        m.LoadState("M", "");
        QCOMPARE(m.m_state.m_wSelected, uint16_t(1023));
        // An empty selection is a value of its own: it has to be stored as 0 and must not come
        // back as the default 1023.
        m.m_state.m_wSelected = 0;
        m.ExitInstance();
        QSettings store = Store();
        QCOMPARE(store.value(QStringLiteral("Settings/ASelected")).toInt(), 5);
        QCOMPARE(store.value(QStringLiteral("Settings/MSelected")).toInt(), 0);
        CDrillApp again;
        again.LoadState("A/s", "");
        QCOMPARE(again.m_state.m_wSelected, uint16_t(5));
        CDrillApp zero;
        // The only 0 in the store is the one M left, so a letter that names no operation is
        // expected to end up with the multiplication mask.
        zero.LoadState("X", "");
        QCOMPARE(zero.m_state.m_wSelected, uint16_t(0)); // a stored 0 is accepted
    }

    // A settings file with bytes that are not UTF-8 is refused and never written back: Qt would
    // replace those bytes.
    void aSettingsFileThatIsNotUtf8IsNeverRewritten() {
        const QString path = Store().fileName();
        // The byte 0xC5 opens a two-byte UTF-8 sequence, but the 'u' after it cannot continue one,
        // so the file is not valid UTF-8. The rest is plain ASCII, which lets the mask still be
        // read.
        const QByteArray bytes("[Settings]\nMSelected=5\nResultsFolder=/srv/\xc5ukasz\n");
        {
            // The inner block closes the file, and so flushes it, before LoadState reads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        CDrillApp app;
        app.LoadState("M", "");
        QCOMPARE(app.m_refusedSettings, path.toStdString());
        QCOMPARE(app.m_state.m_wSelected, uint16_t(5));
        // Without a changed mask, an unchanged file would prove little: ExitInstance now has
        // something to save and must still leave the bytes alone.
        app.m_state.m_wSelected = 7;
        app.ExitInstance();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        // Removed so that later tests get a store that can be written again.
        file.remove();
    }

    // Bits 10 to 15 select nothing: cut where the mask is loaded, they name no list of their own.
    void storedHighBitsAreCutWhereLoaded() {
        {
            QSettings store = Store();
            // 0x1403 is bits 12 and 10 plus bits 0 and 1; only the last two lie within the ten
            // that count, which leaves 3.
            store.setValue(QStringLiteral("Settings/SSelected"), 0x1403);
        }
        CDrillApp s;
        s.LoadState("S", "");
        QCOMPARE(s.m_state.m_wSelected, uint16_t(0x003));
        // Saving writes the mask as it was cut on loading, so the high bits are gone from the file
        // too.
        s.ExitInstance();
        QCOMPARE(Store().value(QStringLiteral("Settings/SSelected")).toInt(), 3);
    }

    // pelmora-review reads the settings file as the program's store holds it.
    void settingReadsAsTheStoreHoldsIt_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << QStringLiteral("/srv/class");
        QTest::newRow("blanks") << QStringLiteral(" /srv/class 4b ");
        // Characters with a meaning in the INI format: Qt quotes or escapes them when it writes,
        // and the reader has to undo exactly that.
        QTest::newRow("quotes, commas, semicolons") << QStringLiteral("/srv/a;b,c=\"d\" #e\\f");
        QTest::newRow("beyond ASCII") << QStringLiteral("/srv/Łukasz/ÄÖÜ/日本");
        // Qt uses a leading @ to mark typed values, so it writes this text with the sign doubled.
        QTest::newRow("at sign first") << QStringLiteral("@home");
        QTest::newRow("brackets") << QStringLiteral("[Settings]");
    }
    void settingReadsAsTheStoreHoldsIt() {
        QFETCH(QString, value);
        Store().setValue(QStringLiteral("Settings/ResultsFolder"), value);
        // Puts the value on disk, since the reader under test works from the file.
        Store().sync();
        QCOMPARE(ResultsFolderSetting(), value.toStdString());
        Store().remove(QStringLiteral("Settings/ResultsFolder"));
    }

    // An administrator's file for every user is read where Qt reads it, and the user's own wins.
    void settingFallsBackToTheSystemFileAsQtDoes() {
        QTemporaryDir system;
        // setPath affects only QSettings objects made afterwards, so it comes before the object
        // that writes the administrator's file.
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, system.path());
        QSettings(QSettings::NativeFormat, QSettings::SystemScope,
                  QStringLiteral("Korvane Software"), QStringLiteral("Pelmora"))
            .setValue(QStringLiteral("Settings/ResultsFolder"), QStringLiteral("/srv/all"));
        // A function rather than a value: the setting is read afresh at each comparison, before
        // and after the user's own entry exists.
        const auto ours = [] { return ResultsFolderSetting(); };
        QCOMPARE(Store().value(QStringLiteral("Settings/ResultsFolder")).toString(),
                 QStringLiteral("/srv/all"));
        QCOMPARE(ours(), std::string("/srv/all"));
        Store().setValue(QStringLiteral("Settings/ResultsFolder"), QStringLiteral("/home/mine"));
        Store().sync();
        QCOMPARE(ours(), std::string("/home/mine"));
        Store().remove(QStringLiteral("Settings/ResultsFolder"));
        // Puts back the usual folder for system settings, as the temporary one goes away with this
        // test.
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                           QStringLiteral("/etc/xdg"));
    }

    // Files written by hand, as an administrator would.
    void handWrittenSettingReadsAlike_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("plain") << QByteArray("ResultsFolder=/srv/class");
        QTest::newRow("blanks around") << QByteArray("ResultsFolder =  /srv/class 4b  ");
        QTest::newRow("quoted") << QByteArray("ResultsFolder=\"/srv/a, b \\\\ \\\"c\\\"\"");
        // The hex escape runs as far as there are hex digits: 142 is taken, the 'u' ends it, and
        // U+0142 is the letter ł.
        QTest::newRow("hex escape") << QByteArray("ResultsFolder=/srv/\\x142ukasz");
        // An unquoted comma makes Qt read a list instead of a text, one of the cases in which the
        // reader is expected to give nothing.
        QTest::newRow("list") << QByteArray("ResultsFolder=/srv/a, /srv/b");
        QTest::newRow("semicolon") << QByteArray("ResultsFolder=/srv/a;b");
        QTest::newRow("hash") << QByteArray("ResultsFolder=/srv/a#b");
        // Octal 101 is 65, the letter A.
        QTest::newRow("octal escape") << QByteArray("ResultsFolder=/srv/\\101");
        QTest::newRow("doubled at") << QByteArray("ResultsFolder=@@x");
        QTest::newRow("typed") << QByteArray("ResultsFolder=@Invalid()");
        QTest::newRow("empty") << QByteArray("ResultsFolder=");
    }
    void handWrittenSettingReadsAlike() {
        QFETCH(QByteArray, line);
        QTemporaryDir dir;
        // Both readers must look in this fresh folder, not in the store the other tests share.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Korvane Software")));
        const QString path = dir.filePath(QStringLiteral("Korvane Software/Pelmora.conf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Settings]\nMSelected=3\n" + line + "\n");
        file.close();
        // Qt's answer is the reference, so the rows carry no expected text. On Linux the native
        // format is an INI-style file as well, so the same file can be opened by its path.
        const QVariant qt = QSettings(path, QSettings::IniFormat).value("Settings/ResultsFolder");
        const std::string ours = ResultsFolderSetting();
        // Put back before the comparison: a failed QCOMPARE leaves the method at once, and later
        // tests would then use a folder that has been deleted.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, g_config->path());
        // Only a plain text counts as a folder. A list, or @Invalid(), has another type, and the
        // reader must then return an empty text.
        const bool qtText = qt.typeId() == QMetaType::QString;
        QCOMPARE(QString::fromStdString(ours), qtText ? qt.toString() : QString());
    }

    // The per-user folder is Qt's AppDataLocation for the program's names, plus results/.
    void perUserFolderIsAppDataLocation_data() {
        QTest::addColumn<QByteArray>("xdgDataHome");
        QTest::addColumn<QByteArray>("home");
        QTest::newRow("default") << QByteArray() << QByteArray("/home/anna");
        QTest::newRow("XDG_DATA_HOME") << QByteArray("/var/data") << QByteArray("/home/anna");
        // The slashes must not be doubled where the parts are joined; cleanPath takes them out on
        // Qt's side.
        QTest::newRow("trailing slashes") << QByteArray("/var/data/") << QByteArray("/home/b/");
        QTest::newRow("blanks") << QByteArray() << QByteArray("/home/Anna Maria");
    }
    void perUserFolderIsAppDataLocation() {
        QFETCH(QByteArray, xdgDataHome);
        QFETCH(QByteArray, home);
        const QByteArray oldHome = qgetenv("HOME"), oldData = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", home);
        // A null array in the row stands for a variable that is not set, so Qt falls back to
        // .local/share under HOME.
        if (xdgDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", xdgDataHome);
        // AppDataLocation is built from these two names. The default row thus gives
        // /home/anna/.local/share/Korvane Software/Pelmora/results.
        QCoreApplication::setOrganizationName(QStringLiteral("Korvane Software"));
        QCoreApplication::setApplicationName(QStringLiteral("Pelmora"));
        const QString qt = QDir::cleanPath(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/results");
        const std::string ours = PerUserResultsFolder();
        // The environment goes back before the comparison, which may leave the method early.
        qputenv("HOME", oldHome);
        qputenv("XDG_DATA_HOME", oldData);
        QCOMPARE(QString::fromStdString(ours), qt);
    }

    void helpAndVersionOnlyForThoseWords_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("starts");
        QTest::newRow("help") << QStringLiteral("--help") << QStringLiteral("usage: pelmora ");
        QTest::newRow("version") << QStringLiteral("--version")
                                 << QStringLiteral("Pelmora 1.04\nCopyright (C) ");
        // Near misses: other case, a blank at either end, more words or a short form. Each must be
        // taken as a drill's command line and give no text.
        for (const char* drill : {"--HELP", "--help ", " --version", "--help M", "-h", "--", "M"})
            QTest::newRow(drill) << QString::fromLatin1(drill) << QString();
    }
    void helpAndVersionOnlyForThoseWords() {
        QFETCH(QString, commandLine);
        QFETCH(QString, starts);
        const auto text = ProgramInformation(commandLine.toStdString());
        // An empty start in the row means that no text at all is expected, not an empty one.
        QCOMPARE(text.has_value(), !starts.isEmpty());
        if (text)
            QVERIFY2(QString::fromStdString(*text).startsWith(starts), text->c_str());
    }

    // Off unless set: by an administrator for every user, or by the user, whose own wins. The
    // store is written only when the pupil changed the option, so an administrator's later
    // default still reaches every user who never touched it.
    void showCorrectionFollowsTheStores_data() {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("on");
        QTest::newRow("nothing set") << QString() << QString() << false;
        QTest::newRow("a class's default") << QStringLiteral("true") << QString() << true;
        QTest::newRow("the user's own wins")
            << QStringLiteral("true") << QStringLiteral("false") << false;
        QTest::newRow("the user's own, on") << QString() << QStringLiteral("true") << true;
        for (const char* word : {"1", "TRUE", "yes", "On", " true "})
            QTest::addRow("written as %s", word) << QString::fromLatin1(word) << QString() << true;
        // Words that do not clearly mean yes leave the option off, an unknown word or a number
        // other than 1 included.
        for (const char* word : {"0", "no", "off", "maybe", "2", "@Invalid()"})
            QTest::addRow("written as %s", word) << QString::fromLatin1(word) << QString() << false;
    }
    void showCorrectionFollowsTheStores() {
        QFETCH(QString, system);
        QFETCH(QString, user);
        QFETCH(bool, on);
        QTemporaryDir systemFolder;
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, systemFolder.path());
        // Writes the line as a person would type it. Through setValue, Qt would quote the blanks
        // of " true " and double the sign of @Invalid(), and the rows would test something else.
        const auto writeRaw = [](const QString& folder, const QString& value) {
            QDir(folder).mkpath(QStringLiteral("Korvane Software"));
            QFile file(folder + QStringLiteral("/Korvane Software/Pelmora.conf"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Settings]\nShowCorrection=" + value.toUtf8() + "\n");
        };
        if (!system.isNull())
            writeRaw(systemFolder.path(), system);
        // A value in the user's store would win over the system file, so none may be left from
        // before.
        Store().remove(QStringLiteral("Settings/ShowCorrection"));
        if (!user.isNull())
            Store().setValue(QStringLiteral("Settings/ShowCorrection"), user);
        Store().sync();
        CDrillApp app;
        app.LoadState("M", "");
        QCOMPARE(app.m_state.m_showCorrection, on);
        app.ExitInstance();
        // Unchanged: the user's own file holds what it held.
        QSettings own = Store();
        // With fallbacks on, contains() would also find the administrator's entry and hide whether
        // the user's own file was written.
        own.setFallbacksEnabled(false);
        QCOMPARE(own.contains(QStringLiteral("Settings/ShowCorrection")), !user.isNull());
        CDrillApp changed;
        changed.LoadState("M", "");
        // Now the option differs from what was loaded, so ExitInstance has to store it. In the row
        // with a class's default of true, the user's file gets false, which must win over the
        // system file on the next start.
        changed.m_state.m_showCorrection = !on;
        changed.ExitInstance();
        CDrillApp again;
        // Loaded with another letter on purpose: unlike the masks, the option is one for all
        // operations.
        again.LoadState("A", "");
        QCOMPARE(again.m_state.m_showCorrection, !on);
        Store().remove(QStringLiteral("Settings/ShowCorrection"));
        Store().sync();
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                           QStringLiteral("/etc/xdg"));
    }

    // Western unless set, by an administrator for every user or by the user, whose own wins; a
    // word that names no numerals gives western, and the start names it with its file.
    void numeralsFollowTheStores_data() {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("numerals");
        QTest::addColumn<bool>("named");
        QTest::newRow("nothing set") << QString() << QString() << int(Numerals::Western) << false;
        QTest::newRow("a class's numerals")
            << QStringLiteral("arabic-indic") << QString() << int(Numerals::ArabicIndic) << false;
        // The capital letter is deliberate: the words are matched without regard to case.
        QTest::newRow("the user's own wins")
            << QStringLiteral("arabic-indic") << QStringLiteral("Persian") << int(Numerals::Persian)
            << false;
        QTest::newRow("the user's own western")
            << QStringLiteral("persian") << QStringLiteral("western") << int(Numerals::Western)
            << false;
        QTest::newRow("a class's unknown word")
            << QStringLiteral("farsi") << QString() << int(Numerals::Western) << true;
        // Only part of a valid word, so it must be refused and not completed to arabic-indic.
        QTest::newRow("the user's unknown word")
            << QString() << QStringLiteral("arabic") << int(Numerals::Western) << true;
        // An entry that is there but empty counts as not set: western, and nothing is named. The
        // null texts in the other rows mean no entry at all.
        QTest::newRow("blank") << QString() << QStringLiteral("") << int(Numerals::Western)
                               << false;
    }
    void numeralsFollowTheStores() {
        QFETCH(QString, system);
        QFETCH(QString, user);
        QFETCH(int, numerals);
        QFETCH(bool, named);
        QTemporaryDir systemFolder;
        // Has to come before systemStore is made, which would otherwise point at the real system
        // folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, systemFolder.path());
        QSettings systemStore(QSettings::NativeFormat, QSettings::SystemScope,
                              QStringLiteral("Korvane Software"), QStringLiteral("Pelmora"));
        if (!system.isNull())
            systemStore.setValue(QStringLiteral("Settings/Numerals"), system);
        systemStore.sync();
        if (!user.isNull())
            Store().setValue(QStringLiteral("Settings/Numerals"), user);
        Store().sync();
        CDrillApp app;
        app.LoadState("M", "");
        QCOMPARE(int(app.m_state.m_numerals), numerals);
        // The message must name the file the word came from: the user's if there is an entry in
        // it, as that one wins, else the administrator's.
        const QString file = !user.isNull() ? Store().fileName() : systemStore.fileName();
        const QString text = QString::fromStdString(app.UnknownNumeralsText());
        if (named)
            QCOMPARE(text, QStringLiteral("Numerals=%1 in %2 is none of western, arabic-indic, "
                                          "persian: the digits 0 to 9 are shown.")
                               .arg(user.isNull() ? system : user, file));
        else
            QCOMPARE(text, QString());
        app.ExitInstance();
        QSettings own = Store();
        // Looks at the user's file alone, so that a class's setting cannot pass for one written by
        // ExitInstance.
        own.setFallbacksEnabled(false);
        QCOMPARE(own.contains(QStringLiteral("Settings/Numerals")),
                 !user.isNull()); // never written
        Store().remove(QStringLiteral("Settings/Numerals"));
        Store().sync();
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                           QStringLiteral("/etc/xdg"));
    }

    // The fluency bar and the rounds' sizes as the settings give them; a bar that is no number
    // from 0.5 to 30 is named, with the default that is used.
    void practiceSettingsAtStart_data() {
        QTest::addColumn<QString>("fluent");
        QTest::addColumn<QString>("problems");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("named");
        QTest::newRow("nothing set") << QString() << QString() << 3.0 << 15 << false;
        QTest::newRow("a bar and a round size")
            << QStringLiteral("2.5") << QStringLiteral("8") << 2.5 << 8 << false;
        // The lower limit itself is accepted; 0.1 and 31 lie outside the range and give the
        // default of 3 seconds.
        QTest::newRow("the least bar") << QStringLiteral("0.5") << QString() << 0.5 << 15 << false;
        QTest::newRow("a word") << QStringLiteral("fast") << QString() << 3.0 << 15 << true;
        QTest::newRow("too short a bar") << QStringLiteral("0.1") << QString() << 3.0 << 15 << true;
        QTest::newRow("too long a bar") << QStringLiteral("31") << QString() << 3.0 << 15 << true;
        // A round size that is refused falls back to 15 without a message, unlike a refused bar.
        QTest::newRow("too many problems")
            << QString() << QStringLiteral("101") << 3.0 << 15 << false;
    }
    void practiceSettingsAtStart() {
        QFETCH(QString, fluent);
        QFETCH(QString, problems);
        QFETCH(double, seconds);
        QFETCH(int, size);
        QFETCH(bool, named);
        // A null text leaves the key out of the store, which is how the defaults are reached.
        if (!fluent.isNull())
            Store().setValue(QStringLiteral("Settings/FluentSeconds"), fluent);
        if (!problems.isNull())
            Store().setValue(QStringLiteral("Settings/PracticeProblems"), problems);
        Store().sync();
        CDrillApp app;
        app.LoadState("M", "");
        QCOMPARE(app.m_state.m_fluentSeconds, seconds);
        QCOMPARE(app.m_state.m_practiceProblems, size);
        QCOMPARE(app.m_state.m_practiceRounds, 5);
        // The text quotes the value as it was written in the settings, not the 3 seconds used in
        // its place.
        QCOMPARE(QString::fromStdString(app.RefusedFluentText()),
                 named ? QStringLiteral("FluentSeconds=%1 in %2 is not a number from 0.5 to 30: 3 "
                                        "seconds are used.")
                             .arg(fluent, Store().fileName())
                       : QString());
        Store().remove(QStringLiteral("Settings/FluentSeconds"));
        Store().remove(QStringLiteral("Settings/PracticeProblems"));
        Store().sync();
    }

    // Named once, when the program starts, before the drill window; taking another operation
    // reads the settings again but says nothing more.
    void unknownNumeralsAreNamedOnceAtStart() {
        Store().setValue(QStringLiteral("Settings/Numerals"), QStringLiteral("hindi"));
        Store().sync();
        test::MessageRecorder messages;
        messages.answers = {true}; // the quit question
        // Keeps what the running program writes as results out of the test program's folder.
        QTemporaryDir results;
        qputenv("PELMORA_RESULTS", results.path().toLocal8Bit());
        CDrillApp app;
        size_t beforeTheWindow = 0;
        test::DialogDriver driver([&](QDialog& window) {
            // Counted as soon as the window is up, which shows that the message came before it and
            // not during the drill.
            beforeTheWindow = messages.messages.size();
            auto* drill = qobject_cast<CDrillDlg*>(&window);
            QVERIFY(
                test::PickFromMenuBar(window.findChild<QMenuBar*>(), drill->OperationMenu(),
                                      window.findChild<QAction*>(QStringLiteral("operationA"))));
            // Operation A is number 0. The switch has read the settings again, with the unknown
            // word still in them.
            QCOMPARE(app.m_state.m_nOperation, 0);
            window.close();
        });
        // Returns only after the driver has closed the window, so the checks below see the whole
        // run.
        app.InitInstance("M");
        qunsetenv("PELMORA_RESULTS");
        QCOMPARE(driver.opened, 1);
        QCOMPARE(beforeTheWindow, size_t(1));
        // The exact list shows that the switch added no second message. The first box has only an
        // OK button and uses up no scripted answer, so the one yes is left for the quit question.
        QCOMPARE(messages.messages,
                 (std::vector<std::string>{
                     "Numerals=hindi in " + Store().fileName().toStdString() +
                         " is none of western, arabic-indic, persian: the digits 0 to 9 are shown.",
                     "Do you really want to quit?"}));
        QCOMPARE(int(app.m_state.m_numerals), int(Numerals::Western));
        app.ExitInstance();
        // The switch stored the mask of M and ExitInstance that of A, so both go along with the
        // word itself.
        for (const char* key : {"Settings/Numerals", "Settings/MSelected", "Settings/ASelected"})
            Store().remove(QString::fromLatin1(key));
    }

    // Another operation in the window: the selection of the one left is stored as at the
    // program's end, the other's loaded as at a start with its letter; the layout and the
    // options stay.
    void switchingOperationStoresAndLoadsSelections() {
        // 0x1040 has bit 12 set, which selects nothing, and bit 6. Loading leaves 0x40, and the
        // tick below makes it 0x41, the value expected in the store after the switch.
        Store().setValue(QStringLiteral("Settings/MSelected"), 0x1040);
        Store().setValue(QStringLiteral("Settings/DSelected"), 8);
        Store().sync();
        CDrillApp app;
        app.LoadState("M/s", "/opt/pelmora/");
        app.m_state.m_wSelected |= 1; // ticked during the run
        // Set only in memory: the switch reads the settings again and must not replace this with
        // the stored state.
        app.m_state.m_showCorrection = true;
        app.SwitchOperation(3);
        QCOMPARE(Store().value(QStringLiteral("Settings/MSelected")).toInt(), 0x41);
        QCOMPARE(app.m_state.m_nOperation, 3);
        QCOMPARE(app.m_state.m_strSelectedEntry, std::string("DSelected"));
        QCOMPARE(app.m_state.m_wSelected, uint16_t(8));
        QCOMPARE(app.m_state.m_strDirectory, std::string("/opt/pelmora/"));
        QCOMPARE(int(app.m_layout), int(Layout::Card));
        QVERIFY(app.m_state.m_showCorrection);
        // From here on the mask belongs to division, so saving it must change DSelected and leave
        // the 0x41 of multiplication as it is.
        app.m_state.m_wSelected = 24;
        app.ExitInstance();
        QCOMPARE(Store().value(QStringLiteral("Settings/DSelected")).toInt(), 24);
        QCOMPARE(Store().value(QStringLiteral("Settings/MSelected")).toInt(), 0x41);
        // Stored because it differs from what was loaded at the start; the switch in between must
        // not make it look unchanged.
        QCOMPARE(Store().value(QStringLiteral("Settings/ShowCorrection")).toString(),
                 QStringLiteral("true"));
        for (const char* key :
             {"Settings/MSelected", "Settings/DSelected", "Settings/ShowCorrection"})
            Store().remove(QString::fromLatin1(key));
    }

    // The same through the running program and its menus: Operation, Division; a tick of the
    // 5's table; the close box.
    void operationMenuOfTheRunningProgram() {
        Store().setValue(QStringLiteral("Settings/MSelected"), 64);
        Store().setValue(QStringLiteral("Settings/DSelected"), 8);
        Store().sync();
        test::MessageRecorder messages;
        messages.answers = {true}; // the quit question
        QTemporaryDir results;
        qputenv("PELMORA_RESULTS", results.path().toLocal8Bit());
        CDrillApp app;
        // Not a valid operation, so the check for 3 fails if the driver never got as far as the
        // switch.
        int32_t operation = -1;
        uint16_t mask = 0;
        test::DialogDriver driver([&](QDialog& window) {
            auto* drill = qobject_cast<CDrillDlg*>(&window);
            QVERIFY(drill);
            auto* bar = window.findChild<QMenuBar*>();
            QVERIFY(
                test::PickFromMenuBar(bar, drill->OperationMenu(),
                                      window.findChild<QAction*>(QStringLiteral("operationD"))));
            // Noted between the two picks, since the next one changes the mask.
            operation = app.m_state.m_nOperation;
            mask = app.m_state.m_wSelected;
            // The fifth entry stands for bit 4, worth 16. Added to the stored 8, this gives the 24
            // expected in DSelected at the end.
            QVERIFY(
                test::PickFromMenuBar(bar, drill->SelectMenu(), drill->SelectMenu()->actions()[4]));
            window.close();
        });
        app.InitInstance("M");
        qunsetenv("PELMORA_RESULTS");
        QCOMPARE(driver.opened, 1);
        QCOMPARE(operation, 3);
        QCOMPARE(mask, uint16_t(8));
        // The test calls this itself after InitInstance has returned; it is what stores the
        // division mask with the new tick.
        app.ExitInstance();
        QCOMPARE(Store().value(QStringLiteral("Settings/MSelected")).toInt(), 64);
        QCOMPARE(Store().value(QStringLiteral("Settings/DSelected")).toInt(), 24);
        // The option was not touched during the run, so neither the switch nor the end may write
        // it.
        QVERIFY(!Store().contains(QStringLiteral("Settings/ShowCorrection")));
        QCOMPARE(messages.messages, std::vector<std::string>{"Do you really want to quit?"});
        for (const char* key : {"Settings/MSelected", "Settings/DSelected"})
            Store().remove(QString::fromLatin1(key));
    }

    void startUpTakesTheResultsFolder() {
        QTemporaryDir program;
        const std::string folder = program.path().toStdString() + "/";
        CDrillApp portable;
        portable.LoadState("M", folder);
        // With neither the setting nor the variable, the results go into a folder beside the
        // program.
        QCOMPARE(portable.m_state.ResultsFolder(), folder + "results");
        Store().setValue(QStringLiteral("Settings/ResultsFolder"), QStringLiteral("/srv/class 4b"));
        Store().sync();
        CDrillApp shared;
        shared.LoadState("M", folder);
        QCOMPARE(shared.m_state.ResultsFolder(), std::string("/srv/class 4b"));
        // The setting is still stored here, so this start shows that the variable wins over it.
        qputenv("PELMORA_RESULTS", "/srv/today");
        CDrillApp today;
        today.LoadState("M", folder);
        qunsetenv("PELMORA_RESULTS");
        Store().remove(QStringLiteral("Settings/ResultsFolder"));
        // The variable and the setting are both gone by now: the folder was fixed by LoadState and
        // is not looked up again.
        QCOMPARE(today.m_state.ResultsFolder(), std::string("/srv/today"));
    }
};

// Written out instead of QTEST_MAIN because the configuration folder has to be in the environment
// before the application object and the first QSettings exist.
int main(int argc, char** argv) {
    QTemporaryDir config;
    // Lent to the tests, which need the path to put the user's scope back. The folder is declared
    // first, so it outlives both the application and the test object.
    g_config = &config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv); // the start-up test runs the drill window
    AppSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "AppSettingsTest.moc"
