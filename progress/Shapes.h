#pragma once
// The shapes that mark wrong answers, trends and fluent facts on the fact map and its legend, and
// wrong answers on the drill chart, so that the colours are never the only key. Drawn as strokes
// and paths, so they do not hang on a font's glyphs.
#include <QPointF>

class QPainter;
class QRectF;

namespace pelmora {

// The wrong mark: a cross filling the square of the given size whose top left is at.
void PaintCross(QPainter& painter, QPointF at, double size);
// The trend mark in the square of the given size whose top left is at: a filled triangle
// pointing down (the time going down: faster) for a negative direction, else a hollow one
// pointing up (slower).
void PaintTrend(QPainter& painter, QPointF at, double size, int direction);
// The fluent mark: a tick in the square of the given size whose top left is at, black on a white
// edge, so that it stands out on every fill.
void PaintTick(QPainter& painter, QPointF at, double size);
// Wrong answers on the chart, a bar or the key's square: grey, hatched.
void PaintHatched(QPainter& painter, const QRectF& area);

} // namespace pelmora
