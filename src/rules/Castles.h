#pragma once

#include <QString>

#include <array>

/// The castles that set a tax rate. Each is also the name of the price row that holds its rate.
inline constexpr std::array Castles{"아덴성", "글루디오성", "디온성",   "기란성",
                                    "오렌성", "인나드릴성", "고다드성", "루운성"};

/// "기란" gives "기란성". Not every domain has one of the `Castles`.
inline QString castleOf(const QString& domain)
{
    return domain + "성";
}

struct Town {
    const char* domain;
    const char* name;
    int baseTax;

    /// The percentage that the town's merchants add.
    constexpr double appliedTax(double castleTax) const { return baseTax + castleTax; }
};

inline constexpr auto Towns = std::to_array<Town>({
    {"아덴", "아덴성 마을", 20},
    {"아덴", "사냥꾼마을", 30},
    {"글루디오", "말하는 섬 마을", 15},
    {"글루디오", "글루딘 마을", 20},
    {"글루디오", "글루디오성 마을", 20},
    {"글루디오", "황무지 남쪽 입구", 50},
    {"디온", "디온성 마을", 20},
    {"디온", "플로란 마을", 50},
    {"기란", "기란성 마을", 10},
    {"기란", "하딘의사숙", 20},
    {"기란", "용의계곡", 50},
    {"오렌", "오렌성 마을", 15},
    {"오렌", "다크엘프 마을", 15},
    {"오렌", "다크엘프의 숲 남부", 50},
    {"오렌", "엘프 마을", 15},
    {"오렌", "상아탑", 15},
    {"인나드릴", "수상도시 하이네스", 20},
    {"슈트가르트", "드워프 마을", 15},
    {"리온", "오크 마을", 15},
    {"고다드", "고다드성 마을", 20},
    {"루운", "루운성 마을", 20},
});
