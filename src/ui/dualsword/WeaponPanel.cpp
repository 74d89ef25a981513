/*
 * Builds a group box with one row for each way of getting a weapon: an option button and an amount
 * box beside it. `showOffer` fills the rows, the user may choose another way or type over an
 * amount, and `amount` reads back the text beside the checked button. The text boxes themselves
 * hold the amounts; no number is kept apart from them.
 */
#include "ui/dualsword/WeaponPanel.h"

#include "text/Amount.h"
#include "ui/controls/Controls.h"

#include <QFocusEvent>

namespace dualsword {

WeaponPanel::WeaponPanel(QWidget* parent, int index)
    : QGroupBox(" ", parent)
{
    setObjectName(indexed("fraWapon", index));
    // The second panel starts at 7230, 75 twips after the first one ends at 7155.
    place(this, {3480 + 3750 * index, 420, 3675, 1545});
    setFont(programFont(9, true));

    constexpr std::array Captions{"60% 제작원가", "100% 제작원가", "상점구입", "기타구입"};
    const QString component = QString::number(index + 1);
    for (int way = 0; way < ComponentWayCount; ++way) {
        const int top = 330 + 300 * way;
        optWeapon[way] = add<OptionButton>(this, indexed("optWeapon" + component, way), Captions[way],
                                           {90, top, 1620, 270});
        txtWeapon[way] = add<QLineEdit>(this, indexed("txtWeapon" + component, way), {1740, top, 1845, 270});
        optWeapon[way]->setFont(programFont());
        txtWeapon[way]->setFont(programFont());
        txtWeapon[way]->setAlignment(Qt::AlignRight);
        txtWeapon[way]->installEventFilter(this);
        connect(optWeapon[way], &OptionButton::chosen, this, &WeaponPanel::wayClicked);
    }
    optWeapon[CraftAt60]->setChecked(true);
}

void WeaponPanel::showOffer(const QString& weapon, const ComponentOffer& offer)
{
    const QSignalBlocker quiet(this);
    setTitle(" " + weapon + (offer.lacksPrice ? " (시세누락) " : " "));
    for (int way = 0; way < ComponentWayCount; ++way) {
        txtWeapon[way]->setText(FormatAmount(offer.amounts[way], "#,## "));
        // A way for which the offer says nothing keeps the enabled state it had; likewise the
        // choice stays when none is preferred.
        if (const auto allowed = offer.allowed[way])
            optWeapon[way]->setEnabled(*allowed);
    }
    if (offer.preferred)
        optWeapon[*offer.preferred]->setChecked(true);
}

double WeaponPanel::amount() const
{
    const auto selected = std::ranges::find_if(optWeapon, &OptionButton::isChecked);
    // The position of the checked button picks the box. The constructor checks one, and `at` would
    // throw if none were.
    return ReadAmount(txtWeapon.at(selected - optWeapon.begin())->text());
}

/// Tidies a box that the user leaves. An endless number stays as typed, for the totals to refuse.
bool WeaponPanel::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Opening a popup such as the context menu also takes the focus, but the user has not left the
    // box then.
    if (box && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (const double typed = ReadAmount(box->text()); std::isfinite(typed))
            box->setText(FormatAmount(typed, "#,## "));
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace dualsword
