/*
 * Stores the extra text as a property of the combo box, so a refresh can rebuild the description
 * from the box alone.
 */
#include "ui/ChoiceValue.h"

#include <QComboBox>
#include <QVariant>

namespace pelmora {

namespace {

constexpr const char* kAbout = "pelmoraAbout"; // the description after the value

} // namespace

void HearValue(QComboBox* box, const QString& about) {
    box->setProperty(kAbout, about);
    RefreshHeardValue(box);
    QObject::connect(box, &QComboBox::currentTextChanged, box, [box] { RefreshHeardValue(box); });
}

void RefreshHeardValue(QComboBox* box) {
    const QString value = box->currentText(), about = box->property(kAbout).toString();
    // "Ann" with "the pupil" gives "Ann. the pupil"; if either is empty, the other stands without
    // the separator.
    box->setAccessibleDescription(about.isEmpty()   ? value
                                  : value.isEmpty() ? about
                                                    : value + QStringLiteral(". ") + about);
}

} // namespace pelmora
