/*
 * Decides whether an item's loot is recognised by exact texts, and lists those texts. The item's
 * type is checked before the name tables and the first match decides, so a material gets its name
 * and 100 % recipe even if a table also holds it.
 */
#include "rules/Loot.h"

#include "rules/Goods.h"

#include <algorithm>

namespace {

struct PartOf {
    QStringView item;
    /// Follows the item's name without a blank.
    const char* part;
    // Adds the 60 % recipe to the 100 % one, which every item in the table has.
    bool hasRecipeAt60 = false;
};

// The names in both tables also occur inside the names of unrelated items.
constexpr auto ItemParts = std::to_array<PartOf>({
    {u"크리스", "엣지", true}, {u"브리건딘", "합금"},   {u"글레이브", "날"},       {u"워액스", "블레이드"},
    {u"워해머", "헤드"},       {u"둠해머", "헤드"},     {u"본클럽", "헤드"},       {u"배틀액스", "헤드"},
    {u"스케일각반", "조각"},   {u"메인거쉬", "엣지"},   {u"체인메일셔츠", "밑감"}, {u"체인각반", "조각"},
    {u"체인부츠", "조각"},     {u"체인글로브", "원형"}, {u"체인쉴드", "조각"},     {u"트라이던트", "창날"},
    {u"플레이트헬멧", "원형"}, {u"활", "대"},           {u"플레이트쉴드", "조각"}, {u"플레이트부츠", "원형"},
    {u"플레이트각반", "조각"}, {u"가죽헬멧", "원형"},   {u"가죽장갑", "안감"},     {u"가죽부츠", "안감"},
    {u"가죽신발", "겉감"},     {u"스케일메일", "조각"}, {u"부츠", "안감"},
});

// Items that are listed under their own name alone, without a recipe or a part.
constexpr auto DroppedWhole = std::to_array<QStringView>({
    u"롱보우",
    u"건틀렛",
    u"버클러",
    u"세스터스",
    u"장검",
    u"장갑",
    u"단검",
    u"헬멧",
    u"튜닉",
    u"호즈",
    u"파타",
    u"파이크",
    u"폴액스",
    u"가죽셔츠",
    u"가죽바지",
    u"나이프",
    u"메이스",
    u"뼈각반",
    u"뼈흉갑",
    u"해독제",
    u"붕대",
    u"체력회복제",
    u"마법시전속도향상물약",
});

QString recipeOf(const QString& name, int success)
{
    return scrollName("레시피-" + name, success);
}

} // namespace

std::optional<QStringList> exactLootNames(const QString& name, const QString& type, const QString& type1)
{
    if (type == u"재료" || type == u"정탄")
        return QStringList{name, recipeOf(name, 100)};
    if (type1 == u"주문서")
        return QStringList{name};
    // The whole name must match, so "가죽부츠" never falls under "부츠" and the order of the table does
    // not matter. "크리스" gives itself, its 100 % recipe, "크리스엣지" and its 60 % recipe.
    if (const auto made = std::ranges::find(ItemParts, QStringView(name), &PartOf::item);
        made != ItemParts.end()) {
        QStringList names{name, recipeOf(name, 100), name + made->part};
        if (made->hasRecipeAt60)
            names.append(recipeOf(name, 60));
        return names;
    }
    if (std::ranges::find(DroppedWhole, QStringView(name)) != DroppedWhole.end())
        return QStringList{name};
    return std::nullopt;
}
