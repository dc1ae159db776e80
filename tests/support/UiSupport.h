#pragma once
// What the window tests share: a message-box recorder that answers from a script, and a
// driver for nested dialogs that inspects them and closes them with a key press.
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace pelmora::test {

// Gives a shown window the keyboard and waits until it has it. On an X server without a window
// manager nothing activates a new window unless it asks, and a focus event for a window that
// was active before can still arrive just after, so the window asks again until it keeps it.
inline void Activate(QWidget& window) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        window.activateWindow();
        if (QTest::qWaitForWindowActive(&window, 1000)) {
            QTest::qWait(20);
            if (QGuiApplication::focusWindow() == window.windowHandle())
                return;
        }
    }
    qWarning("%s not active", qPrintable(window.objectName()));
}

// What a screen reader reads for each item of a list or each child of a widget, in order.
inline QStringList SpokenChildren(QWidget* widget) {
    QStringList names;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    for (int i = 0; iface && i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i))
            names << child->text(QAccessible::Name);
    return names;
}

// Waits until a window that reads in the background has read: its Reading() is false.
template <class Window> bool WaitUntilRead(const Window& window, int timeoutMs = 30000) {
    return QTest::qWaitFor([&] { return !window.Reading(); }, timeoutMs);
}

inline void ShowActive(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("%s not exposed", qPrintable(window.objectName()));
    Activate(window);
}

// Picks item as a pupil does: a click on its menu's title in the menu bar, then the arrow keys
// (Right into a sub-menu) and Enter. False when the menu does not open or the keys do not reach
// the item (a disabled item is passed over by the keys).
inline bool PickFromMenuBar(QMenuBar* bar, QMenu* menu, QAction* item) {
    QMenu* sub = nullptr; // the sub-menu of menu that holds item, if any
    QAction* target = item;
    if (!menu->actions().contains(item)) {
        for (QAction* action : menu->actions())
            if (action->menu() && action->menu()->actions().contains(item)) {
                sub = action->menu();
                target = action;
            }
        if (!sub)
            return false;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([&] { return menu->isVisible(); }, 2000))
        return false;
    const auto reach = [](QMenu* open, QAction* wanted) {
        for (int k = 0; k < 40 && open->activeAction() != wanted; ++k)
            QTest::keyClick(open, Qt::Key_Down);
        return open->activeAction() == wanted;
    };
    if (!reach(menu, target))
        return false;
    if (sub) {
        QTest::keyClick(menu, Qt::Key_Right);
        if (!QTest::qWaitFor([&] { return sub->isVisible(); }, 2000) || !reach(sub, item))
            return false;
        QTest::keyClick(sub, Qt::Key_Return);
    } else {
        QTest::keyClick(menu, Qt::Key_Return);
    }
    return true;
}

class MessageRecorder {
public:
    MessageRecorder() {
        SetMessageAnswerer([this](const std::string& text, MessageButtons buttons) {
            messages.push_back(text);
            if (buttons == MessageButtons::Ok)
                return true;
            if (answers.empty()) {
                unexpected.push_back(text);
                return false;
            }
            const bool yes = answers.front();
            answers.pop_front();
            return yes;
        });
    }
    ~MessageRecorder() { SetMessageAnswerer({}); }

    std::vector<std::string> messages;
    std::vector<std::string> unexpected; // questions without a scripted answer
    std::deque<bool> answers;            // Yes/No answers, in order
};

// Every nested dialog is handed to inspect, then closed by Enter (its default button) unless
// inspect closed it already.
class DialogDriver {
public:
    explicit DialogDriver(std::function<void(QDialog&)> inspect = {})
        : m_inspect(std::move(inspect)) {
        SetModalDriver([this](QDialog& dialog) {
            ++opened;
            if (!QTest::qWaitForWindowExposed(&dialog))
                qWarning("dialog not exposed");
            Activate(dialog);
            if (m_inspect)
                m_inspect(dialog);
            if (dialog.isVisible())
                QTest::keyClick(&dialog, Qt::Key_Return);
        });
    }
    ~DialogDriver() { SetModalDriver({}); }
    int opened = 0;

private:
    std::function<void(QDialog&)> m_inspect;
};

// Waits for a real message box (no answerer set), hands it to inspect, then presses key on it.
// Made before the code that shows the box; the polling runs inside the box's own loop.
class RealMessageBox {
public:
    explicit RealMessageBox(std::function<void(QMessageBox&)> inspect, Qt::Key key = Qt::Key_Return)
        : m_inspect(std::move(inspect)), m_key(key) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            m_timer.stop();
            ++shown;
            if (m_inspect)
                m_inspect(*box);
            QTest::keyClick(box, m_key);
        });
        m_timer.start(10);
    }
    int shown = 0;

private:
    std::function<void(QMessageBox&)> m_inspect;
    Qt::Key m_key;
    QTimer m_timer;
};

} // namespace pelmora::test
