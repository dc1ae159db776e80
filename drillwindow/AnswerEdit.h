#pragma once
#include <QLineEdit>

namespace pelmora {

// A single-line box that does not scroll sideways: it takes only as many characters as fit
// its width, so what the pupil typed is always all on screen. Its border is a plain line, as the
// template's bordered edit has; the style's rounded, anti-aliased frame cost more time to paint
// than everything else that shows a new problem.
class AnswerEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit AnswerEdit(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool Fits(const QString& text) const;
    void OnTextChanged(const QString& text);

    QString m_lastFitting;
};

} // namespace pelmora
