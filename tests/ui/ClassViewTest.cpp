#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <filesystem>

#include "progress/PaceScale.h"
#include "progress/ProgressDlg.h"
#include "results/ResultsLog.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiSupport.h"
#include "ui/Languages.h"

using namespace pelmora;

namespace {

// The class of tests/core/ClassSummaryTest.cpp, whose figures are worked by hand there: Anna
// drills tables 2 and 3 three times (table 2 fast, median 1.0 s, table 3 slow, 3.0 s, against
// her own median of 2.0 s; one wrong answer in each), Ben table 1 once (1.5 s, his median; two
// wrong). Carl only added.
AnswerRecords AnnaDrill(uint32_t table2, uint32_t table3, int32_t wrongAt, uint32_t wrongMs) {
    AnswerRecords r{};
    for (int32_t p = 10; p < 30; ++p)
        r[p].m_dwTime = (p < 20 ? table2 : table3) + 1;
    if (wrongAt >= 0) {
        r[wrongAt].m_dwTime = wrongMs + 1;
        r[wrongAt].m_nWrong = 13;
    }
    return r;
}

struct Folder {
    Folder() {
        std::filesystem::create_directory(tmp.Path("results"));
        Write("20261201 090000 M Anna", AnnaDrill(2000, 3000, 23, 6000), 1);
        Write("20261208 090000 M Anna", AnnaDrill(1000, 3000, -1, 0), 1);
        Write("20261215 090000 M Anna", AnnaDrill(1000, 2000, 14, 4000), 1);
        AnswerRecords ben{};
        for (int32_t p = 0; p < 10; ++p)
            ben[p].m_dwTime = (p < 5 ? 1000 : 2000) + 1;
        ben[0].m_dwTime = 5001;
        ben[0].m_nWrong = 2;
        ben[9].m_nWrong = 11;
        Write("20261210 100000 M Ben", ben, 1);
        AnswerRecords sums{};
        sums[37].m_dwTime = 3001;
        Write("20261211 100000 A Carl", sums, 0);
    }
    void Write(const std::string& name, const AnswerRecords& r, int32_t operation) {
        test::WriteAll(tmp.Path("results/" + name), EncodeResultsLog(r, operation));
    }
    test::TempDir tmp;
};

QModelIndex Cell(QTableView* table, int row, int column) {
    return table->model()->index(row, column);
}

QString CellText(QTableView* table, int row, int column) {
    return Cell(table, row, column).data(ClassModel::kShownTextRole).toString();
}

QColor Background(QTableView* table, int row, int column) {
    return Cell(table, row, column).data(Qt::BackgroundRole).value<QBrush>().color();
}

// What Orca says of a cell reached by itself (Left, Right): its name, then its description.
QString Heard(QAccessibleInterface* cell) {
    QStringList said;
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description})
        if (const QString text = cell->text(t); !text.isEmpty() && !said.contains(text))
            said << text;
    return said.join(QLatin1Char(' '));
}

QAccessibleTableInterface* AccessibleTable(QTableView* table) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(table);
    return iface ? iface->tableInterface() : nullptr;
}

QString Spoken(QTableView* table, int row, int column) {
    return Heard(AccessibleTable(table)->cellAt(row, column));
}

// What Orca reads when Down or Up lands on a row: the name of every cell of it, in order.
QStringList RowHeard(QTableView* table, int row) {
    QAccessibleTableInterface* access = AccessibleTable(table);
    QStringList said;
    for (int column = 0; column < access->columnCount(); ++column)
        if (const QString name = access->cellAt(row, column)->text(QAccessible::Name);
            !name.isEmpty())
            said << name;
    return said;
}

// Shows the class with the keyboard: the View choice, then the second entry.
void ShowClass(ProgressDlg& dlg) {
    QTest::keyClick(&dlg, Qt::Key_V, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.ViewBox()));
    QTest::keyClick(dlg.ViewBox(), Qt::Key_Down);
    QTRY_VERIFY(dlg.Class()->isVisible());
}

// The progress window over the fixture folder, shown on its class view.
struct ClassShown {
    ClassShown() : app{f.tmp.Dir(), "MSelected", kAllTables, 1}, dlg(app) {
        test::WaitUntilRead(dlg);
        test::ShowActive(dlg);
        ShowClass(dlg);
    }
    Folder f;
    const AppState app;
    ProgressDlg dlg;
};

// Runs a poppler tool; empty when it is missing or fails.
QByteArray Poppler(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
           std::abs(a.blue() - b.blue()) < 12;
}

// The box around the pixels of a colour in an image; empty when there are none.
QRect Where(const QImage& image, const QColor& colour) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Near(image.pixelColor(x, y), colour))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The tests' settings are their own, with no school title unless a test writes one: set before
// the application starts, since the settings keep the folder they first find.
test::TempDir& Config() {
    static test::TempDir config;
    return config;
}
const bool kOwnSettings = [] {
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(Config().Path("")));
    return true;
}();

} // namespace

class ClassViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        m_havePoppler = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
                        !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() &&
                        !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
    }

    void everyPupilsFiguresWithColoursAndMarks() {
        ClassShown shown;
        ProgressDlg& dlg = shown.dlg;
        QVERIFY(!dlg.Map()->isVisible());
        QTableView* table = dlg.Class()->Table();
        QCOMPARE(table->model()->rowCount(), 2); // Carl only added
        const struct {
            int row, column;
            const char* text;
        } cells[] = {
            {0, kColumnName, "Anna (not seen)"}, // counted from today, long after December
            {0, kColumnDrills, "3"},
            {0, kColumnLast, "2026-12-15"},
            {0, kColumnMean, "1.7"},
            {0, kColumnTrend, "faster"},
            {0, kColumnWrong, "3.3%"},
            {0, kColumnTable, "·"},
            // Each table's fluent facts on a line under its figures.
            {0, kColumnTable + 1, "1.0 ✗1\n✓9"},
            {0, kColumnTable + 2, "3.0 ✗1\n✓9"},
            {1, kColumnTrend, "-"},
            {1, kColumnWrong, "20.0%"},
            {1, kColumnTable, "1.5 ✗2"},
            // Fluent: Anna's tables 2 and 3 but the fact missed in each; Ben's single answers
            // are too few.
            {0, kColumnFluent, "18"},
            {1, kColumnFluent, "0"},
        };
        dlg.Class()->SetToday(QDate(2027, 6, 1));
        for (const auto& c : cells)
            QCOMPARE(CellText(table, c.row, c.column), QString::fromUtf8(c.text));
        // The fact map's scale against each pupil's own median: Anna's table 2 at the green
        // end, table 3 at the red end, Ben's table 1 at his median, not asked grey.
        QCOMPARE(Background(table, 0, kColumnTable + 1), PaceColour(0.5));
        QCOMPARE(Background(table, 0, kColumnTable + 2), PaceColour(1.5));
        QCOMPARE(Background(table, 1, kColumnTable), PaceColour(1.0));
        QCOMPARE(Background(table, 0, kColumnTable), kNotAskedColour);
        // What a screen reader says of a cell.
        QCOMPARE(Spoken(table, 0, kColumnTable + 2),
                 QStringLiteral("Anna, table 3: median 3.0 seconds, 1 of 30 answers wrong, 9 of 10 "
                                "facts fluent"));
        QCOMPARE(Spoken(table, 1, kColumnWrong), QStringLiteral("2 of 10 answers wrong"));
        QCOMPARE(Spoken(table, 0, kColumnFluent), QStringLiteral("18 of 100 facts fluent"));
        QCOMPARE(Spoken(table, 1, kColumnTable), QStringLiteral("Ben, table 1: median 1.5 seconds, "
                                                                "2 of 10 answers wrong"));
        QCOMPARE(table->model()->headerData(kColumnFluent, Qt::Horizontal).toString(),
                 QStringLiteral("Fluent"));
        QVERIFY(table->model()
                    ->headerData(kColumnFluent, Qt::Horizontal, Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("within 3.0 seconds")));
        // Addition's class is Carl alone.
        dlg.OperationBox()->setCurrentIndex(dlg.OperationBox()->findData(0));
        QCOMPARE(table->model()->rowCount(), 1);
        QCOMPARE(CellText(table, 0, kColumnName).left(4), QStringLiteral("Carl"));
    }

    // Practice rounds are no drills: Anna's round after her last drill changes neither her drills,
    // nor her last drill, pace or trend, while its answers count for her tables; Pia, who has
    // only practised, has a row with her fluent facts and no drill figures, sorted after those
    // who have them and never marked as not seen.
    void practiceIsNoDrillInTheClass() {
        Folder f;
        const std::string practice = PracticeFolder(f.tmp.Path("results"));
        std::filesystem::create_directory(practice);
        AnswerRecords anna{};
        for (int32_t p = 20; p < 30; ++p)
            anna[p].m_dwTime = 9001; // table 3 slow
        test::WriteAll(practice + "/20261218 090000 M Anna", EncodeResultsLog(anna, 1));
        for (const char* time : {"090000", "091000", "092000"}) {
            AnswerRecords pia{};
            for (int32_t p = 0; p < 3; ++p)
                pia[p].m_dwTime = 1001;
            test::WriteAll(practice + "/20261218 " + time + " M Pia", EncodeResultsLog(pia, 1));
        }
        const AppState app{f.tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        dlg.ViewBox()->setCurrentIndex(1);
        dlg.Class()->SetToday(QDate(2027, 6, 1)); // long after everyone's last drill
        QTableView* table = dlg.Class()->Table();
        QCOMPARE(table->model()->rowCount(), 3);
        const struct {
            int row, column;
            const char* text;
        } cells[] = {
            {0, kColumnDrills, "3"},
            {0, kColumnLast, "2026-12-15"},
            {0, kColumnMean, "1.7"},
            {0, kColumnTrend, "faster"},
            {0, kColumnTable + 2, "3.0 ✗1"},
            // The round made table 3 slow again: its last three right answers are not all within
            // the bar.
            {0, kColumnFluent, "9"},
            {2, kColumnName, "Pia"},
            {2, kColumnDrills, "0"},
            {2, kColumnLast, "-"},
            {2, kColumnMean, "-"},
            {2, kColumnTrend, "-"},
            {2, kColumnWrong, "-"},
            {2, kColumnFluent, "3"},
            {2, kColumnTable, "1.0\n✓3"},
        };
        for (const auto& c : cells)
            QCOMPARE(CellText(table, c.row, c.column), QString::fromUtf8(c.text));
        QCOMPARE(Spoken(table, 0, kColumnTable + 2),
                 QStringLiteral("Anna, table 3: median 3.0 seconds, 1 of 40 answers wrong"));
        QCOMPARE(Spoken(table, 2, kColumnLast), QStringLiteral("only practice, no drill"));
        QCOMPARE(Spoken(table, 2, kColumnName), QStringLiteral("Pia"));
        QCOMPARE(Spoken(table, 2, kColumnTable),
                 QStringLiteral("Pia, table 1: median 1.0 seconds, 0 of 9 answers wrong, 3 of 10 "
                                "facts fluent"));
        // Missing figures last, either way.
        for (const bool descending : {false, true}) {
            dlg.Class()->SortBy(kColumnLast, descending);
            QCOMPARE(CellText(table, 2, kColumnName), QStringLiteral("Pia"));
        }
        dlg.Class()->SortBy(kColumnFluent, true);
        QCOMPARE(CellText(table, 0, kColumnName), QStringLiteral("Anna (not seen)"));
        QCOMPARE(CellText(table, 1, kColumnName), QStringLiteral("Pia"));
        // On paper the same.
        if (!m_havePoppler)
            QSKIP("pdftotext missing (poppler-utils; build.sh installs it)");
        const QString pdf = QString::fromStdString(f.tmp.Path("class.pdf"));
        QVERIFY(dlg.SavePdf(pdf, QPageSize::A4));
        const QString text = QString::fromUtf8(
            Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"}));
        // Pia's drill figures missing and her fluent facts counted; her table's figures and its
        // fluent line stand on lines of their own around her row's.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\nPia\\s+0\\s+[-\\s]+\\s3\\s"))),
                 qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\n\\s+1\\.0\\s*\\nPia\\s"))),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("✓3")), qPrintable(text));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Anna \\(not seen\\)\\s+3\\s"))));
    }

    void pupilsNotSeenForTheChosenDaysAreMarked() {
        ClassShown shown;
        ProgressDlg& dlg = shown.dlg;
        QTableView* table = dlg.Class()->Table();
        // Anna last drilled on 12-15, Ben on 12-10: on 12-20 at 7 days Ben is marked.
        dlg.Class()->SetToday(QDate(2026, 12, 20));
        QCOMPARE(CellText(table, 0, kColumnName), QStringLiteral("Anna"));
        QCOMPARE(CellText(table, 1, kColumnName), QStringLiteral("Ben (not seen)"));
        QVERIFY(Cell(table, 1, kColumnLast).data(Qt::FontRole).value<QFont>().bold());
        QCOMPARE(Spoken(table, 1, kColumnName), QStringLiteral("Ben, not seen for 10 days"));
        // 5 days: both; typed into the box as a teacher would.
        dlg.Class()->DaysBox()->setFocus();
        QTest::keyClick(dlg.Class()->DaysBox(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dlg.Class()->DaysBox(), QStringLiteral("5"));
        QCOMPARE(dlg.Class()->UnseenDays(), 5);
        QCOMPARE(CellText(table, 0, kColumnName), QStringLiteral("Anna (not seen)"));
        // 11 days: nobody.
        dlg.Class()->DaysBox()->setValue(11);
        QCOMPARE(CellText(table, 0, kColumnName), QStringLiteral("Anna"));
        QCOMPARE(CellText(table, 1, kColumnName), QStringLiteral("Ben"));
    }

    void sortsByEveryColumnFromItsHeadOrTheKeyboard() {
        ClassShown shown;
        ProgressDlg& dlg = shown.dlg;
        QTableView* table = dlg.Class()->Table();
        QHeaderView* head = table->horizontalHeader();
        const auto first = [&] { return CellText(table, 0, kColumnName).left(3); };
        const auto clickHead = [&](int column) {
            QTest::mouseClick(head->viewport(), Qt::LeftButton, {},
                              QPoint(head->sectionViewportPosition(column) + 4, 4));
        };
        // Drills: Ben's one first; again: Anna's three first.
        clickHead(kColumnDrills);
        QCOMPARE(first(), QStringLiteral("Ben"));
        QCOMPARE(head->sortIndicatorSection(), int(kColumnDrills));
        clickHead(kColumnDrills);
        QCOMPARE(first(), QStringLiteral("Ann"));
        QVERIFY(dlg.Class()->DescendingBox()->isChecked());
        // Every column sorts, each way, the rows being the same pupils.
        for (int column = 0; column < kClassColumnCount; ++column)
            for (int twice = 0; twice < 2; ++twice) {
                clickHead(column);
                QCOMPARE(dlg.Class()->SortColumn(), column);
                QCOMPARE(table->model()->rowCount(), 2);
            }
        // Table 3: Anna's 3.0 first; Ben has no figure there and stays last either way.
        dlg.Class()->SortBy(kColumnTable + 2, true);
        QCOMPARE(first(), QStringLiteral("Ann"));
        dlg.Class()->SortBy(kColumnTable + 2, false);
        QCOMPARE(first(), QStringLiteral("Ann"));
        // Fluent facts: Ben's none first, then Anna's 18 first.
        dlg.Class()->SortBy(kColumnFluent, false);
        QCOMPARE(first(), QStringLiteral("Ben"));
        dlg.Class()->SortBy(kColumnFluent, true);
        QCOMPARE(first(), QStringLiteral("Ann"));
        // By the keyboard: Alt+B to the choice, then the wrong answers' share, descending.
        QTest::keyClick(&dlg, Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.Class()->SortBox()));
        dlg.Class()->SortBox()->setCurrentIndex(kColumnWrong);
        QCOMPARE(head->sortIndicatorSection(), int(kColumnWrong));
        QTest::keyClick(&dlg, Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(dlg.Class()->Descending());
        QCOMPARE(first(), QStringLiteral("Ben"));
    }

    void enterOrADoubleClickOpensThePupilsFactMap() {
        ClassShown shown;
        ProgressDlg& dlg = shown.dlg;
        QTableView* table = dlg.Class()->Table();
        table->setFocus();
        table->setCurrentIndex(Cell(table, 1, kColumnMean));
        QTest::keyClick(table, Qt::Key_Return);
        QVERIFY(dlg.isVisible()); // not taken by the default button
        QCOMPARE(dlg.ViewBox()->currentIndex(), 0);
        QCOMPARE(dlg.PupilBox()->currentText(), QStringLiteral("Ben"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.Map()));
        QVERIFY(dlg.Map()->CellAt(0).asked);

        ShowClass(dlg);
        QTRY_VERIFY(table->isVisible());
        QApplication::processEvents();
        const QRect cell = table->visualRect(Cell(table, 0, kColumnDrills));
        // As the window system delivers a double click: a click, then the second press as a
        // double click.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(dlg.ViewBox()->currentIndex(), 0);
        QCOMPARE(dlg.PupilBox()->currentText(), QStringLiteral("Anna"));
    }

    // The class table measures each different text once; its columns are as wide as Qt's own
    // measure of every cell makes them, marked and bold names included.
    void columnsAsWideAsEveryCellNeeds() {
        ClassShown shown;
        ClassView* view = shown.dlg.Class();
        view->SetToday(QDate(2026, 12, 20)); // Ben not seen, in bold
        QTableView plain;
        plain.setModel(const_cast<ClassModel*>(view->Model()));
        plain.setItemDelegate(view->Table()->itemDelegate()); // the cells' texts are its
        plain.setFont(view->Table()->font());
        plain.horizontalHeader()->setSortIndicatorShown(true);
        plain.resizeColumnsToContents();
        for (int column = 0; column < kClassColumnCount; ++column)
            QCOMPARE(view->Table()->columnWidth(column), plain.columnWidth(column));
        QVERIFY(view->Table()->columnWidth(kColumnName) >=
                view->Table()->fontMetrics().horizontalAdvance(QStringLiteral("Ben (not seen)")));
    }

    // What a screen reader is told of a cell, read through the accessibility tree. Anna last
    // drilled on 12-15, Ben on 12-10.
    void cellsHeardWithTheirMeaning_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("heard");
        QTest::newRow("a table's cell")
            << QDate(2026, 12, 20) << 0 << int(kColumnTable + 2)
            << "Anna, table 3: median 3.0 seconds, 1 of 30 answers wrong, 9 of 10 facts fluent";
        QTest::newRow("a table not asked")
            << QDate(2026, 12, 20) << 1 << int(kColumnTable + 1) << "Ben, table 2: not asked";
        QTest::newRow("the last drill")
            << QDate(2026, 12, 20) << 0 << int(kColumnLast) << "last drill 2026-12-15, 5 days ago";
        QTest::newRow("the last drill dated after today")
            << QDate(2026, 12, 9) << 0 << int(kColumnLast)
            << "last drill 2026-12-15, later than today";
        QTest::newRow("a pupil not seen")
            << QDate(2026, 12, 20) << 1 << int(kColumnName) << "Ben, not seen for 10 days";
    }
    void cellsHeardWithTheirMeaning() {
        QFETCH(QDate, today);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, heard);
        ClassShown shown;
        shown.dlg.Class()->SetToday(today);
        QAccessibleTableInterface* table = AccessibleTable(shown.dlg.Class()->Table());
        QVERIFY(table);
        QAccessibleInterface* cell = table->cellAt(row, column);
        QVERIFY(cell);
        QCOMPARE(Heard(cell), heard);
    }

    // Orca reads a row whole when Down or Up reaches it: the pupil and their figures once, the
    // tables' cells silent there (each is heard when reached, above), and nothing on screen
    // changes. Anna last drilled on 12-15, Ben on 12-10.
    void aRowHeardOnceWithItsMeaning_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("Anna") << 0
                              << QStringList{"Anna",
                                             "3 drills",
                                             "last drill 2026-12-15, 5 days ago",
                                             "1.7 seconds per problem in the last drill",
                                             "faster than the earlier drills, 2.3 seconds",
                                             "2 of 60 answers wrong",
                                             "18 of 100 facts fluent"};
        QTest::newRow("Ben, not seen, one drill")
            << 1
            << QStringList{"Ben, not seen for 10 days",
                           "1 drill",
                           "last drill 2026-12-10, 10 days ago",
                           "1.9 seconds per problem in the last drill",
                           "no earlier drills",
                           "2 of 10 answers wrong",
                           "0 of 100 facts fluent"};
    }
    void aRowHeardOnceWithItsMeaning() {
        QFETCH(int, row);
        QFETCH(QStringList, heard);
        ClassShown shown;
        QTableView* table = shown.dlg.Class()->Table();
        shown.dlg.Class()->SetToday(QDate(2026, 12, 20));
        QCOMPARE(RowHeard(table, row), heard);
        // The tables' figures are on screen all the same.
        QCOMPARE(CellText(table, 0, kColumnTable + 2), QString::fromUtf8("3.0 ✗1\n✓9"));
        QVERIFY(table->visualRect(Cell(table, row, kColumnTable + 2)).isValid());
    }

    // A name too long for its room is cut, and the mark behind it stays whole, on screen and on
    // paper.
    void aLongNameIsCutNeverItsMark() {
        Folder f;
        const std::string name(100, 'W');
        f.Write("20261201 090000 M " + name, AnnaDrill(1000, 2000, -1, 0), 1);
        const AppState app{f.tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        dlg.ViewBox()->setCurrentIndex(1);
        dlg.Class()->SetToday(QDate(2027, 6, 1)); // nobody seen
        const int row = 2;                        // after Anna and Ben
        QCOMPARE(CellText(dlg.Class()->Table(), row, kColumnName),
                 QString::fromStdString(name) + QStringLiteral(" (not seen)"));
        const QFontMetrics metrics(dlg.Class()->Table()->font());
        const QString fitted = dlg.Class()->Model()->FittedNameText(row, metrics, 150);
        QVERIFY2(fitted.endsWith(QStringLiteral("… (not seen)")), qPrintable(fitted));
        QVERIFY(fitted.startsWith(QStringLiteral("WW")));
        QVERIFY(metrics.horizontalAdvance(fitted) <= 150);
        if (!m_havePoppler)
            QSKIP("pdftotext missing (poppler-utils; build.sh installs it)");
        const QString pdf = QString::fromStdString(f.tmp.Path("class.pdf"));
        QVERIFY(dlg.SavePdf(pdf, QPageSize::A4));
        const QString text = QString::fromUtf8(
            Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"}));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("WW…\\s*\\(not seen\\)"))),
                 qPrintable(text));
    }

    void keyboardReachesEveryControlOfTheClass() {
        ClassShown shown;
        ProgressDlg& dlg = shown.dlg;
        QTest::keyClick(&dlg, Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.OperationBox()));
        const char* order[] = {"classTable", "sort", "descending", "days",
                               "print",      "pdf",  "close",      "view"};
        for (const char* name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromUtf8(name));
            // Every control has a name a screen reader can say.
            QWidget* w = QApplication::focusWidget();
            QVERIFY2(!w->accessibleName().isEmpty() || !w->accessibleDescription().isEmpty() ||
                         qobject_cast<QAbstractButton*>(w),
                     name);
        }
        QVERIFY(!dlg.findChild<QPushButton*>(QStringLiteral("save"))->isEnabled());
    }

    void reportsAsPdfReadBack_data() {
        QTest::addColumn<bool>("wholeClass");
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("bar");
        QTest::addColumn<int>("annasFluent");
        QTest::newRow("pupil, A4") << false << int(QPageSize::A4) << 3.0 << 18;
        QTest::newRow("pupil, Letter") << false << int(QPageSize::Letter) << 3.0 << 18;
        QTest::newRow("class, A4") << true << int(QPageSize::A4) << 3.0 << 18;
        QTest::newRow("class, Letter") << true << int(QPageSize::Letter) << 3.0 << 18;
        // Anna's table 3 took 3 s: fluent no more.
        QTest::newRow("pupil, A4, bar 2.5 s") << false << int(QPageSize::A4) << 2.5 << 9;
        QTest::newRow("class, A4, bar 2.5 s") << true << int(QPageSize::A4) << 2.5 << 9;
    }

    void reportsAsPdfReadBack() {
        if (!m_havePoppler)
            QSKIP("pdftotext, pdftoppm or pdfinfo missing (poppler-utils; build.sh installs it)");
        QFETCH(bool, wholeClass);
        QFETCH(int, size);
        QFETCH(double, bar);
        QFETCH(int, annasFluent);
        Folder f;
        AppState app{f.tmp.Dir(), "MSelected", kAllTables, 1};
        app.m_fluentSeconds = bar;
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        dlg.PupilBox()->setCurrentIndex(0); // Anna
        if (wholeClass)
            dlg.ViewBox()->setCurrentIndex(1);
        const QString pdf = QString::fromStdString(f.tmp.Path("report.pdf"));
        QVERIFY(dlg.SavePdf(pdf, QPageSize::PageSizeId(size)));

        const QString text = QString::fromUtf8(
            Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"}));
        QVERIFY2(text.contains(QStringLiteral("Anna")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("2026-12-01 to 2026-12-15")));
        QVERIFY2(text.contains(QStringLiteral("Page 1 of 1")), qPrintable(text));
        const QString info = QString::fromUtf8(Poppler(QStringLiteral("pdfinfo"), {pdf}));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        // The page's size in points: 595 x 842 for A4, 612 x 792 for Letter, portrait.
        QVERIFY2(info.contains(size == QPageSize::A4 ? QStringLiteral("595 x 842 pts (A4)")
                                                     : QStringLiteral("612 x 792 pts (letter)")),
                 qPrintable(info));
        if (wholeClass) {
            for (const char* figure : {"1.0 ✗1", "3.0 ✗1", "1.5 ✗2", "20.0%", "3.3%", "faster"})
                QVERIFY2(text.contains(QString::fromUtf8(figure)), figure);
            QVERIFY(text.contains(QStringLiteral("Ben")));
            // The Fluent column after the wrong answers' share, and what it counts.
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Wrong\\s+Fluent\\s+1\\s"))),
                     qPrintable(text));
            QVERIFY2(text.contains(
                         QRegularExpression(QStringLiteral("3\\.3%\\s+%1\\s").arg(annasFluent))),
                     qPrintable(text));
            QVERIFY(text.contains(QRegularExpression(QStringLiteral("20\\.0%\\s+0\\s"))));
            QVERIFY(text.contains(QRegularExpression(
                QStringLiteral("Fluent, and ✓ in a table: the facts whose last three right\\s+"
                               "answers were each within %1 s")
                    .arg(LocalSecondsText(bar)))));
        } else {
            QVERIFY2(
                text.contains(QStringLiteral("Anna, Multiplication: 3 drills; fluent: %1 of 100")
                                  .arg(annasFluent)),
                qPrintable(text));
            const char* tables[] = {"Table 1: not asked",
                                    "Table 2: median 1.0 s, 1 of 30 answers wrong",
                                    "Table 3: median 3.0 s, 1 of 30 answers wrong",
                                    "Table 4: not asked",
                                    "Table 10: not asked",
                                    "3 x 4 = 12: median 2.5 s, asked 3 times, 1 wrong"};
            for (const char* line : tables)
                QVERIFY2(text.contains(QString::fromUtf8(line)), line);
            QVERIFY(!text.contains(QStringLiteral("Ben")));
        }

        // The page as a printer would put it down, 50 pixels to the inch.
        const QString png = QString::fromStdString(f.tmp.Path("page"));
        Poppler(QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                 QStringLiteral("-singlefile"), pdf, png});
        QImage page;
        QVERIFY(page.load(png + QStringLiteral(".png")));
        // Anna's fast table 2 green, her slow table 3 red: both on the page, green left of red
        // in the class's row, above red in the pupil's map (rows are the tables).
        const QRect green = Where(page, PaceColour(0.5)), red = Where(page, PaceColour(1.5));
        // For a look at the page: PELMORA_KEEP_PAGES=folder keeps it there.
        if (const QString keep = qEnvironmentVariable("PELMORA_KEEP_PAGES"); !keep.isEmpty())
            page.save(QStringLiteral("%1/%2-%3.png")
                          .arg(keep, wholeClass ? "class" : "pupil")
                          .arg(size == QPageSize::A4 ? "a4" : "letter"));
        QVERIFY(!green.isEmpty());
        QVERIFY(!red.isEmpty());
        if (wholeClass) {
            QVERIFY(green.right() < red.left());
            QVERIFY(green.top() < red.bottom() && red.top() < green.bottom());
            // Ben's table 1 at his own median, to the left of Anna's and below her row.
            const QRect yellow = Where(page, PaceColour(1.0));
            QVERIFY(!yellow.isEmpty());
            QVERIFY(yellow.right() < green.left());
            QVERIFY(yellow.top() > green.top());
        } else {
            // The legend's scale under the map shows both ends too: the cells come first.
            QVERIFY(green.top() < red.top());
            // The map across the page's width, in its upper half.
            QVERIFY(red.bottom() < page.height() / 2);
            QVERIFY(green.width() > page.width() / 2);
        }
    }

    void aLongClassRunsOntoNumberedPagesWithTheSchoolsTitle() {
        if (!m_havePoppler)
            QSKIP("pdftotext or pdfinfo missing (poppler-utils; build.sh installs it)");
        Folder f;
        for (int i = 0; i < 70; ++i)
            f.Write(QStringLiteral("20261214 10%1%2 M Pupil %3")
                        .arg(i / 60, 2, 10, QChar('0'))
                        .arg(i % 60, 2, 10, QChar('0'))
                        .arg(i, 2, 10, QChar('0'))
                        .toStdString(),
                    AnnaDrill(1000, 2000, -1, 0), 1);
        // The school's title line, a comma in it, as a teacher types it in the settings file.
        const std::filesystem::path conf = Config().Path("Korvane Software");
        std::filesystem::create_directories(conf);
        test::WriteAll((conf / "Pelmora.conf").string(), [] {
            const std::string s = "[Settings]\nReportTitle=Elm Street School, Class 3B\n";
            return std::vector<uint8_t>(s.begin(), s.end());
        }());
        const AppState app{f.tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        dlg.ViewBox()->setCurrentIndex(1);
        QCOMPARE(dlg.Class()->Rows().size(), 72u);
        const QString pdf = QString::fromStdString(f.tmp.Path("class.pdf"));
        // Through the printer, as Print... sends it, to a PDF file instead of CUPS.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        const int pages = ProgressReport::Paint(printer, dlg.Report());
        std::filesystem::remove(conf / "Pelmora.conf");
        QVERIFY(pages > 1);
        const QString info = QString::fromUtf8(Poppler(QStringLiteral("pdfinfo"), {pdf}));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))),
                 qPrintable(info));
        for (int n = 1; n <= pages; ++n) {
            const QString text = QString::fromUtf8(
                Poppler(QStringLiteral("pdftotext"),
                        {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                         QString::number(n), QStringLiteral("-layout"), pdf, "-"}));
            QVERIFY2(text.contains(QStringLiteral("Elm Street School, Class 3B")),
                     qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("Page %1 of %2").arg(n).arg(pages)));
            QVERIFY(text.contains(QStringLiteral("Pupil"))); // the column heads again
        }
        const QString all = QString::fromUtf8(
            Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"}));
        for (int i = 0; i < 70; ++i)
            QVERIFY(all.contains(QStringLiteral("Pupil %1").arg(i, 2, 10, QChar('0'))));
    }

    void printOpensThePrintDialog() {
        Folder f;
        const AppState app{f.tmp.Dir(), "MSelected", kAllTables, 1};
        ProgressDlg dlg(app);
        QVERIFY(test::WaitUntilRead(dlg));
        test::ShowActive(dlg);
        bool printDialog = false;
        test::DialogDriver driver([&](QDialog& d) {
            printDialog = qobject_cast<QPrintDialog*>(&d) != nullptr;
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        QTest::keyClick(&dlg, Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(driver.opened, 1);
        QVERIFY(printDialog);
        QVERIFY(dlg.isVisible());
    }

    void savePdfAsksForAFileName() {
        ClassShown shown;
        ProgressDlg& dlg = shown.dlg;
        const QString path = QString::fromStdString(shown.f.tmp.Path("class.pdf"));
        test::DialogDriver driver([&](QDialog& d) {
            auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            QVERIFY(name->text().endsWith(QStringLiteral("class M progress.pdf")));
            name->clear();
            QTest::keyClicks(name, path);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::keyClick(&dlg, Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(driver.opened, 1);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.read(5) == "%PDF-");
    }

private:
    bool m_havePoppler = false;
};

QTEST_MAIN(ClassViewTest)
#include "ClassViewTest.moc"
