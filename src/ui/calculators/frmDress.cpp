/*
 * Describes two quest windows as plain data, captions, sizes and materials, and hands each
 * description to `QuestCalculator`, which does the rest.
 */
#include "ui/calculators/frmDress.h"

frmDress::frmDress()
    : QuestCalculator("frmDress", quest())
{
}

frmDress::Quest frmDress::quest()
{
    // Each entry names its heading, then the material and the amount. A material may return under
    // another heading with its own amount, as 실 does with 5,000 and 600.
    std::vector<Material> materials{
        {"반짇고리", "오리하루콘", 10},
        {"반짇고리", "장인의거푸집", 10},
        {"보석", "쏜즈", 150},
        {"보석", "오리하루콘", 5},
        {"보석", "은", 500},
        {"옷감", "스웨이드", 3'000},
        {"옷감", "실", 5'000},
        {"구두", "가죽", 200},
        {"구두", "실", 600},
        {"구두", "아데나", 500'000, 1},
    };
    return {
        .caption = "예복 만들기 ",
        .panelCaption = " 예복을 만들어 주세요. (Lv. 60 이상) ",
        .level = 60,
        .windowSize = {7245, 3645},
        .gridSize = {7065, 2505},
        .headingHeader = "퀘스트",
        .headingWidth = 1200,
        .nameWidth = 2550,
        .materials = std::move(materials),
    };
}

frmDress2::frmDress2()
    : QuestCalculator("frmDress2", quest())
{
}

frmDress2::Quest frmDress2::quest()
{
    // This quest has no headings, so the heading fields are left out and the first text of each
    // material is empty.
    return {
        .caption = "헤어 악세사리 만들기  (고양이귀 / 너구리귀 / 토끼귀)",
        .level = 45,
        .windowSize = {5730, 2115},
        .gridSize = {5565, 930},
        .nameWidth = 2260,
        .materials = {{"", "마정석", 500}, {"", "실", 1'000}, {"", "스웨이드", 500}},
    };
}
