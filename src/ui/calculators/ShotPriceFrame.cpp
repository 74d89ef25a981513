/*
 * Lets the user type the crystal and ore prices, and saves them first to the shared price arrays
 * and then to the database. All boxes sit in one list, grades before ores, and the getters find
 * theirs by position, so the order of creation in the constructor matters. `showCachedPrices`
 * fills the boxes and notes which prices were zero, which the save needs to tell an untouched zero
 * from a typed one.
 */
#include "ui/calculators/ShotPriceFrame.h"

#include "app/Databases.h"
#include "text/Amount.h"
#include "ui/common/Handlers.h"

namespace calculators {

ShotPriceFrame::ShotPriceFrame(QWidget* parent)
    : QGroupBox(" 시세 입력 ", parent)
{
    for (int grade = GradeS; grade <= GradeD; ++grade) {
        const QString letter = gradeLetter(grade);
        QLineEdit* box = addBox("txtGrade" + letter, letter + " 결정", 330 + 270 * (grade - GradeS));
        m_boxes.push_back({crystalName(grade), box, &CrystalPrice[grade], "#,##0"});
    }
    const auto addOre = [this](Ore ore, const QString& name, int top) {
        m_boxes.push_back({oreName(ore), addBox(name, oreName(ore), top), &OrePrice[ore], "0"});
    };
    addOre(SoulshotOre, "txtOreSoul", 1710);
    addOre(SpiritshotOre, "txtOreSpirit", 1980);
    onClick(add<QPushButton>(this, "Command3", "시세저장", {120, 2280, 1365, 345}),
            [this] { Command3_Click(); });
}

QLineEdit* ShotPriceFrame::addBox(const QString& name, const QString& caption, int top)
{
    // The box joins the list only after this returns, so the size plus one numbers the labels from
    // 1.
    add<Label>(this, "Label" + QString::number(m_boxes.size() + 1), caption, {120, top + 45});
    return add<AmountBox>(this, name, {690, top, 795, 270});
}

void ShotPriceFrame::showCachedPrices()
{
    for (PriceBox& price : m_boxes) {
        price.box->setText(FormatAmount(*price.cached, price.pattern));
        price.openedAtZero = *price.cached == 0;
    }
}

double ShotPriceFrame::crystalPrice(int grade) const
{
    return ReadAmount(m_boxes.at(grade - GradeS).box->text());
}

double ShotPriceFrame::orePrice(Ore ore) const
{
    // The ores follow the crystals, so this count of grades is also the index of the soulshot ore.
    // The spiritshot ore comes right after it.
    const int firstOre = GradeD - GradeS + 1;
    return ReadAmount(m_boxes.at(firstOre + (ore - SoulshotOre)).box->text());
}

void ShotPriceFrame::Command3_Click()
{
    if (!confirm("결정체 및 정령석,마정석 시세를 저장합니다", "시세 저장"))
        return;

    // All are read first, so that a price which does not fit changes nothing.
    std::vector<int> typed;
    for (const PriceBox& price : m_boxes)
        typed.push_back(ToInt32(ReadAmount(price.box->text())));
    // The cache takes them even without a server, so the other calculators can work with them.
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        // A zero the user never touched is skipped, so it cannot replace a price that was cached
        // after this window opened.
        if (!m_boxes[i].isUnknown())
            *m_boxes[i].cached = typed[i];
    }

    if (!requireServer(ServerNeededTo::Save))
        return;
    withDatabase([this] {
        PriceDb prices(ReadWrite);
        for (const PriceBox& price : m_boxes) {
            // An untouched zero is written only where the database has no price at all. A stored
            // price is kept.
            if (!price.isUnknown() || prices.price(price.priceName).isNull())
                prices.savePrice(price.priceName, *price.cached);
        }
    });
}

} // namespace calculators
