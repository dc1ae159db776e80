#pragma once
#include <QPushButton>

namespace pelmora {

// Next and Restart: the style's button, with a ring that shows the focus once the keyboard has
// moved it there (Tab). The style alone marks a focused button as it marks the default one,
// so a pupil on the keyboard could not tell where the focus was.
class DrillButton final : public QPushButton {
    Q_OBJECT
public:
    DrillButton(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pelmora
