#include "rules/Smiths.h"

#include "rules/Goods.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr auto Smiths = std::to_array<Smith>({
    {1, "고다드성마을", "페인", "고다드성"},
    {1, "글루디오성마을", "핀터", "글루디오성"},
    {1, "글루딘마을", "클루토", "글루디오성"},
    {1, "기란성마을", "루피오", "기란성"},
    {1, "기란성마을", "푸슈킨", "기란성"},
    {1, "다크엘프마을", "카로이드", "오렌성"},
    {1, "드워프마을", "브론프"},
    {1, "드워프마을", "실베리"},
    {1, "디온성마을", "포이탄", "디온성"},
    {1, "말하는섬마을", "알트란", "글루디오성"},
    {1, "수상도시하이네스", "모닝", "인나드릴성"},
    {1, "엘프마을", "아이오스", "오렌성"},
    {1, "오크마을", "수마리"},
    {2, "고다드성마을", "힐다", "고다드성"},
    {2, "루운성마을", "빈센즈", "루운성"},
    {2, "아덴성마을", "윌버트", "아덴성"},
    {3, "사냥꾼마을", "더닝", "아덴성"},
    {3, "오렌성마을", "핼튼", "오렌성"},
    {MammonSmithType, "마몬의대장장이", ""},
});

} // namespace

std::vector<Smith> smithsOfType(int type)
{
    std::vector<Smith> found;
    std::ranges::copy_if(Smiths, std::back_inserter(found),
                         [type](const Smith& smith) { return smith.type == type; });
    return found;
}

std::vector<SmithMaterial> smithMaterials(int type, Number mainCount, Number stampCount)
{
    switch (type) {
    case 1:
        return {{crystalName(GradeD), mainCount}};
    case 2:
        return {{PurifyingStone, mainCount}};
    case 3:
        return {{crystalName(GradeC), mainCount}, {DualSwordStamp, stampCount}};
    case MammonSmithType:
        return {{AncientAdena, mainCount}, {DualSwordStamp, stampCount}};
    default:
        return {};
    }
}
