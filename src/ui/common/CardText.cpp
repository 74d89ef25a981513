/*
 * Turns an item into the texts of its card, in one of three shapes: a weapon, armour or an
 * accessory, and anything else. The wording supplies the number pattern and the additions by which
 * the callers' cards differ. A weapon's notes are returned apart from the lines, while the other
 * shapes put them last among the lines.
 */
#include "ui/common/CardText.h"

#include "text/Amount.h"

namespace {

QString weaponNotes(const GameFile& game, const Item& item)
{
    if (!item.isDualSword())
        return item.notes;
    // A dual sword's own notes are not used: without an entry of its name the notes stay empty.
    const auto sword = dualSwordByName(game, item.name);
    return sword ? dualSwordNotes(*sword) : QString();
}

} // namespace

CardText cardText(const GameFile& game, const Item& item, const CardWording& wording)
{
    const QString crystals =
        "결정체 : " + FormatAmount(item.crystal, wording.pattern) + wording.afterCrystals;
    const QString weight = "무게 : " + FormatAmount(item.weight, wording.pattern);

    if (item.isWeapon()) {
        const char* hands = item.hands == 1 ? " / 한손" : item.hands == 2 ? " / 양손" : "";
        const QStringList lines{
            "공격력 : " + item.attackP.text(),
            "마법력 : " + item.attackM.text(),
            "정령탄소모 : X " + item.soulshots.text() + wording.afterSoulshots,
            "마정탄소모 : X " + item.spiritshots.text(),
            crystals,
            weight,
        };
        return {item.type1 + hands + wording.afterWeaponType, lines, weaponNotes(game, item)};
    }
    // Here the weight takes the place of the type, in a fixed pattern instead of the wording's.
    if (!item.isArmour() && !item.isAccessory())
        return {"무게 : " + FormatAmount(item.weight, "#,##0"), {item.notes}};

    QStringList lines{defenceCaption(item) + item.defence.text()};
    // An MP bonus takes precedence: the two shield lines appear only without one.
    if (item.mpUp.value() > 0)
        lines << "MP증가 : " + FormatAmount(item.mpUp, wording.pattern);
    else if (item.isArmour() && item.type1 == u"방패")
        lines << "방어성공 : 20"
              << "회피: -8";
    lines << crystals << weight;
    if (!wording.beforeNotes.isEmpty())
        lines << wording.beforeNotes;
    lines << item.notes;

    const bool hasSecondType = item.isArmour() && !item.type2.isEmpty();
    // The cut takes from the end. A shield with a line before its notes makes 1 + 2 + 2 + 1 + 1 =
    // 7 lines, so its notes drop out.
    return {hasSecondType ? item.type1 + " / " + item.type2 : item.type1, lines.mid(0, CardText::LineCount)};
}

QString defenceCaption(const Item& item)
{
    return item.isArmour() ? "방어력 : " : "마법저항 : ";
}

QString dualSwordNotes(const DualSword& sword)
{
    if (sword.note == u"없음")
        return {};
    return "이도류는 양손검, 양손둔기, 격투무기와 함께 인챈트시 일반 한손검보다 공격력이 더 증가하며 "
           "4이상 인챈트 되면 "
           + sword.note + "하는 기능이 부여된다. ";
}
