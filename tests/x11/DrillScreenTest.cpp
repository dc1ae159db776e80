// What the pupil sees, read back from the display: every problem of every operation in both
// layouts, the typed answers and the typed name, as pixels. Run on an X server (the xcb
// platform under Xvfb) and on the offscreen platform, with the system's fonts and again with
// each font that may stand in for Arial: PELMORA_TEST_ARIAL then names the font the run is for
// ("Liberation Sans 2", a prefix of ink::FontName), and a run that got another font fails.
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "app/DisplayWindows.h"
#include "drill/CommandLine.h"
#include "drillwindow/DrillDlg.h"
#include "drillwindow/ProblemLabel.h"
#include "platform/Numerals.h"
#include "tests/support/ScreenInk.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiSupport.h"
#include "ui/Fonts.h"

using namespace pelmora;

namespace {

// Always the first pending problem: the drill then shows problem 0, then 99, 98 ... 1.
class FirstPending final : public IRandom {
public:
    uint32_t Below(uint32_t) override { return 0; }
};

} // namespace

class DrillScreenTest : public QObject {
    Q_OBJECT

    struct Window {
        Window(int32_t op, Layout layout, Numerals numerals = Numerals::Western)
            : state{tmp.Dir(), SelectedEntryName(op), kAllTables, op}, windows(state),
              dlg((state.m_numerals = numerals, state), windows, layout, &clock, &random) {
            dlg.OnInitDialog();
            test::ShowActive(dlg);
        }
        ProblemLabel* Area(const char* name) {
            return dlg.findChild<ProblemLabel*>(QLatin1String(name));
        }
        QLineEdit* Answer() { return dlg.findChild<QLineEdit*>(QStringLiteral("answer")); }
        QLabel* Status() { return dlg.findChild<QLabel*>(QStringLiteral("status")); }
        // What is wrong with the answer box's ink for text, or nothing.
        QString AnswerInk(const QString& text) {
            return ink::CheckText(ink::Grab(Answer()), text, Answer()->font());
        }

        test::TempDir tmp;
        FakeClock clock{1000};
        FirstPending random;
        AppState state;
        DisplayWindows windows;
        CDrillDlg dlg;
    };

    static void AddLayoutRows(bool withNumerals) {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("layout");
        if (!withNumerals) {
            const char* names[] = {"addition", "multiplication", "subtraction", "division"};
            for (int op = 0; op < 4; ++op) {
                QTest::addRow("wide %s", names[op]) << op << int(Layout::Wide);
                QTest::addRow("card %s", names[op]) << op << int(Layout::Card);
            }
            return;
        }
        QTest::addColumn<int>("numerals");
        const char* names[] = {"addition", "multiplication", "subtraction", "division"};
        for (int op = 0; op < 4; ++op) {
            QTest::addRow("wide %s", names[op]) << op << int(Layout::Wide) << 0;
            QTest::addRow("card %s", names[op]) << op << int(Layout::Card) << 0;
        }
        // In the other numerals, the widest problems of each layout among them.
        QTest::newRow("wide division, arabic-indic")
            << 3 << int(Layout::Wide) << int(Numerals::ArabicIndic);
        QTest::newRow("card multiplication, arabic-indic")
            << 1 << int(Layout::Card) << int(Numerals::ArabicIndic);
        QTest::newRow("wide subtraction, persian")
            << 2 << int(Layout::Wide) << int(Numerals::Persian);
        QTest::newRow("card division, persian") << 3 << int(Layout::Card) << int(Numerals::Persian);
    }

    // A problem's text is drawn without kerning, so it is measured without kerning.
    static QFont Unkerned(QFont font) {
        font.setKerning(false);
        return font;
    }

    // The area's text as drawn: whole and inside, at the full size unless it would not fit.
    static QString CheckArea(ProblemLabel* area) {
        const QString text = area->text();
        const QFont drawn = Unkerned(area->DrawnFont());
        const QFont full = Unkerned(area->font());
        const int width = area->width();
        if (QFontMetricsF(drawn).horizontalAdvance(text) > width)
            return text + QStringLiteral(": drawn wider than its area");
        if (drawn.pixelSize() != full.pixelSize() &&
            QFontMetricsF(full).horizontalAdvance(text) <= width)
            return text + QStringLiteral(": drawn smaller though it fits");
        if (drawn.pixelSize() < full.pixelSize() * 3 / 4)
            return text + QStringLiteral(": drawn at less than three quarters of its size");
        if (const QString missing = ink::MissingGlyphs(text, drawn); !missing.isEmpty())
            return text + QStringLiteral(": no glyph for \"%1\"").arg(missing);
        return ink::CheckText(ink::Grab(area), text, drawn);
    }

private slots:
    void initTestCase() {
        const QString arial = ink::FontName(ArialWithCellHeight(96));
        qInfo("Arial is %s here", qPrintable(arial));
        const QString expected = qEnvironmentVariable("PELMORA_TEST_ARIAL");
        QVERIFY2(expected.isEmpty() || arial.startsWith(expected),
                 qPrintable(QStringLiteral("this run is for %1, but Arial is %2: is the font "
                                           "installed and FONTCONFIG_FILE right?")
                                .arg(expected, arial)));
    }

    void everyProblemAndAnswerIsPaintedWhole_data() { AddLayoutRows(true); }
    void everyProblemAndAnswerIsPaintedWhole() {
        QFETCH(int, operation);
        QFETCH(int, layout);
        QFETCH(int, numerals);
        test::MessageRecorder messages;
        test::DialogDriver driver; // the hall of fame at the end
        Window w(operation, Layout(layout), Numerals(numerals));
        QTest::keyClicks(w.Answer(), QStringLiteral("Anna"));
        QTest::keyClick(w.Answer(), Qt::Key_Return);
        for (int k = 0; k < 100; ++k) {
            // Grabbed at once: the problem must be on the display when its time starts.
            const QString problem = CheckArea(w.Area("problem"));
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            if (Layout(layout) == Layout::Card) {
                const QString op = CheckArea(w.Area("operator"));
                QVERIFY2(op.isEmpty(), qPrintable(op));
            }
            const QString answer = QString::number(w.dlg.Logic().m_nExpected);
            QTest::keyClicks(w.Answer(), answer);
            QCOMPARE(w.Answer()->text(), answer);
            QString typed;
            QTRY_VERIFY2_WITH_TIMEOUT((typed = w.AnswerInk(answer)).isEmpty(), qPrintable(typed),
                                      1000);
            w.clock.Advance(900);
            QTest::keyClick(w.Answer(), Qt::Key_Return);
        }
        QCOMPARE(driver.opened, 1);
        QCOMPARE(w.dlg.Logic().m_nWrongCount, 0);
        QVERIFY(messages.messages.empty());

        // The final status's three lines, whole: a blank row below the descenders of "play".
        QVERIFY(w.Status()->text().endsWith(QStringLiteral("\nPress ESC to play again.")));
        // Once the hall of fame is gone from the display, the display shows what the status
        // line paints.
        QImage own(w.Status()->size(), QImage::Format_RGB32);
        own.fill(w.Status()->palette().color(QPalette::Window));
        w.Status()->render(&own, {}, {}, QWidget::DrawChildren);
        QTRY_VERIFY_WITH_TIMEOUT(ink::Grab(w.Status()) == own, 2000);
        const ink::Ink status = ink::FindInk(own);
        QVERIFY2(status.bounds.bottom() < w.Status()->height() - 1,
                 qPrintable(QStringLiteral("status ink %1 rows down in %2")
                                .arg(status.bounds.bottom() + 1)
                                .arg(w.Status()->height())));
    }

    void widestAnswersFitTheBox_data() { AddLayoutRows(false); }
    void widestAnswersFitTheBox() {
        QFETCH(int, operation);
        QFETCH(int, layout);
        test::MessageRecorder messages;
        Window w(operation, Layout(layout));
        QTest::keyClicks(w.Answer(), QStringLiteral("Anna"));
        QTest::keyClick(w.Answer(), Qt::Key_Return);
        for (const QString& answer :
             {QStringLiteral("-1000"), QStringLiteral("1000"), QStringLiteral("100")}) {
            w.Answer()->clear();
            QTest::keyClicks(w.Answer(), answer);
            QCOMPARE(w.Answer()->text(), answer);
            QString typed;
            QTRY_VERIFY2_WITH_TIMEOUT((typed = w.AnswerInk(answer)).isEmpty(), qPrintable(typed),
                                      1000);
        }
    }

    // The right answer after a wrong one, as the display shows it: the whole fact, whole and
    // at its size, under its heading, on the pale card that covers the answer box; after Enter
    // the card is gone from the display and the next problem is painted whole.
    void correctionIsPaintedAndGoesAway_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("numerals");
        QTest::newRow("wide multiplication") << int(kMultiplication) << int(Layout::Wide) << 0;
        QTest::newRow("card multiplication") << int(kMultiplication) << int(Layout::Card) << 0;
        QTest::newRow("wide division") << 3 << int(Layout::Wide) << 0;
        QTest::newRow("card division") << 3 << int(Layout::Card) << 0;
        QTest::newRow("wide multiplication, arabic-indic")
            << int(kMultiplication) << int(Layout::Wide) << int(Numerals::ArabicIndic);
        QTest::newRow("card division, persian") << 3 << int(Layout::Card) << int(Numerals::Persian);
    }
    void correctionIsPaintedAndGoesAway() {
        QFETCH(int, operation);
        QFETCH(int, layout);
        QFETCH(int, numerals);
        test::MessageRecorder messages;
        Window w(operation, Layout(layout), Numerals(numerals));
        w.state.m_showCorrection = true;
        QTest::keyClicks(w.Answer(), QStringLiteral("Anna"));
        QTest::keyClick(w.Answer(), Qt::Key_Return);
        // The first problem is 0 and the second 99: 10 x 10 = 100 is the widest fact.
        QTest::keyClicks(w.Answer(), QString::number(w.dlg.Logic().m_nExpected));
        QTest::keyClick(w.Answer(), Qt::Key_Return);
        QCOMPARE(w.dlg.Logic().m_nCurrent, 99);
        QTest::keyClicks(w.Answer(), QStringLiteral("7"));
        QTest::keyClick(w.Answer(), Qt::Key_Return);
        const QString fact = QString::fromStdString(
            InNumerals(FactText(DescribeProblem(99, operation)), Numerals(numerals)));
        QLabel* label = w.dlg.CorrectionFact();
        QCOMPARE(QString(label->text()).remove(QChar(0x202D)).remove(QChar(0x202C)), fact);
        QCOMPARE(ink::MissingGlyphs(fact, label->font()), QString());
        QString painted;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (painted = ink::CheckText(ink::Grab(label), fact, label->font())).isEmpty(),
            qPrintable(painted), 1000);
        // In the name font, smaller only where it would not fit: three quarters of it at least.
        const int full = ArialWithCellHeight(48).pixelSize();
        QVERIFY2(label->font().pixelSize() * 4 >= full * 3 && label->font().pixelSize() <= full,
                 qPrintable(QString::number(label->font().pixelSize())));
        auto* heading = w.dlg.findChild<QLabel*>(QStringLiteral("correctionHeading"));
        QVERIFY(ink::FindInk(ink::Grab(heading)).pixels > 0);
        QCOMPARE(ink::CheckText(ink::Grab(heading), heading->text(), heading->font()), QString());
        // The card is what the answer box's place shows: nothing of the box's own ground, so
        // nothing of the wrong answer in it either.
        const auto pixelsOf = [](const QImage& shot, const QColor& colour) {
            int n = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    n += QColor(shot.pixel(x, y)) == colour;
            return n;
        };
        const QColor card(0xFF, 0xF3, 0xC4);
        const QColor ground = w.Answer()->palette().color(QPalette::Base);
        const QImage box = ink::Grab(w.Answer());
        QCOMPARE(pixelsOf(box, ground), 0);
        QVERIFY2(pixelsOf(box, card) * 2 >= box.width() * box.height(),
                 qPrintable(QString::number(pixelsOf(box, card))));
        QTest::keyClick(w.Answer(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(pixelsOf(ink::Grab(w.Answer()), card), 0, 1000);
        QCOMPARE(w.dlg.Logic().m_nCurrent, 98);
        QString problem;
        QTRY_VERIFY2_WITH_TIMEOUT((problem = CheckArea(w.Area("problem"))).isEmpty(),
                                  qPrintable(problem), 1000);
        QVERIFY(messages.messages.empty());
    }

    // A text just too wide for its area is drawn at the largest size that fits, whole; its width
    // is taken without kerning, as it is drawn: in a font that kerns "11", measured with kerning
    // it would seem to fit at full size and be drawn wider than its area.
    void aTextTooWideIsDrawnAtTheLargestSizeThatFits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        const QFont full = Unkerned(ArialWithCellHeight(96));
        for (const char* text : {"11", "11 - 10=", "100 ÷ 10=", "١٠٠ ÷ ١٠=", "۱۰۰ x ۱۰="}) {
            const QString shown = QString::fromUtf8(text);
            const int fits = int(std::ceil(QFontMetricsF(full).horizontalAdvance(shown)));
            QTest::addRow("%s, as wide as the area", text) << shown << fits;
            QTest::addRow("%s, a pixel too wide", text) << shown << fits - 1;
            QTest::addRow("%s, a tenth too wide", text) << shown << fits * 10 / 11;
        }
    }
    // Tab to Next, then Restart: a ring in the highlight colour shows on the button that has the
    // focus, on neither before, and leaves the one the focus left.
    void focusIsSeenOnTheButtonsWhenTabbedTo_data() {
        QTest::addColumn<int>("layout");
        QTest::newRow("wide") << int(Layout::Wide);
        QTest::newRow("card") << int(Layout::Card);
    }
    void focusIsSeenOnTheButtonsWhenTabbedTo() {
        QFETCH(int, layout);
        Window w(1, Layout(layout));
        auto* next = w.dlg.findChild<QPushButton*>(QStringLiteral("next"));
        auto* restart = w.dlg.findChild<QPushButton*>(QStringLiteral("restart"));
        const QRgb ring = next->palette().color(QPalette::Highlight).rgb();
        // The ring's top edge: a line of the highlight colour across most of the button, just
        // inside its own frame.
        const auto ringed = [ring](QPushButton* button) {
            const QImage image = ink::Grab(button);
            int inRow = 0;
            for (int x = 0; x < image.width(); ++x)
                inRow += image.pixel(x, 3) == ring || image.pixel(x, 4) == ring;
            return inRow > image.width() / 2;
        };
        QTRY_VERIFY(!ringed(next) && !ringed(restart));
        QTest::keyClick(w.Answer(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(next));
        QTRY_VERIFY_WITH_TIMEOUT(ringed(next), 1000);
        QVERIFY(!ringed(restart));
        QTest::keyClick(next, Qt::Key_Tab);
        QTRY_VERIFY_WITH_TIMEOUT(ringed(restart) && !ringed(next), 1000);
    }

    void aTextTooWideIsDrawnAtTheLargestSizeThatFits() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QWidget window;
        window.setPalette(QPalette(Qt::black, Qt::white));
        auto* area = new ProblemLabel(&window);
        area->setFont(ArialWithCellHeight(96));
        area->setGeometry(10, 10, width, QFontMetrics(area->font()).height());
        window.resize(width + 20, area->height() + 20);
        test::ShowActive(window);
        area->ShowText(text);
        QTRY_VERIFY2_WITH_TIMEOUT(CheckArea(area).isEmpty(), qPrintable(CheckArea(area)), 1000);
        const QFont full = Unkerned(area->font());
        const QFont drawn = Unkerned(area->DrawnFont());
        if (QFontMetricsF(full).horizontalAdvance(text) <= width)
            return; // drawn at full size, which CheckArea has seen
        QVERIFY(drawn.pixelSize() < full.pixelSize());
        QFont larger = drawn;
        larger.setPixelSize(drawn.pixelSize() + 1);
        QVERIFY2(QFontMetricsF(larger).horizontalAdvance(text) > width,
                 qPrintable(QStringLiteral("drawn at %1 px, though %2 px fits")
                                .arg(drawn.pixelSize())
                                .arg(larger.pixelSize())));
    }

    // Each digit of the numerals has a glyph of its own at the problem's size, in the font Qt
    // takes for it: ten shapes that differ, none the replacement box.
    void numeralsAreDrawnInGlyphsOfTheirOwn_data() {
        QTest::addColumn<int>("numerals");
        QTest::newRow("arabic-indic") << int(Numerals::ArabicIndic);
        QTest::newRow("persian") << int(Numerals::Persian);
    }
    void numeralsAreDrawnInGlyphsOfTheirOwn() {
        QFETCH(int, numerals);
        QWidget window;
        window.setPalette(QPalette(Qt::black, Qt::white));
        auto* area = new ProblemLabel(&window);
        area->setFont(ArialWithCellHeight(96));
        area->setGeometry(10, 10, 200, QFontMetrics(area->font()).height());
        window.resize(220, area->height() + 20);
        test::ShowActive(window);
        std::vector<QImage> shapes;
        for (char digit = '0'; digit <= '9'; ++digit) {
            const QString shown =
                QString::fromStdString(InNumerals(std::string(1, digit), Numerals(numerals)));
            QCOMPARE(ink::MissingGlyphs(shown, area->DrawnFont()), QString());
            area->ShowText(shown);
            area->repaint(); // on the display before it is read back
            QTRY_VERIFY2_WITH_TIMEOUT(CheckArea(area).isEmpty(), qPrintable(CheckArea(area)), 1000);
            const ink::Ink ink = ink::FindInk(ink::Grab(area));
            shapes.push_back(ink::Grab(area).copy(ink.bounds));
        }
        for (size_t a = 0; a < shapes.size(); ++a)
            for (size_t b = a + 1; b < shapes.size(); ++b)
                QVERIFY2(shapes[a] != shapes[b],
                         qPrintable(QStringLiteral("digits %1 and %2 look alike").arg(a).arg(b)));
    }

    void nameIsTypedAtFortyEightPixels_data() {
        QTest::addColumn<int>("layout");
        QTest::newRow("wide") << int(Layout::Wide);
        QTest::newRow("card") << int(Layout::Card);
    }
    void nameIsTypedAtFortyEightPixels() {
        QFETCH(int, layout);
        Window w(kMultiplication, Layout(layout));
        QCOMPARE(QFontMetrics(w.Answer()->font()).height(), 48);
        QTest::keyClicks(w.Answer(), QStringLiteral("Anna"));
        QString typed;
        QTRY_VERIFY2_WITH_TIMEOUT((typed = w.AnswerInk(QStringLiteral("Anna"))).isEmpty(),
                                  qPrintable(typed), 1000);
        // The prompt itself is in the window's font, on the status line.
        QVERIFY(ink::FindInk(ink::Grab(w.Status())).pixels > 0);
    }
};

QTEST_MAIN(DrillScreenTest)
#include "DrillScreenTest.moc"
