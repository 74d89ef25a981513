#include "jetwriter/GameTables.h"

namespace jet {

Table gameItems(Version version, int rows)
{
    const int text = version == Version::Jet4 ? 100 : 50; // 50 characters
    Table table{.name = "Items"};
    const auto add = [&](const char* name, Type type) {
        table.columns.push_back({name, type, type == Type::Text ? text : 0});
    };
    add("CodeNo", Type::LongInteger);
    add("Name", Type::Text);
    add("NameE", Type::Text);
    for (const char* name : {"MP_Recipe", "SkillLevel", "Produce", "Grade"})
        add(name, Type::LongInteger);
    for (const char* name : {"Type", "Type1", "Type2", "Type3"})
        add(name, Type::Text);
    for (const char* name : {"Hands", "Attack_P", "Attack_M", "Defence", "MP_Down", "MP_Up", "Soulshots",
                             "Spiritshots", "Speed", "Fee", "Crystal", "Weight"})
        add(name, Type::LongInteger);
    add("Price1", Type::Money);
    for (const char* name : {"Price2", "UnSeal", "Recipe"})
        add(name, Type::LongInteger);
    add("Sets", Type::Text);
    add("SoulOre", Type::LongInteger);
    for (const char* name : {"SoulOreR", "SoulOreG", "SoulOreB"})
        add(name, Type::Text);
    add("Notes", Type::Memo);

    const QStringList metals{"달빛", "새벽별", "강철", "미스릴", "흑요석", "오리하루콘", "청람"};
    const QStringList things{"검", "활", "방패", "투구", "흉갑", "반지", "목걸이", "정탄"};
    const QStringList metalsE{"Moon", "Dawnstar", "Steel", "Mithril", "Obsidian", "Oriharukon", "Azure"};
    const QStringList thingsE{"Sword", "Bow", "Shield", "Helm", "Mail", "Ring", "Necklace", "Shot"};
    const QStringList kinds{"무기", "방어구", "액세서리", "재료", "정탄", "기타"};
    for (int i = 0; i < rows; ++i) {
        const int metal = i % int(metals.size());
        const int thing = i / 7 % int(things.size());
        const QString name = QString("%1의%2 %3").arg(metals[metal], things[thing]).arg(i);
        const auto number = [&](int every, int range) {
            return i % every == 0 ? Value() : Value(qint64(i % range));
        };
        Value notes;
        if (i % 7 == 3)
            notes = QString("%1: 제작 재료로 쓰인다.\r\n").arg(name).repeated(i % 5 == 0 ? 40 : 1);
        Row row{qint64(i + 1),
                name,
                i % 3 == 0 ? Value() : QString("%1 %2 %3").arg(metalsE[metal], thingsE[thing]).arg(i),
                number(4, 300),
                number(5, 10),
                number(6, 20),
                qint64(i % 6 + 1),
                kinds[i % kinds.size()],
                QString("장검"),
                i % 2 == 0 ? Value(QString()) : Value(QString("영웅")),
                Value()};
        for (int n = 0; n < 12; ++n)
            row.push_back(number(n + 2, 1000 * (n + 1)));
        row.push_back(i % 9 == 0 ? Value() : Money{qint64(i) * 12345 % 3'000'000'000 * 10000});
        row.insert(row.end(), {number(3, 100000), number(11, 50), number(13, 2000)});
        row.push_back(i % 17 == 0 ? Value(QString("새벽별 세트")) : Value());
        row.insert(row.end(), {number(2, 14), Value(), Value(QString("")), Value(QString("집중"))});
        row.push_back(notes);
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace jet
