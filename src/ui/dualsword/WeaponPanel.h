#pragma once

#include "rules/DualSwordCost.h"

#include <QGroupBox>

class OptionButton;
class QLineEdit;

namespace dualsword {

/// One component weapon: the four ways of getting it, each with an amount that the user may type over.
class WeaponPanel : public QGroupBox {
    Q_OBJECT

public:
    /// `index` is 0 for the first component and 1 for the second.
    WeaponPanel(QWidget* parent, int index);

    /// Does not emit `wayClicked`.
    void showOffer(const QString& weapon, const ComponentOffer& offer);
    /// The amount beside the selected way.
    double amount() const;

signals:
    void wayClicked();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::array<OptionButton*, ComponentWayCount> optWeapon{};
    std::array<QLineEdit*, ComponentWayCount> txtWeapon{};
};

} // namespace dualsword
