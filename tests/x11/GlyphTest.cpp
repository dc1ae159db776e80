// Every text of the drill window, its menus and the hall of fame, in every language, drawn on
// the X server with the fonts the windows use there. A character fails when Qt draws it as the
// font's replacement box (glyph 0), when no font Qt resolved for it has it, or when the font
// fontconfig matches for the family Qt chose does not cover it.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <memory>

#include "app/DisplayWindows.h"
#include "drill/CommandLine.h"
#include "drillwindow/DrillDlg.h"
#include "halloffame/TopTen.h"
#include "halloffamewindow/HallOfFameDlg.h"
#include "res/Strings.h"
#include "results/AppState.h"
#include "results/Operations.h"
#include "results/ResultsLog.h"
#include "tests/support/ScreenInk.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiSupport.h"
#include "ui/Languages.h"

using namespace pelmora;

namespace {

// A text as a widget draws it: one line at a time, the mnemonic's '&' not drawn ("&&" is one).
QStringList DrawnLines(QString text) {
    text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
}

// Controls and format characters (the isolates around a name, the joiners of Persian words)
// have no glyph of their own to draw.
bool Drawn(char32_t c) {
    const auto category = QChar::category(c);
    return category != QChar::Other_Control && category != QChar::Other_Format;
}

// Whether the font fontconfig matches for a family covers a character.
bool FontconfigCovers(const QString& family, const QString& style, char32_t c) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    if (!style.isEmpty())
        FcPatternAddString(pattern, FC_STYLE,
                           reinterpret_cast<const FcChar8*>(style.toUtf8().constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    bool covered = false;
    FcChar8* matched = nullptr;
    FcCharSet* charset = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch &&
        QString::fromUtf8(reinterpret_cast<const char*>(matched)) == family &&
        FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch)
        covered = FcCharSetHasChar(charset, c);
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return covered;
}

// Where no font has a character, Qt draws it with an engine of boxes that claims every
// character but is no font file: it has no character map.
bool RealFont(const QRawFont& font) {
    return font.isValid() && !font.fontTable("cmap").isEmpty();
}

QString FamilyOf(const QRawFont& font) {
    return RealFont(font) ? font.familyName() : QStringLiteral("no font");
}

QList<QGlyphRun> Shape(const QString& line, const QFont& font) {
    QTextLayout layout(line, font);
    layout.beginLayout();
    while (true) {
        QTextLine l = layout.createLine();
        if (!l.isValid())
            break;
        l.setLineWidth(1e6);
    }
    layout.endLayout();
    return layout.glyphRuns();
}

// What is missing to draw a text in a font, one description per fault; empty when it draws.
QStringList MissingGlyphs(const QString& text, const QFont& font) {
    QStringList missing;
    for (const QString& line : DrawnLines(text)) {
        for (const QGlyphRun& run : Shape(line, font))
            if (!RealFont(run.rawFont()) || run.glyphIndexes().contains(0))
                missing << QStringLiteral("\"%1\": a replacement box in %2")
                               .arg(line, FamilyOf(run.rawFont()));
        QList<char32_t> seen;
        for (const char32_t c : line.toUcs4()) {
            if (!Drawn(c) || seen.contains(c))
                continue;
            seen << c;
            const QString one = QString::fromUcs4(&c, 1);
            const QString where =
                QStringLiteral("U+%1 in \"%2\"").arg(uint(c), 4, 16, QLatin1Char('0')).arg(line);
            bool resolved = false;
            for (const QGlyphRun& run : Shape(one, font)) {
                const QRawFont raw = run.rawFont();
                if (!RealFont(raw) || run.glyphIndexes().contains(0) || !raw.supportsCharacter(c))
                    continue;
                resolved = true;
                if (!FontconfigCovers(raw.familyName(), raw.styleName(), c))
                    missing << where + QStringLiteral(": fontconfig's %1 does not cover it")
                                           .arg(raw.familyName());
            }
            if (!resolved)
                missing << where + QStringLiteral(": no font Qt resolved has it");
        }
    }
    return missing;
}

struct Shown {
    QString text;
    QFont font;
};

// The texts a window shows, each in the font it is drawn in: labels, buttons, list items.
void Collect(QWidget& window, std::vector<Shown>& shown) {
    if (!window.windowTitle().isEmpty())
        shown.push_back({window.windowTitle(), QApplication::font()});
    for (auto* label : window.findChildren<QLabel*>())
        shown.push_back({label->text(), label->font()});
    for (auto* button : window.findChildren<QPushButton*>())
        shown.push_back({button->text(), button->font()});
    for (auto* list : window.findChildren<QListWidget*>())
        for (int i = 0; i < list->count(); ++i)
            shown.push_back({list->item(i)->text(), list->font()});
}

// The menu bar's titles and every item of its menus with its shortcut as Qt's translation
// names it, each menu drawn on the screen.
void CollectMenus(QMenuBar* bar, std::vector<Shown>& shown) {
    for (QAction* title : bar->actions()) {
        shown.push_back({title->text(), bar->font()});
        QMenu* menu = title->menu();
        if (!menu)
            continue;
        emit menu->aboutToShow();
        menu->popup(bar->mapToGlobal(bar->actionGeometry(title).bottomLeft()));
        if (!QTest::qWaitForWindowExposed(menu))
            qWarning("menu %s not exposed", qPrintable(title->text()));
        QVERIFY(!menu->grab().isNull());
        for (QAction* item : menu->actions())
            if (!item->isSeparator())
                shown.push_back({item->text() + QLatin1Char(' ') +
                                     item->shortcut().toString(QKeySequence::NativeText),
                                 menu->font()});
        menu->hide();
    }
}

// Every translated text of the windows' contexts, as the translation gives it: the status
// lines, messages and headings a drill shows only at times.
QStringList TranslatedTexts(const QString& language) {
    static const QStringList contexts = {QStringLiteral("Strings"), QStringLiteral("Operations"),
                                         QStringLiteral("pelmora::CDrillDlg"),
                                         QStringLiteral("pelmora::CHallOfFameDlg")};
    QFile file(QStringLiteral(PELMORA_TRANSLATIONS_DIR "/pelmora_") + language +
               QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader xml(&file);
    QString context;
    bool wanted = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
            wanted = contexts.contains(context);
        } else if (wanted && xml.name() == QLatin1String("translation")) {
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (wanted && xml.name() == QLatin1String("numerusform")) {
            texts << xml.readElementText();
        }
    }
    return texts;
}

QStringList Languages() {
    QStringList languages = AvailableTranslations();
    languages.sort();
    languages.prepend(QStringLiteral("en"));
    return languages;
}

// Run under a fontconfig that sees no Noto fonts (DejaVu and Liberation only), the test
// instead shows that these scripts then go missing, as they would without the package's
// recommended fonts.
bool WithoutNoto() {
    return qEnvironmentVariableIsSet("PELMORA_GLYPHS_WITHOUT_NOTO");
}
const QStringList kNeedNoto = {"bn", "hi", "ja", "ko", "zh_CN"};

} // namespace

class GlyphTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(FcInit()); }
    void cleanup() { InstallLanguage(QStringLiteral("en")); }

    // The check itself: a character no installed font covers is found, in each way of
    // drawing it, and an ordinary text passes.
    void aCharacterNoFontHasIsFound_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("drawable");
        QTest::newRow("English") << "Pelmora: 7 x 8 = 56" << true;
        QTest::newRow("a name isolated") << QString(QChar(0x2068)) + "Anna" + QChar(0x2069) << true;
        QTest::newRow("an unassigned code point") << QString("7 x 8 ") + QChar(0x0378) << false;
        QTest::newRow("private use, plane 15")
            << QString("Table ") + QString::fromUcs4(U"\U000F0001") << false;
    }
    void aCharacterNoFontHasIsFound() {
        QFETCH(QString, text);
        QFETCH(bool, drawable);
        const QStringList missing = MissingGlyphs(text, QApplication::font());
        QVERIFY2(missing.isEmpty() == drawable, qPrintable(missing.join(QLatin1Char('\n'))));
    }

    void everyTextOfTheDrillWindowAndTheHallOfFameHasItsGlyphs_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : Languages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyTextOfTheDrillWindowAndTheHallOfFameHasItsGlyphs() {
        QFETCH(QString, language);
        QCOMPARE(InstallLanguage(language), language == QLatin1String("en") ? QString() : language);
        test::TempDir tmp;
        std::filesystem::create_directory(tmp.Path("results"));
        AppState state{tmp.Dir(), SelectedEntryName(1), kAllTables, 1};
        UpdateTopTen(ResultsFolder(tmp.Dir()), 'M', kAllTables, "Anna", 95042);

        std::vector<Shown> shown;
        for (const Layout layout : {Layout::Wide, Layout::Card}) {
            DisplayWindows windows(state);
            CDrillDlg dlg(state, windows, layout);
            dlg.OnInitDialog();
            test::ShowActive(dlg);
            QVERIFY(!dlg.grab().isNull());
            Collect(dlg, shown);
            CollectMenus(dlg.findChild<QMenuBar*>(), shown);
            const QFont status = dlg.findChild<QLabel*>(QStringLiteral("status"))->font();
            for (const QString& text : TranslatedTexts(language))
                shown.push_back({text, status});
        }
        test::DialogDriver driver([&](QDialog& dialog) {
            QVERIFY(!dialog.grab().isNull());
            Collect(dialog, shown);
        });
        CHallOfFameDlg hall(state, "Paula", 96500);
        hall.DoModal();
        QCOMPARE(driver.opened, 1);
        QVERIFY(shown.size() > 40);

        QStringList missing;
        for (const Shown& s : shown)
            missing << MissingGlyphs(s.text, s.font);
        missing.removeDuplicates();
        if (WithoutNoto() && kNeedNoto.contains(language)) {
            QVERIFY2(!missing.isEmpty(), "drawn without Noto, yet nothing is missing");
            return;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.mid(0, 20).join(QLatin1Char('\n'))));
    }

    // The final status's three lines whole in every language and layout, as the display shows
    // them: a blank row below the last line's ink, and the status line inside the window,
    // though a script's fallback font stands taller than the window's own.
    void theFinalStatusIsWholeInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("layout");
        for (const QString& language : Languages())
            for (const Layout layout : {Layout::Wide, Layout::Card})
                QTest::newRow(
                    qPrintable(language + (layout == Layout::Wide ? QLatin1String(" wide")
                                                                  : QLatin1String(" card"))))
                    << language << int(layout);
    }
    void theFinalStatusIsWholeInEveryLanguage() {
        QFETCH(QString, language);
        QFETCH(int, layout);
        if (WithoutNoto())
            QSKIP("drawn with the package's fonts only");
        InstallLanguage(language);
        test::TempDir tmp;
        std::filesystem::create_directory(tmp.Path("results"));
        AppState state{tmp.Dir(), SelectedEntryName(1), 1, 1}; // the 1s table: ten problems
        DisplayWindows windows(state);
        CDrillDlg dlg(state, windows, Layout(layout));
        dlg.OnInitDialog();
        test::ShowActive(dlg);
        test::DialogDriver driver;
        auto* answer = dlg.findChild<QLineEdit*>(QStringLiteral("answer"));
        auto* status = dlg.findChild<QLabel*>(QStringLiteral("status"));
        QTest::keyClicks(answer, QStringLiteral("Anna"));
        QTest::keyClick(answer, Qt::Key_Return);
        for (int k = 0; k < 10; ++k) {
            QTest::keyClicks(answer, QStringLiteral("1000"));
            QTest::keyClick(answer, Qt::Key_Return);
        }
        QCOMPARE(driver.opened, 1);
        QVERIFY(status->text().endsWith(QString::fromStdString(LoadString(IDS_PLAY_AGAIN))
                                            .replace(QLatin1String("\r\n"), QLatin1String("\n"))));
        QImage own(status->size(), QImage::Format_RGB32);
        own.fill(status->palette().color(QPalette::Window));
        status->render(&own, {}, {}, QWidget::DrawChildren);
        QTRY_VERIFY_WITH_TIMEOUT(ink::Grab(status) == own, 2000);
        const ink::Ink ink = ink::FindInk(own);
        QVERIFY2(ink.bounds.bottom() < status->height() - 1,
                 qPrintable(QStringLiteral("status ink %1 rows down in %2")
                                .arg(ink.bounds.bottom() + 1)
                                .arg(status->height())));
        QVERIFY2(status->heightForWidth(status->width()) <= status->height(),
                 qPrintable(QStringLiteral("%1 rows needed, %2 given")
                                .arg(status->heightForWidth(status->width()))
                                .arg(status->height())));
        QVERIFY(status->geometry().bottom() < status->parentWidget()->height());
    }
};

QTEST_MAIN(GlyphTest)
#include "GlyphTest.moc"
