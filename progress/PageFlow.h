#pragma once
// The reports' page flow, apart from what the reports say: pieces of a page (blocks) flow down
// the page and onto the next, and a head, such as a table's, is repeated at the top of every
// page that a run of blocks continues on.
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace pelmora {

// A piece of the page, as tall as it says.
struct Block {
    double height = 0;
    std::function<void(QPainter&, const QRectF&)> paint;
};

// What flows down the pages. From block `repeatFrom` on, each new page starts with `head`
// (the class table's head, above its rows).
struct Flow {
    std::vector<Block> blocks;
    std::optional<Block> head;
    size_t repeatFrom = 0;
};

// Each page's blocks with the height each starts at; kRepeatedHead stands for the flow's head.
inline constexpr size_t kRepeatedHead = static_cast<size_t>(-1);
using PagePlan = std::vector<std::vector<std::pair<size_t, double>>>;

// The blocks laid from `top` down to `bottom` on as many pages as they take; a block taller
// than a page still has one of its own. Always at least one page.
PagePlan PlanPages(const Flow& flow, double top, double bottom);

// The image as wide as given, in the middle of the page's width.
Block ImageBlock(QImage image, double width);
// One line of text, or two side by side, each in half the width.
Block TextBlock(const QString& text, const QFont& font);
Block TextPairBlock(const QString& left, const QString& right, const QFont& font);
// A text that may take several lines of the given width.
Block WrappedBlock(const QString& text, const QFont& font, double width);
Block Gap(double height);

} // namespace pelmora
