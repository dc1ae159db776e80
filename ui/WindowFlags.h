#pragma once
// The frame every window of the program has: a title and a close box, but no minimise or
// maximise box and no context-help button.
#include <Qt>

namespace pelmora {

constexpr Qt::WindowFlags kFrameFlags = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
// A dialog opened from the drill window, and the drill window itself.
constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | kFrameFlags;
constexpr Qt::WindowFlags kMainWindowFlags = Qt::Window | kFrameFlags;

} // namespace pelmora
