#pragma once
#include <QLineEdit>

namespace pelmora {

// A single-line box that does not scroll sideways: it takes only as many characters as fit
// its width, so what the pupil typed is always all on screen.
class AnswerEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit AnswerEdit(QWidget* parent = nullptr);

private:
    bool Fits(const QString& text) const;
    void OnTextChanged(const QString& text);

    QString m_lastFitting;
};

} // namespace pelmora
