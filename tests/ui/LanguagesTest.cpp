/*
 * Checks the translations and what changes with the language in the windows: texts, access
 * letters, numbers, dates and layout direction. The helpers at the top read the .ts files and take
 * placeholders and letters out of their texts; the tests compare these with each other and with
 * real windows, some of them built over small result files. InstallLanguage changes the whole
 * program, so it is called before the windows it is meant for are made, and cleanup() puts English
 * back. A progress window must be waited for with WaitUntilRead before its data are looked at.
 * Checks of printed reports need the external pdftotext.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>
#include <filesystem>

#include "app/DisplayWindows.h"
#include "drill/CommandLine.h"
#include "drillwindow/DrillDlg.h"
#include "halloffame/TopTen.h"
#include "halloffamewindow/HallOfFameDlg.h"
#include "progress/DrillChart.h"
#include "progress/FactMapView.h"
#include "progress/ProgressDlg.h"
#include "res/Strings.h"
#include "results/ResultsLog.h"
#include "review/ProgressText.h"
#include "tests/support/Bytes.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiSupport.h"
#include "ui/Languages.h"
#include "ui/MessageBox.h"

using namespace pelmora;

namespace {

struct Message {
    // The type is the translation element's attribute, such as "unfinished"; it is empty for a
    // finished translation.
    QString context, source, type;
    QStringList translations; // one, or one per plural form
    bool numerus = false;
};

// Walks the XML once and collects a message at its closing tag, when its source and translations
// are complete. A context's name comes before its messages in the file, so the last name read
// applies to them. A file that cannot be opened or parsed ends the test program, as a partial list
// would look like a file with nothing to fault.
std::vector<Message> ReadTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        // readElementText stops at the closing tag of the element it reads, inside the message, so
        // the message's own closing tag still arrives here.
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.push_back(m);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting from a fresh value keeps the translations and type of the message before
            // out of this one.
            m = {context, {}, {}, {}, xml.attributes().value("numerus") == QLatin1String("yes")};
        } else if (name == QLatin1String("source")) {
            // A text may hold child elements, which the default mode of readElementText would
            // report as an error.
            m.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QLatin1String("translation")) {
            // The attribute must be read before the text, as reading the text moves the parser on.
            // With plural forms the text is left alone: reading it here would consume the
            // numerusform elements that the last branch collects.
            m.type = xml.attributes().value("type").toString();
            if (!m.numerus)
                m.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QLatin1String("numerusform")) {
            m.translations << xml.readElementText();
        }
    }
    // atEnd() is also true after a parse error, so only this tells a complete file from one that
    // broke off.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// The placeholders a text must keep: %1 ... %9, with a message format's type ("%1!d!").
QStringList Placeholders(const QString& text) {
    // The result is sorted, as a translation may put them in another order; repeated ones are
    // kept. "%2 of %1!d!" gives "%1!d!" and "%2", and a changed type would make the lists differ.
    static const QRegularExpression pattern(QStringLiteral("%[1-9](![a-z]+!)?"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// An ampersand before a space, as in "A & B", or at the very end of the text marks no letter.
bool HasMnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char('&') && text[i + 1] != QLatin1Char(' '))
            return true;
    return false;
}

// The letter that opens a menu, a menu item or a field with Alt, lower case; empty if none.
QString MnemonicLetter(const QString& text) {
    // Two ampersands stand for a printed one, so both are passed over: in "A&&B &C" the pair at 1
    // and 2 is skipped and the one at 5 gives "c". The bound on i + 1 keeps the look ahead inside
    // the text, and an empty text ends the loop at once.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QString();
}

// The texts among which a letter opens one thing only, shown as "letter: text | text" where
// two share one.
QStringList SharedLetters(const QStringList& texts) {
    // "&File", "&Find" and "&Edit" give the single line "f: &File | &Find". Texts without a letter
    // take no part, and the map keeps the lines in the order of their letters.
    QMap<QString, QStringList> byLetter;
    for (const QString& text : texts)
        if (const QString letter = MnemonicLetter(text); !letter.isEmpty())
            byLetter[letter] << text;
    QStringList shared;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        if (it.value().size() > 1)
            shared << it.key() + QLatin1String(": ") + it.value().join(QLatin1String(" | "));
    return shared;
}

// A language is what stands between "pelmora_" (8 characters) and ".ts" (3): "pelmora_pt_BR.ts"
// has 16, so 16 - 8 - 3 = 5 are taken, "pt_BR".
QStringList TsLanguages() {
    QStringList names;
    for (const QString& file :
         QDir(QStringLiteral(PELMORA_TRANSLATIONS_DIR)).entryList({QStringLiteral("pelmora_*.ts")}))
        names << file.mid(8, file.size() - 8 - 3);
    return names;
}

} // namespace

// The expected German and Arabic texts are written out in the tests, so rewording such a
// translation means changing them here too.
class LanguagesTest : public QObject {
    Q_OBJECT

    // Five drills of Ana's, with wrong answers spread over the map and one fact never asked.
    static void WriteTerm(test::TempDir& tmp) {
        std::filesystem::create_directory(tmp.Path("results"));
        for (int week = 0; week < 5; ++week) {
            AnswerRecords r{};
            for (int p = 0; p < kProblemCount; ++p) {
                // The times lie between 1001 and 5000 and so are not 0, which would mean a fact
                // not asked. For p = 12 in week 1 the sum is 444 + 500 = 944, so 1945; for p = 60
                // in week 4 the sum 4220 wraps to 220, so 1221.
                r[p].m_dwTime = static_cast<uint32_t>(1001 + (p * 37 + week * 500) % 4000);
                // One fact in nine gets a wrong answer, and the pattern moves back by one from
                // week to week: 0, 9, 18 in week 0, then 8, 17, 26.
                if ((p + week) % 9 == 0)
                    r[p].m_nWrong = 3;
            }
            r[5].m_dwTime = 0; // never asked
            // The file's name gives date, time, operation and pupil, so the five logs run from 1
            // to 5 October 2026. The day has a single digit after the 0, which leaves room for
            // nine drills at most.
            test::WriteAll(tmp.Path("results/2026100" + std::to_string(week + 1) + " 090000 M Ana"),
                           EncodeResultsLog(r, 1));
        }
    }

    // The fact map's grid (headers and cells) as drawn, at one size.
    static QImage MapGrid(const AppState& app) {
        // The map is given pointers into the window's data, so the window must outlive it: it is
        // made first and therefore destroyed last.
        const ProgressDlg dlg(app);
        test::WaitUntilRead(dlg);
        FactMapView map;
        map.SetFacts(&dlg.Data(), dlg.Data().Facts(0, 1), 1, dlg.Data().PupilMedian(0, 1));
        map.resize(640, 600);
        const QImage image = map.grab().toImage();
        // Cut off below the last cell, as the key under the grid holds translated text and would
        // differ from language to language.
        return image.copy(QRect(QPoint(0, 0), map.CellRect(10, 10).bottomRight()));
    }

private slots:
    // Qt Test calls this after a test and after each data row, also when one has failed, so no
    // language leaks into the next.
    void cleanup() { InstallLanguage(QStringLiteral("en")); }

    void theDesktopsLanguageChoosesTheTranslation_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
        QTest::newRow("Canadian French") << QStringList{"fr-CA", "fr"} << "fr";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("Portuguese alone") << QStringList{"pt"} << "pt_BR";
        QTest::newRow("Chinese by script") << QStringList{"zh-Hans-CN"} << "zh_CN";
        // English ends the search, as it needs no translation: "de" behind it is not reached. A
        // language that is merely not carried, like "fi" below, is passed over.
        QTest::newRow("English first") << QStringList{"en-US", "de"} << "";
        QTest::newRow("C locale") << QStringList{"C"} << "";
        QTest::newRow("Swedish") << QStringList{"sv-SE", "sv"} << "sv";
        QTest::newRow("Persian of Iran") << QStringList{"fa-IR"} << "fa";
        QTest::newRow("Japanese") << QStringList{"ja-JP", "ja"} << "ja";
        QTest::newRow("none carried, then one") << QStringList{"fi-FI", "fi", "nl"} << "nl";
        QTest::newRow("none carried") << QStringList{"fi-FI"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void theDesktopsLanguageChoosesTheTranslation() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        // The choice is made from the translations really compiled in, so a row that expects one
        // also fails when the program no longer carries it.
        QCOMPARE(ChooseTranslation(uiLanguages, AvailableTranslations()), chosen);
    }

    // Every .ts is compiled into the program, and every text in it is translated, keeps the
    // placeholders and the mnemonic of its source, and gives each plural form.
    void everyTranslationIsCompleteAndKeepsItsPlaceholders() {
        QStringList carried = AvailableTranslations();
        carried.sort();
        QStringList sources = TsLanguages();
        sources.sort();
        QCOMPARE(carried, sources);
        // Comparing the two lists would miss a language gone from both, so the expected ones are
        // also named here.
        for (const char* wanted :
             {"de", "fr", "es", "it", "nl", "pl", "pt_BR", "tr", "uk", "zh_CN", "ar", "ru",
              "hi", "bn", "ja", "ko", "id", "vi", "fa",    "he", "sv", "cs",    "ro", "el"})
            QVERIFY2(carried.contains(QLatin1String(wanted)), wanted);
        for (const QString& language : sources) {
            const auto messages = ReadTs(QStringLiteral(PELMORA_TRANSLATIONS_DIR "/pelmora_") +
                                         language + QStringLiteral(".ts"));
            // A file read as nearly empty would pass the loop below with hardly a check.
            QVERIFY(messages.size() > 90);
            for (const Message& m : messages) {
                const QString where = language + QLatin1String(": ") + m.context +
                                      QLatin1String(" \"") + m.source + QLatin1Char('"');
                QVERIFY2(m.type.isEmpty(), qPrintable(where + QLatin1String(" is ") + m.type));
                QVERIFY2(!m.translations.isEmpty(), qPrintable(where));
                for (const QString& t : m.translations) {
                    QVERIFY2(!t.isEmpty(), qPrintable(where));
                    QCOMPARE(Placeholders(t), Placeholders(m.source));
                    // Only in this direction: a translation may have a letter where its source has
                    // none.
                    if (HasMnemonic(m.source))
                        QVERIFY2(HasMnemonic(t), qPrintable(where));
                }
            }
        }
    }

    // The key under the fact map is as narrow as the map's least cells in every language, so
    // that no language makes the map, and the window on a small screen, wider than its cells.
    void theMapsKeyIsNoWiderThanItsCells() {
        // English is the source text, without a translation to be listed, so it is put in by hand.
        QStringList languages = AvailableTranslations();
        languages.prepend(QStringLiteral("en"));
        test::TempDir tmp;
        WriteTerm(tmp);
        const AppState app{tmp.Dir(), SelectedEntryName(1), kAllTables, 1};
        QStringList wider;
        for (const QString& language : languages) {
            InstallLanguage(language);
            const ProgressDlg dlg(app);
            QVERIFY(test::WaitUntilRead(dlg));
            const FactMapView* map = dlg.Map();
            // The grid's least width: the header, ten columns of cells and one more pixel.
            // Whatever the size hint has above this comes from something other than the cells.
            const int cells = FactMapView::kHeader + 10 * map->MinimumCell().width() + 1;
            // Collected instead of failing at once, so the message names every language that is
            // too wide, and by how much.
            if (map->minimumSizeHint().width() > cells)
                wider << QStringLiteral("%1 by %2 px")
                             .arg(language)
                             .arg(map->minimumSizeHint().width() - cells);
        }
        QVERIFY2(wider.isEmpty(), qPrintable(wider.join(QStringLiteral(", "))));
    }

    // Alt and a letter opens one thing: in every language the menu bar's titles, each menu's
    // items and the progress window's fields and buttons (in both its views) have letters of
    // their own.
    void eachLetterOpensOneThingInEveryLanguage() {
        QStringList languages = AvailableTranslations();
        languages.prepend(QStringLiteral("en"));
        test::TempDir tmp;
        std::filesystem::create_directory(tmp.Path("results"));
        const AppState state{tmp.Dir(), SelectedEntryName(1), kAllTables, 1};
        QStringList faults;
        for (const QString& language : languages) {
            InstallLanguage(language);
            // A copy for each language, so that nothing one drill window changes in its state
            // reaches the next.
            AppState drill = state;
            DisplayWindows windows(drill);
            CDrillDlg dlg(drill, windows, Layout::Wide);
            dlg.OnInitDialog();
            // The first group holds the menu bar's titles, then comes one group per menu: the same
            // letter may serve in two menus but not twice in one. Only the menus of the bar itself
            // are gathered, not the submenus in them.
            QList<QList<QAction*>> groups{dlg.findChild<QMenuBar*>()->actions()};
            for (QAction* title : groups.front())
                if (title->menu())
                    groups << title->menu()->actions();
            for (const QList<QAction*>& group : groups) {
                QStringList texts;
                for (const QAction* action : group)
                    texts << action->text();
                for (const QString& shared : SharedLetters(texts))
                    faults << language + QLatin1String(" menu ") + shared;
            }
            for (int view : {0, 1}) {
                ProgressDlg progress(state);
                QVERIFY(test::WaitUntilRead(progress));
                progress.ViewBox()->setCurrentIndex(view);
                QStringList texts;
                // The window is not shown here, so isVisible() would be false for everything in
                // it. isVisibleTo tells what would appear if it were shown, which leaves out the
                // controls that the chosen view hides.
                for (const QAbstractButton* button : progress.findChildren<QAbstractButton*>())
                    if (button->isVisibleTo(&progress))
                        texts << button->text();
                // A label's letter leads to the field it belongs to, so labels and buttons compete
                // for the same letters.
                for (const QLabel* label : progress.findChildren<QLabel*>())
                    if (label->isVisibleTo(&progress))
                        texts << label->text();
                for (const QString& shared : SharedLetters(texts))
                    faults << language + QLatin1String(" progress ") + shared;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void germanWindowsSpeakGermanWithGermanNumbers() {
        QCOMPARE(InstallLanguage(QStringLiteral("de")), QStringLiteral("de"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(QString::fromStdString(LoadString(IDS_QUIT)),
                 QStringLiteral("Willst du wirklich aufhören?"));
        // Scores are thousandths of a second and get no grouping sign: 154826 is 154,826 seconds,
        // with a decimal comma.
        QCOMPARE(ScoreText(154826), QStringLiteral("154,826"));
        QCOMPARE(ScoreText(-1500), QStringLiteral("-1,500"));
        QCOMPARE(LocalNumberText("1.800900"), QStringLiteral("1,800900"));
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(",")); // Qt's own widgets alike
        QCOMPARE(OperationTitleText(3), QStringLiteral("Division"));
        QCOMPARE(OperationNounText(2), QStringLiteral("Subtraktion"));

        test::TempDir tmp;
        AppState state{tmp.Dir(), SelectedEntryName(1), 0x3FF, 1};
        DisplayWindows windows(state);
        CDrillDlg dlg(state, windows, Layout::Wide);
        dlg.OnInitDialog();
        test::ShowActive(dlg);
        QCOMPARE(dlg.SelectMenu()->title(), QStringLiteral("&Auswahl"));
        // The tables start at index 0 with the first, so the 7's is at 6.
        QCOMPARE(dlg.SelectMenu()->actions().at(6)->text(), QStringLiteral("&7er-Reihe"));
        QCOMPARE(dlg.DisplayMenu()->actions().at(1)->text(), QStringLiteral("&Bestenliste..."));
        QCOMPARE(dlg.findChild<QPushButton*>(QStringLiteral("next"))->text(),
                 QStringLiteral("Weiter"));
        auto* status = dlg.findChild<QLabel*>(QStringLiteral("status"));
        QCOMPARE(status->text(), QStringLiteral("Gib deinen Namen ein und drücke dann die "
                                                "EINGABETASTE, um zu beginnen."));
        auto* answer = dlg.findChild<QLineEdit*>(QStringLiteral("answer"));
        // The answer field takes the pupil's name first; Return then starts the drill, and the
        // same field takes the answers.
        QTest::keyClicks(answer, QStringLiteral("Paula"));
        QTest::keyClick(answer, Qt::Key_Return);
        QCOMPARE(status->text(),
                 QStringLiteral("Verbleibende Aufgaben: 99.  Fehler: 0.\nZeit bisher: 0 s."));
        // A screen reader says the problem in German words: "7 mal 8", not "7 x 8=".
        static const QRegularExpression spoken(QStringLiteral("^\\d+ mal \\d+$"));
        // The text is waited for, as the first problem need not be up at the moment the drill
        // starts.
        QTRY_VERIFY2(spoken.match(answer->accessibleName()).hasMatch(),
                     qPrintable(answer->accessibleName()));

        // Qt's own texts come in the same language, where Qt's translations are installed.
        if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                          QStringLiteral("/qtbase_de.qm"))) {
            QString yes;
            test::RealMessageBox box(
                [&](QMessageBox& b) {
                    yes = b.button(QMessageBox::Yes)->text();
                    QCOMPARE(b.text(), QStringLiteral("Willst du wirklich neu beginnen?"));
                },
                Qt::Key_Escape);
            QTest::keyClick(answer, Qt::Key_Escape); // Restart, which asks
            QVERIFY(box.shown == 1);
            QCOMPARE(yes.remove(QLatin1Char('&')), QStringLiteral("Ja"));
        }
    }

    // A name in another script never reorders the line around it, in either direction.
    // The printed report speaks the window's language too: its texts and the operation's title.
    void theReportPrintsInTheLanguage() {
        // The PDF is checked through the text that pdftotext takes out of it.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext missing (poppler-utils; build.sh installs it)");
        QCOMPARE(InstallLanguage(QStringLiteral("de")), QStringLiteral("de"));
        test::TempDir tmp;
        std::filesystem::create_directory(tmp.Path("results"));
        AnswerRecords r{};
        for (int32_t p = 10; p < 30; ++p)
            r[p].m_dwTime = 2001;
        // A single drill on 1 December 2026, so the report's range begins and ends on the same
        // day: "01.12.26 bis 01.12.26".
        test::WriteAll(tmp.Path("results/20261201 090000 M Anna"), EncodeResultsLog(r, 1));
        const AppState app{tmp.Dir(), SelectedEntryName(1), 0x3FF, 1};
        const QString pdf = QString::fromStdString(tmp.Path("report.pdf"));
        // View 0 is one pupil's, view 1 the class; both are saved to the same path, one after the
        // other.
        for (int view : {0, 1}) {
            ProgressDlg dlg(app);
            QVERIFY(test::WaitUntilRead(dlg));
            dlg.ViewBox()->setCurrentIndex(view);
            QVERIFY(dlg.SavePdf(pdf, QPageSize::A4));
            QProcess pdftotext;
            pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            QVERIFY(pdftotext.waitForFinished(30000) && pdftotext.exitCode() == 0);
            const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
            QVERIFY2(text.contains(QStringLiteral("Seite 1 von 1")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("01.12.26 bis 01.12.26")), qPrintable(text));
            QVERIFY2(text.contains(view == 0 ? QStringLiteral("Anna, Multiplikation")
                                             : QStringLiteral("Multiplikation: die Klasse")),
                     qPrintable(text));
            // A look for English left over, which the checks for German words would not notice.
            QVERIFY2(!text.contains(QStringLiteral("Page")), qPrintable(text));
        }
    }

    // One convention per language for the figures and dates of the progress window, its class
    // view and both reports: the decimal separator, the percent and the short date. Ana's term
    // runs from 2026-10-01 to 2026-10-05.
    void figuresAndDatesAgreeEverywhere_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("point");
        QTest::newRow("English") << "en"
                                 << "10/1/26"
                                 << "10/5/26"
                                 << ".";
        QTest::newRow("German") << "de"
                                << "01.10.26"
                                << "05.10.26"
                                << ",";
        QTest::newRow("French") << "fr"
                                << "01/10/2026"
                                << "05/10/2026"
                                << ",";
        QTest::newRow("Arabic") << "ar" << QString::fromUtf8("1\u200f/10\u200f/2026")
                                << QString::fromUtf8("5\u200f/10\u200f/2026") << ",";
    }
    void figuresAndDatesAgreeEverywhere() {
        QFETCH(QString, language);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, point);
        InstallLanguage(language);
        test::TempDir tmp;
        WriteTerm(tmp);
        const AppState app{tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        // What is left once the dates are taken out: German dates have points.
        const auto undated = [&](QString text) {
            // The marks go from the text and from the dates, or the two would not match. In the
            // loop date is a copy, because remove() changes it.
            text.remove(QChar(0x200f)); // Arabic's dates carry right-to-left marks
            for (QString date : {first, last})
                text.remove(date.remove(QChar(0x200f)));
            return text;
        };
        // The core writes its figures with a point, so this turns "2.5" into "2,5" for the
        // languages with a comma and leaves it alone for English.
        const auto local = [&](const std::string& figure) {
            return QString::fromStdString(figure).replace(QLatin1Char('.'), point);
        };
        // A figure with the other language's separator, or a date as the files have it.
        const QRegularExpression foreign(point == QLatin1String(".")
                                             ? QStringLiteral("\\d,\\d|2026-10-0")
                                             : QStringLiteral("\\d\\.\\d|2026-10-0"));
        // The pupil: the title's range, the map's cells as painted and as heard.
        const QString title = dlg.findChild<QLabel*>(QStringLiteral("title"))->text();
        QVERIFY2(title.contains(first) && title.contains(last), qPrintable(title));
        const FactMap& facts = *dlg.Data().Facts(0, 1);
        const QString heard = dlg.Map()->CellDescription(12);
        QVERIFY2(heard.contains(local(SecondsText(facts[12].Median()))), qPrintable(heard));
        QVERIFY2(!undated(heard).contains(foreign), qPrintable(heard));
        // The class: every cell as shown and as heard.
        dlg.ViewBox()->setCurrentIndex(1);
        const ClassRow& row = dlg.Class()->Rows().at(0);
        const QAbstractItemModel* model = dlg.Class()->Model();
        const auto cell = [&](int column, int role = Qt::DisplayRole) {
            return model->index(0, column).data(role).toString();
        };
        QCOMPARE(cell(kColumnLast), last);
        QCOMPARE(cell(kColumnMean), local(SecondsText(row.lastMean)));
        char share[32];
        // The share is a fraction of 1, so 0.113 is shown as "11.3" and in German as "11,3", with
        // the locale's percent sign right behind it.
        std::snprintf(share, sizeof share, "%.1f", row.WrongShare() * 100);
        QCOMPARE(cell(kColumnWrong), local(share) + NumberLocale().percent());
        for (int column = 0; column < kClassColumnCount; ++column)
            for (const int role : {int(Qt::DisplayRole), int(Qt::AccessibleTextRole)})
                QVERIFY2(!undated(cell(column, role)).contains(foreign),
                         qPrintable(cell(column, role)));
        // Both reports on paper.
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext missing (poppler-utils; build.sh installs it)");
        for (const int view : {1, 0}) {
            dlg.ViewBox()->setCurrentIndex(view);
            const QString pdf = QString::fromStdString(tmp.Path("report.pdf"));
            QVERIFY(dlg.SavePdf(pdf, QPageSize::A4));
            QProcess process;
            process.start(pdftotext, {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
            QVERIFY(process.waitForFinished(30000));
            // Taking the dates out changes the text only if at least one of them was in it, which
            // is how their presence is checked.
            const QString text = QString::fromUtf8(process.readAllStandardOutput());
            // pdftotext gives Arabic letter by letter, its dates in pieces: the dates are
            // looked for in the left-to-right languages.
            if (!QGuiApplication::isRightToLeft())
                QVERIFY2(undated(text) != text, qPrintable(text));
            QVERIFY2(!undated(text).contains(foreign), qPrintable(text));
            // A known figure has to be there as well, since a report without figures would have no
            // wrong separator either: the mean for the class, the first table's median for the
            // pupil.
            QVERIFY2(text.contains(view ? local(SecondsText(row.lastMean))
                                        : local(SecondsText(row.tables[0].median))),
                     qPrintable(text));
        }
    }

    void hallOfFameIsolatesNamesAndUsesTheLanguagesNumbers_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("lines");
        // Two invisible characters that fence a name off, one before and one after it, so that its
        // direction does not reorder the rest of the line.
        const QString fsi(QChar(0x2068)), pdi(QChar(0x2069));
        QTest::newRow("English") << "en"
                                 << QStringList{"Anna = 95.042", fsi + "مريم" + pdi + " = 96.500"};
        QTest::newRow("German") << "de"
                                << QStringList{"Anna = 95,042", fsi + "مريم" + pdi + " = 96,500"};
        // In a right-to-left window both names are fenced off, in the left-to-right ones only the
        // Arabic name.
        QTest::newRow("Arabic") << "ar"
                                << QStringList{fsi + "Anna" + pdi + " = 95,042",
                                               fsi + "مريم" + pdi + " = 96,500"};
    }
    void hallOfFameIsolatesNamesAndUsesTheLanguagesNumbers() {
        QFETCH(QString, language);
        QFETCH(QStringList, lines);
        InstallLanguage(language);
        test::TempDir tmp;
        std::filesystem::create_directory(tmp.Path("results"));
        AppState app{tmp.Dir(), "MSelected", 0x3FF, 1};
        // Anna comes from the file and the Arabic name from the dialog's own entry, so both ways
        // into the list are covered; 96500 is slower, so it comes second.
        UpdateTopTen(ResultsFolder(tmp.Dir()), 'M', 0x3FF, "Anna", 95042);
        QStringList shown;
        test::DialogDriver driver([&](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("list"));
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
        });
        CHallOfFameDlg dlg(app, "مريم", 96500);
        dlg.DoModal();
        QCOMPARE(shown, lines);
    }

    // Each language's windows take its direction from its translation; the problem and the
    // typed answer stay left to right, and every number in the windows keeps the digits the
    // pupil types, in the languages with digits of their own too.
    void eachLanguageLaysTheWindowsOutInItsDirection_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        for (const char* rtl : {"ar", "fa", "he"})
            QTest::newRow(rtl) << rtl << Qt::RightToLeft;
        for (const char* ltr : {"ru", "hi", "bn", "ja", "ko", "id", "vi", "sv", "cs", "ro", "el"})
            QTest::newRow(ltr) << ltr << Qt::LeftToRight;
    }
    void eachLanguageLaysTheWindowsOutInItsDirection() {
        QFETCH(QString, language);
        QFETCH(Qt::LayoutDirection, direction);
        QCOMPARE(InstallLanguage(language), language);
        QCOMPARE(QGuiApplication::layoutDirection(), direction);
        // No grouping signs either: the number must read as a pupil would type it.
        QCOMPARE(NumberLocale().toString(1234567), QStringLiteral("1234567"));
        QCOMPARE(QLocale().zeroDigit(), QStringLiteral("0"));
        test::TempDir tmp;
        AppState state{tmp.Dir(), SelectedEntryName(1), 0x3FF, 1};
        for (const Layout layout : {Layout::Wide, Layout::Card}) {
            DisplayWindows windows(state);
            CDrillDlg dlg(state, windows, layout);
            dlg.OnInitDialog();
            QCOMPARE(dlg.layoutDirection(), direction);
            for (const char* name : {"problem", "answer"})
                QCOMPARE(dlg.findChild<QWidget*>(QLatin1String(name))->layoutDirection(),
                         Qt::LeftToRight);
            // The menus speak the language: no item is left in English.
            QVERIFY(dlg.SelectMenu()->title() != QLatin1String("&Select"));
            QVERIFY(dlg.SelectMenu()->actions().at(6)->text() != QLatin1String("7's table"));
        }
    }

    // In every language each item of the drill window's menus has an access letter, none of
    // them twice in a menu.
    void everyDrillMenuItemHasItsOwnAccessLetter_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        for (const QString& language : TsLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyDrillMenuItemHasItsOwnAccessLetter() {
        QFETCH(QString, language);
        InstallLanguage(language);
        test::TempDir tmp;
        AppState state{tmp.Dir(), SelectedEntryName(1), 0x3FF, 1};
        DisplayWindows windows(state);
        CDrillDlg dlg(state, windows, Layout::Wide);
        const QList<QMenu*> menus{dlg.SelectMenu(), dlg.DisplayMenu(), dlg.OperationMenu(),
                                  dlg.findChild<QMenu*>(QStringLiteral("onlyOneTable"))};
        // Stricter than the test for shared letters: an item without a letter fails here, and the
        // menu named onlyOneTable is looked at too.
        for (const QMenu* menu : menus) {
            QSet<QChar> letters;
            for (const QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                const QString text = action->text();
                const qsizetype at = text.indexOf(QLatin1Char('&'));
                QVERIFY2(at >= 0 && at + 1 < text.size(), qPrintable(text));
                // Case is folded, as Alt and a letter make no difference between "&A" and "&a".
                const QChar letter = text[at + 1].toCaseFolded();
                QVERIFY2(!letters.contains(letter), qPrintable(text));
                letters.insert(letter);
            }
        }
    }

    // In every language the drill chart's key holds each of its two texts whole, the second
    // after the first: a long first text ran into the second's box.
    void theChartKeysEntriesStayApart_data() { everyDrillMenuItemHasItsOwnAccessLetter_data(); }
    void theChartKeysEntriesStayApart() {
        QFETCH(QString, language);
        InstallLanguage(language);
        DrillChart chart;
        const QFontMetrics fm(chart.font());
        const DrillChart::KeyPlaces key = chart.KeyAt(44);
        // Translated in the chart's own context, so these are the texts the chart draws as long as
        // the source strings agree letter for letter.
        const QString mean = DrillChart::tr("mean seconds per problem (left)");
        const QString wrong = DrillChart::tr("wrong answers (right)");
        QVERIFY2(fm.horizontalAdvance(mean) <= key.meanText.width(), qPrintable(mean));
        // QRect's right() is the last pixel inside, so a strict comparison means that the two do
        // not share one.
        QVERIFY2(key.meanText.right() < key.hatch.left(), qPrintable(mean));
        QVERIFY(key.hatch.right() < key.wrongText.left());
        QVERIFY2(fm.horizontalAdvance(wrong) <= key.wrongText.width(), qPrintable(wrong));
        // The least width must hold the whole key, or its last text would be cut in a narrow
        // window.
        QVERIFY(chart.minimumSizeHint().width() > key.wrongText.right());
    }

    void arabicMirrorsTheWindowsButNotTheProblem() {
        QCOMPARE(InstallLanguage(QStringLiteral("ar")), QStringLiteral("ar"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        // The digits a pupil types, everywhere, Qt's own widgets included.
        QCOMPARE(ScoreText(154826), QStringLiteral("154,826"));
        QCOMPARE(QLocale().zeroDigit(), QStringLiteral("0"));
        // The digits 0-9 do not come from falling back to another language's locale: it is still
        // Arabic.
        QCOMPARE(QLocale().language(), QLocale::Arabic);
        QCOMPARE(NumberLocale().toString(12), QStringLiteral("12"));
        test::TempDir tmp;
        AppState state{tmp.Dir(), SelectedEntryName(1), 0x3FF, 1};
        for (const Layout layout : {Layout::Wide, Layout::Card}) {
            DisplayWindows windows(state);
            CDrillDlg dlg(state, windows, layout);
            dlg.OnInitDialog();
            QCOMPARE(dlg.layoutDirection(), Qt::RightToLeft);
            for (const char* name : {"problem", "answer"})
                QCOMPARE(dlg.findChild<QWidget*>(QLatin1String(name))->layoutDirection(),
                         Qt::LeftToRight);
            QCOMPARE(dlg.SelectMenu()->actions().at(0)->text(), QStringLiteral("جدول &1"));
        }
        // The progress window's diagrams keep their geometry: the map's counts stay beside its
        // crosses, drawn as in English, and the chart's first date under its first drill.
        test::TempDir term;
        WriteTerm(term);
        const AppState ana{term.Dir(), "MSelected", kAllTables, 1};
        const QImage arabic = MapGrid(ana);
        // A left-to-right language with the same decimal point draws the same grid.
        InstallLanguage(NumberLocale().decimalPoint() == QLatin1String(",") ? QStringLiteral("de")
                                                                            : QStringLiteral("en"));
        QCOMPARE(arabic, MapGrid(ana));
        // Arabic has to be back before the progress window is made, as the directions checked
        // below are those of an Arabic window.
        InstallLanguage(QStringLiteral("ar"));
        ProgressDlg progress(state);
        QVERIFY(test::WaitUntilRead(progress));
        QCOMPARE(progress.layoutDirection(), Qt::RightToLeft);
        QCOMPARE(progress.Map()->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(progress.findChild<QWidget*>(QStringLiteral("drillChart"))->layoutDirection(),
                 Qt::LeftToRight);
    }

    // The progress window's fact histories are made in the window, to be translated: in
    // English they are the core's text, fact for fact, but for each answer's date and time,
    // which are in the language's short forms as every other date of the window is; in German
    // they use German words and numbers.
    void factHistoriesAreTheCoresTextInEnglish() {
        test::TempDir tmp;
        WriteTerm(tmp);
        // A practice round after the term, one answer wrong: its answers are marked.
        const std::string practice = PracticeFolder(tmp.Path("results"));
        std::filesystem::create_directory(practice);
        AnswerRecords round{};
        for (int p = 10; p < 14; ++p)
            round[p].m_dwTime = 1501;
        // Fact 12 is the one answered wrong, after 1501 thousandths, which its history gives as
        // 1.5 s. The round is dated 9 October, after the term, so this answer is the last line of
        // that history.
        round[12].m_nWrong = 7;
        test::WriteAll(practice + "/20261009 090000 M Ana", EncodeResultsLog(round, 1));
        const AppState app{tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        const FactMap* facts = dlg.Data().Facts(0, 1);
        QVERIFY(facts);
        // With MultilineOption ^ matches at the start of each line, not just of the history. The
        // two spaces after the stamp are matched but not captured, so they survive the
        // replacement.
        const QRegularExpression isoStamp(QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d)  "),
                                          QRegularExpression::MultilineOption);
        for (int p = 0; p < kProblemCount; ++p) {
            QString expected =
                QString::fromStdString(FactHistoryText(dlg.Data(), (*facts)[p], p, 1));
            // The search runs over a copy, as expected itself changes in the loop. replace()
            // changes every place where the stamp stands, so a second match of the same stamp
            // finds nothing left to do.
            for (auto m = isoStamp.globalMatch(QString(expected)); m.hasNext();) {
                const QString iso = m.next().captured(1);
                expected.replace(iso, LocalDateTimeText(QDateTime::fromString(
                                          iso, QStringLiteral("yyyy-MM-dd HH:mm"))));
            }
            QCOMPARE(dlg.Map()->CellAt(p).history, expected);
        }
        QVERIFY(dlg.Map()->CellAt(12).history.endsWith(QStringLiteral("1.5 s  wrong  (practice)")));

        InstallLanguage(QStringLiteral("de"));
        ProgressDlg german(app);
        QVERIFY(test::WaitUntilRead(german));
        const QString history = german.Map()->CellAt(12).history;
        QVERIFY2(history.endsWith(QStringLiteral("1,5 s  falsch  (Üben)")), qPrintable(history));
        QVERIFY2(history.contains(QStringLiteral("-mal gefragt, Fehler: ")), qPrintable(history));
        QVERIFY2(history.contains(QRegularExpression(QStringLiteral("Median \\d+,\\d s"))),
                 qPrintable(history));
        // Each answer's date and time in German's short forms, as the title's dates are.
        QVERIFY2(history.contains(QRegularExpression(
                     QStringLiteral("\\n\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d  \\d+,\\d s"))),
                 qPrintable(history));
    }

    void englishIsTheSourceTextAgain() {
        // German goes in first, so that the English texts below show that it was taken out again.
        InstallLanguage(QStringLiteral("de"));
        // For English the result is empty, as no translation is installed, where "de" gives "de".
        QCOMPARE(InstallLanguage(QStringLiteral("en")), QString());
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        // The text comes back with its placeholders unfilled, and their !d! types are what
        // Placeholders compares in the translations.
        QCOMPARE(LoadString(IDS_STATUS_FORMAT), std::string("There are %1!d! problems left.  You "
                                                            "made %2!d! mistakes.\r\nYou have "
                                                            "taken %3!d! seconds."));
        QCOMPARE(FileErrorFormat(11),
                 std::string("A sharing violation occurred while accessing %1."));
        QCOMPARE(ScoreText(1234567), QStringLiteral("1234.567"));
        QCOMPARE(QCoreApplication::translate("pelmora::CDrillDlg", "Next"), QStringLiteral("Next"));
    }
};

QTEST_MAIN(LanguagesTest)
#include "LanguagesTest.moc"
