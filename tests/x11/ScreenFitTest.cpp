// Every window as it opens on the screen the X server has (1024 x 600, and 1366 x 768 at a
// scale of 2, each its own run): the window with the window manager's frame within the
// available area, and every control within the window, or within what a scroll area scrolls,
// and where a layout places it no smaller than it needs. Each dialog opens over the drill
// window, as the pupil opens it.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

#include "app/DisplayWindows.h"
#include "drill/CommandLine.h"
#include "drillwindow/DrillDlg.h"
#include "results/ResultsLog.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiSupport.h"

using namespace pelmora;

namespace {

enum class Shown {
    DrillWindow,
    DrillSwitched, // the other layout, chosen in the Operation menu
    HallOfFame,
    Browser,
    BrowserOnLog,
    ProgramInformation,
    Progress,
    Message,
    Question
};

// How a window lies on its screen, taken while it is open.
struct Placed {
    QString name;
    QRect frame;     // with the window manager's frame, once it is known
    QRect inside;    // without it
    QRect available; // the screen's available area
    QStringList cut; // the controls not wholly shown, or laid out smaller than they need
};

bool IsControl(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QLabel*>(widget);
}

// Where a child may lie: within what the innermost scroll area around it scrolls, else within
// its window.
QWidget* Within(QWidget* child) {
    for (QWidget* w = child->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(w); scroll && scroll->widget())
            return scroll->widget();
    return child->window();
}

bool InLayout(const QWidget* child) {
    const QWidget* parent = child->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(child) >= 0;
}

QStringList CutControls(QWidget& window) {
    QStringList cut;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (!child->isVisible() || child->window() != &window || !IsControl(child))
            continue;
        QWidget* within = Within(child);
        const QRect in(child->mapTo(within, QPoint(0, 0)), child->size());
        const QSize least = child->minimumSizeHint();
        const bool whole = within->rect().contains(in) &&
                           (!InLayout(child) ||
                            (child->width() >= least.width() && child->height() >= least.height()));
        if (!whole)
            cut << QStringLiteral("%1 %2 at %3,%4 %5 x %6")
                       .arg(QLatin1String(child->metaObject()->className()), child->objectName())
                       .arg(in.x())
                       .arg(in.y())
                       .arg(in.width())
                       .arg(in.height());
    }
    return cut;
}

// The window and its frame as the X server has them, in Qt's logical pixels. Qt keeps the
// frame margins it first works out, and on a busy machine it may work them out before the
// window manager has sized its frame: the server's own figures are the truth.
struct ServerPlace {
    QRect frame;
    QRect inside;
    bool operator==(const ServerPlace&) const = default;
};

// An xcb reply, freed as xcb asks.
template <typename T> struct Reply : std::unique_ptr<T, decltype(&std::free)> {
    explicit Reply(T* reply) : std::unique_ptr<T, decltype(&std::free)>(reply, &std::free) {}
};

std::optional<ServerPlace> FromServer(QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return std::nullopt;
    xcb_connection_t* c = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    static const char kExtents[] = "_NET_FRAME_EXTENTS";
    const Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kExtents - 1, kExtents), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return std::nullopt;
    const Reply<xcb_get_property_reply_t> extents(xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    const Reply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr));
    if (!extents || extents->format != 32 || xcb_get_property_value_length(extents.get()) != 16 ||
        !attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !geometry || !at)
        return std::nullopt;
    // left, right, top, bottom
    const auto* e = static_cast<const uint32_t*>(xcb_get_property_value(extents.get()));
    const QRect inside(at->dst_x, at->dst_y, geometry->width, geometry->height);
    const QRect frame = inside.adjusted(-static_cast<int>(e[0]), -static_cast<int>(e[2]),
                                        static_cast<int>(e[1]), static_cast<int>(e[3]));
    const qreal ratio = window.devicePixelRatioF();
    const auto logical = [ratio](const QRect& r) {
        return QRectF(r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio).toRect();
    };
    return ServerPlace{logical(frame), logical(inside)};
}

// Waits for the window manager's frame, and for the window to stay where it put it, then takes
// the window's place.
Placed Place(QWidget& window) {
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("%s not exposed", qPrintable(window.windowTitle()));
    std::optional<ServerPlace> place;
    const auto settled = [&] {
        const std::optional<ServerPlace> before = FromServer(window);
        QTest::qWait(100);
        place = FromServer(window);
        return place && before == place && place->frame != place->inside;
    };
    if (!QTest::qWaitFor(settled, 10000))
        qWarning("%s has no frame", qPrintable(window.windowTitle()));
    QCoreApplication::processEvents();
    const ServerPlace shown =
        place.value_or(ServerPlace{window.frameGeometry(), window.geometry()});
    return {window.windowTitle(), shown.frame, shown.inside, window.screen()->availableGeometry(),
            CutControls(window)};
}

QString Describe(const Placed& placed) {
    const auto rect = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("%1: %2 (inside %3) on %4; cut: %5")
        .arg(placed.name, rect(placed.frame), rect(placed.inside), rect(placed.available),
             placed.cut.isEmpty() ? QStringLiteral("none") : placed.cut.join(QLatin1String("; ")));
}

// Table 3 of multiplication, one answer slow and one wrong: both lists have a line.
AnswerRecords Answers() {
    AnswerRecords r{};
    for (size_t p = 20; p < 30; ++p)
        r[p].m_dwTime = p == 26 ? 10000 : 1000;
    r[23].m_nWrong = 11;
    return r;
}

} // namespace

Q_DECLARE_METATYPE(Shown)
Q_DECLARE_METATYPE(Layout)

class ScreenFitTest : public QObject {
    Q_OBJECT

    // The drill window as the program opens it, and the dialogs over it.
    struct Drill {
        explicit Drill(Layout layout)
            : state{tmp.Dir(), SelectedEntryName(1), kAllTables, 1}, windows(state),
              dlg(state, windows, layout) {
            std::filesystem::create_directories(ResultsFolder(tmp.Dir()));
            dlg.OnInitDialog();
            test::ShowActive(dlg);
        }
        std::string Log() const {
            const std::string path = ResultsFolder(tmp.Dir()) + "20261219 062350 M Annabelle";
            test::WriteAll(path, EncodeResultsLog(Answers(), 1));
            return path;
        }
        test::TempDir tmp;
        AppState state;
        DisplayWindows windows;
        CDrillDlg dlg;
    };

    static Placed OpenOver(Drill& drill, Shown shown) {
        Placed placed;
        test::DialogDriver driver([&](QDialog& dialog) {
            placed = Place(dialog);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        switch (shown) {
        case Shown::HallOfFame:
            drill.windows.HallOfFame(&drill.dlg, {}, 0, std::nullopt);
            break;
        case Shown::Browser:
            drill.windows.SavedResults(&drill.dlg, {});
            break;
        case Shown::BrowserOnLog:
            drill.windows.SavedResults(&drill.dlg, QString::fromStdString(drill.Log()));
            break;
        case Shown::ProgramInformation:
            drill.windows.ProgramInformation(&drill.dlg);
            break;
        case Shown::Progress:
            drill.Log();
            drill.windows.Progress(&drill.dlg, "Annabelle");
            break;
        default:
            break;
        }
        return placed;
    }

    // The longest of the program's messages, about a log in a folder of a usual depth.
    static Placed Message(Drill& drill, MessageButtons buttons) {
        Placed placed;
        test::RealMessageBox box([&](QMessageBox& b) { placed = Place(b); },
                                 buttons == MessageButtons::YesNo ? Qt::Key_N : Qt::Key_Return);
        const std::string text =
            buttons == MessageButtons::YesNo
                ? std::string("Do you really want to restart?")
                : "/home/annabelle/.local/share/Korvane Software/Pelmora/results/20261219 062350 "
                  "M Annabelle could not be opened because there are too many open files.";
        ShowMessage(&drill.dlg, text, buttons);
        return placed;
    }

private slots:
    void opensWithinTheScreen_data() {
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<Layout>("layout");
        const QSize screen = QGuiApplication::primaryScreen()->size();
        const QString on = QStringLiteral(", %1 x %2 at scale %3")
                               .arg(screen.width())
                               .arg(screen.height())
                               .arg(QGuiApplication::primaryScreen()->devicePixelRatio());
        const auto row = [&](const char* name, Shown shown, Layout layout) {
            QTest::newRow(qPrintable(QLatin1String(name) + on)) << shown << layout;
        };
        row("drill window M", Shown::DrillWindow, Layout::Wide);
        row("drill window M/s", Shown::DrillWindow, Layout::Card);
        row("drill window M switched to M/s", Shown::DrillSwitched, Layout::Wide);
        row("drill window M/s switched to M", Shown::DrillSwitched, Layout::Card);
        row("hall of fame over M/s", Shown::HallOfFame, Layout::Card);
        row("saved-results browser over M/s", Shown::Browser, Layout::Card);
        row("saved-results browser on a log over M/s", Shown::BrowserOnLog, Layout::Card);
        row("program information over M/s", Shown::ProgramInformation, Layout::Card);
        row("progress window over M/s", Shown::Progress, Layout::Card);
        row("message over M", Shown::Message, Layout::Wide);
        row("question over M/s", Shown::Question, Layout::Card);
    }
    void opensWithinTheScreen() {
        QFETCH(Shown, shown);
        QFETCH(Layout, layout);
        Drill drill(layout);
        Placed placed;
        if (shown == Shown::DrillSwitched) {
            drill.dlg.findChild<QAction*>(QStringLiteral("cardLayout"))->trigger();
            QTRY_VERIFY(drill.dlg.CurrentLayout() != layout);
        }
        if (shown == Shown::DrillWindow || shown == Shown::DrillSwitched)
            placed = Place(drill.dlg);
        else if (shown == Shown::Message || shown == Shown::Question)
            placed = Message(drill,
                             shown == Shown::Message ? MessageButtons::Ok : MessageButtons::YesNo);
        else
            placed = OpenOver(drill, shown);
        qInfo("%s", qPrintable(Describe(placed)));
        QVERIFY2(!placed.name.isEmpty(), "the window did not open");
        QVERIFY2(placed.available.contains(placed.frame) && placed.cut.isEmpty(),
                 qPrintable(Describe(placed)));
    }
};

QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
