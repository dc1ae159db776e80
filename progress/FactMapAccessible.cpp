/*
 * Gives a screen reader a list of a hundred items in place of one painted widget. Qt asks the
 * installed factory for an interface when it meets a map, and gets a list whose items are made one
 * by one as they are asked for. An item keeps only the map and a problem index and reads its name,
 * place and state from the map at each call. Qt's registry holds the items, so the list keeps
 * their ids and must delete them through it.
 */
#include "progress/FactMapAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <map>

#include "progress/FactMapView.h"

namespace pelmora {

namespace {

// One fact of the map as a screen reader sees it: a list item named by what the cell shows.
class FactCellAccessible final : public QAccessibleInterface {
public:
    FactCellAccessible(FactMapView* map, int problem) : m_map(map), m_problem(problem) {}
    bool isValid() const override { return !m_map.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_map ? m_map->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_map.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return m_map && t == QAccessible::Name ? m_map->CellDescription(m_problem) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!m_map)
            return {};
        // The index splits into table and other number: 67 gives row 7, column 8. CellRect answers
        // in the map's own coordinates, while a screen reader needs the screen's, so the corner is
        // mapped and the size kept.
        const QRect r = m_map->CellRect(m_problem / 10 + 1, m_problem % 10 + 1);
        return {m_map->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        // The current fact stays selected while the keyboard is elsewhere; it is focused only
        // while the map has the focus.
        const bool current = m_map && m_map->Current() == m_problem;
        s.selected = current;
        s.focused = current && m_map->hasFocus();
        return s;
    }

private:
    // Turns null when the map is destroyed, which is what isValid() reports.
    QPointer<FactMapView> m_map;
    int m_problem;
};

// The map as a list of its hundred facts, row by row; the current fact has the focus.
class FactMapAccessible final : public QAccessibleWidget {
public:
    explicit FactMapAccessible(FactMapView* map) : QAccessibleWidget(map, QAccessible::List) {}
    ~FactMapAccessible() override {
        for (const auto& [problem, id] : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return kProblemCount; }
    // Every fact anew, as for another pupil: a screen reader holds no name of the old ones.
    // One call in place of a hundred name changes, which a screen reader would work through
    // one by one after each choice.
    void Renew() {
        for (const auto& [problem, id] : m_ids)
            QAccessible::deleteAccessibleInterface(id);
        m_ids.clear();
    }
    // The index is the problem index, the same number NotifyAccessible() gives its focus event, so
    // both must keep one order.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= kProblemCount)
            return nullptr;
        // The entry is made with a placeholder id and filled at once; later calls find it and
        // return the same item.
        auto [at, added] = m_ids.try_emplace(index, 0);
        if (added)
            at->second =
                QAccessible::registerAccessibleInterface(new FactCellAccessible(Map(), index));
        return QAccessible::accessibleInterface(at->second);
    }
    // Only items already handed out are searched, as no others can be asked about.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [problem, id] : m_ids)
            if (QAccessible::accessibleInterface(id) == child)
                return problem;
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        return Map()->hasFocus() ? child(Map()->Current()) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint pos = Map()->mapFromGlobal(QPoint(x, y));
        // Neighbouring cells share a border pixel, and the lower index wins there: with cells 56
        // wide, x = 84 lies in both of the first two columns and gives the first.
        for (int p = 0; p < kProblemCount; ++p)
            if (Map()->CellRect(p / 10 + 1, p % 10 + 1).contains(pos))
                return child(p);
        return nullptr;
    }

private:
    FactMapView* Map() const { return static_cast<FactMapView*>(widget()); }
    mutable std::map<int, QAccessible::Id> m_ids;
};

QAccessibleInterface* FactMapFactory(const QString& className, QObject* object) {
    // Null for other classes leaves them to Qt's other factories.
    if (className == QLatin1String(FactMapView::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new FactMapAccessible(static_cast<FactMapView*>(object));
    return nullptr;
}

} // namespace

void RenewFactMapCells(FactMapView* map) {
    if (auto* iface = dynamic_cast<FactMapAccessible*>(QAccessible::queryAccessibleInterface(map)))
        iface->Renew();
}

void InstallFactMapAccessibility() {
    static const bool installed = (QAccessible::installFactory(FactMapFactory), true);
    Q_UNUSED(installed);
}

} // namespace pelmora
