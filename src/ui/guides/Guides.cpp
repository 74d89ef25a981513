/*
 * Describes the guide windows purely as data: each constructor hands a Guide to the base class and
 * has an empty body. Members that are left out keep their defaults, which means no remembered
 * node, no price grid or no information. The names in the groups are both the row texts and the
 * keys of the stored prices, and their order must match the order of the counts in the needs
 * resource.
 */
#include "ui/guides/Guides.h"

#include "app/Settings.h"

using guides::PriceList;

// clang-format off
frmCoins::frmCoins()
    : GuideWindow({
        .windowName = "frmCoins",
        .caption = "동전도감",
        .treeFile = ":/ui/guides/coin-tree.txt",
        .rememberedNode = Setting::CoinsNodes,
        .prices = PriceList{
            .nameHeader = "동전 리스트",
            .groups = {{.names = {"블러드메두사", "골드와이번", "실버유니콘",
                                  "카일의블러드드래곤", "카일의골드골렘", "카일의실버바실리스크"}}},
            .needsFile = ":/ui/guides/coin-counts.txt",
        },
        .information = {
            "** 선행조건 (퀘스트 수행) **",
            " 1. 동전 수집회 회원증 - 3급 (40레벨, 사냥꾼마을 창고지기 소린트)",
            " 2. 로열 회원증 (55레벨, 사냥꾼마을 창고지기 소린트)",
            " 3. 카일의 마법동전 (55레벨, 사냥꾼마을 수석대장장이 베르가라)",
            " ",
            "** 로열 보상품목 (A급 무기 레시피 60%) **",
            " A타입 ( 드래곤슬레이어, 다크레기온, 영혼의활, 소울세퍼레이터, 탈룸글레이브",
            "            엘리시온, 세계수의가지, 드래곤그라인더 중 택 1 )",
            " B타입 ( 소드오브미라클 )",
            " C타입 ( 엘레멘탈소드, 탈룸블레이드, 카르니움활, 블러디오키드, 핼버드",
            "             미티어샤워, 데스페리온의지팡이, 블러드토네이도 중 택 1 )",
        },
    })
{
}

// The two groups form one run of ten rows, six and then four, so a node's counts follow that
// order. Ten rows and a heading at 225 take 2475, and the buttons below need 405, which fits in
// the height of 2955.
frmReagents::frmReagents()
    : GuideWindow({
        .windowName = "frmReagents",
        .caption = "시약제조",
        .treeFile = ":/ui/guides/reagent-tree.txt",
        .rememberedNode = Setting::ReagentsNodes,
        .prices = PriceList{
            .kindHeader = "종류",
            .nameHeader = "시약 재료 리스트",
            .groups = {
                {"주재료", {"웜의피", "라버스톤", "월석파편", "썩은뼈조각", "데몬의피", "인페르니움원석"}},
                {"촉매", {"블러드루트", "화산재", "퀵실버", "유황"}},
            },
            .needsFile = ":/ui/guides/reagent-counts.txt",
            .height = 2955,
        },
        .information = {
            "** 퀘스트 **",
            " 1. 시약의 공급책 (57레벨, 상아탑 마법상인 웨슬리)",
            " ",
        },
    })
{
}

// An empty PriceList is not the same as none: the panel is still built, with blank rows and hidden
// buttons. No node is remembered either.
frmAgit::frmAgit()
    : GuideWindow({
        .windowName = "frmAgit",
        .caption = "아지트 정보 (미완성)",
        .treeFile = ":/ui/guides/clan-hall-tree.txt",
        .prices = PriceList{},
    })
{
}

// With no price list there is no panel, so the information takes the full height and a clicked
// node changes nothing beside the tree.
frmQuests::frmQuests()
    : GuideWindow({
        .windowName = "frmQuests",
        .caption = "퀘스트로 얻을 수 있는 레시피, 주재료",
        .treeFile = ":/ui/guides/quest-tree.txt",
        .rememberedNode = Setting::QuestsNodes,
        .information = {
            " ",
            "  S급, A급, B급 레시피 및 주재료, 기타 아이템을 얻을 수 있는 퀘스트 모음 입니다.",
            " ",
            "  계속 추가될 내용이므로 누락된 내용이 있을 수 있습니다. ",
            " ",
        },
    })
{
}
// clang-format on
