/*
 * Computes every cell of the made-up item table from the row number alone, without random numbers,
 * so a test can build the same table again and compare. The version and code page choose the
 * Korean or French words and the text size; the columns are then added in order, and each row is
 * filled in that same order. Nulls, empty texts and long notes recur at different intervals, so
 * they meet in many combinations.
 */
#include "jetwriter/GameTables.h"

namespace jet {

namespace {

/// The words of the names and texts that are not English.
struct Words {
    QStringList metals, things, kinds;
    // %1 is the metal, %2 the thing and %3 the row number. The pattern sets their order: row 0 is
    // "달빛의검 0" in Korean and "Épée de Lune n°0" in French.
    QString of, sword, hero, set, focus, usedFor;
};

const Words korean{{"달빛", "새벽별", "강철", "미스릴", "흑요석", "오리하루콘", "청람"},
                   {"검", "활", "방패", "투구", "흉갑", "반지", "목걸이", "정탄"},
                   {"무기", "방어구", "액세서리", "재료", "정탄", "기타"},
                   "%1의%2 %3",
                   "장검",
                   "영웅",
                   "새벽별 세트",
                   "집중",
                   "%1: 제작 재료로 쓰인다.\r\n"};

// The lists must be as long as the English ones in gameItems, 7 metals and 8 things, because the
// same indices are used for both. Œ is in code page 1252 but not in Latin-1, so the two cannot be
// mixed up unnoticed. The last % has no digit after it, so arg leaves it alone.
const Words french{{"Lune", "Étoile", "Acier", "Mithril", "Obsidienne", "Orichalque", "Azur"},
                   {"Épée", "Arc", "Bouclier", "Heaume", "Cuirasse", "Anneau", "Collier", "Œil"},
                   {"Armes", "Armure", "Accessoire", "Matériau", "Munition", "Divers"},
                   "%2 de %1 n°%3",
                   "Épée longue",
                   "Héros",
                   "Ensemble Étoile",
                   "Concentration",
                   "%1 : sert à fabriquer, « façonné » à 95 %.\r\n"};

} // namespace

Table gameItems(Version version, int rows, int codePage)
{
    // French needs both Jet 3 and 1252; any other pair, Jet 4 with 1252 included, gives Korean.
    const Words& words = version == Version::Jet3 && codePage == 1252 ? french : korean;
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

    const QStringList metalsE{"Moon", "Dawnstar", "Steel", "Mithril", "Obsidian", "Oriharukon", "Azure"};
    const QStringList thingsE{"Sword", "Bow", "Shield", "Helm", "Mail", "Ring", "Necklace", "Shot"};
    for (int i = 0; i < rows; ++i) {
        const int metal = i % int(words.metals.size());
        // The thing changes only after a full round of the seven metals, so the pairs repeat after
        // 56 rows. Row 8 has metal 1 and thing 1: "Dawnstar Bow 8".
        const int thing = i / 7 % int(words.things.size());
        const QString name = words.of.arg(words.metals[metal], words.things[thing]).arg(i);
        // Null in row 0 and every so many rows after it, else the row number within the range:
        // number(4, 300) is Null in row 8 and 10 in row 310.
        const auto number = [&](int every, int range) {
            return i % every == 0 ? Value() : Value(qint64(i % range));
        };
        Value notes;
        // Rows 3, 10, 17 and so on have a note. Those also divisible by 5 have it 40 times over:
        // in row 10, 23 Korean characters become 920.
        if (i % 7 == 3)
            notes = words.usedFor.arg(name).repeated(i % 5 == 0 ? 40 : 1);
        // The values must follow the order of the add calls above, 33 in all; a new column needs
        // its value at the same place here.
        Row row{qint64(i + 1),
                name,
                i % 3 == 0 ? Value() : QString("%1 %2 %3").arg(metalsE[metal], thingsE[thing]).arg(i),
                number(4, 300),
                number(5, 10),
                number(6, 20),
                qint64(i % 6 + 1),
                words.kinds[i % words.kinds.size()],
                words.sword,
                i % 2 == 0 ? Value(QString()) : Value(words.hero),
                Value()};
        for (int n = 0; n < 12; ++n)
            row.push_back(number(n + 2, 1000 * (n + 1)));
        // The row number is widened before the product, which would overflow an int from row
        // 173956 on. The remainder keeps the amount below 3,000,000,000 before it is scaled by
        // 10000.
        row.push_back(i % 9 == 0 ? Value() : Money{qint64(i) * 12345 % 3'000'000'000 * 10000});
        row.insert(row.end(), {number(3, 100000), number(11, 50), number(13, 2000)});
        row.push_back(i % 17 == 0 ? Value(words.set) : Value());
        row.insert(row.end(), {number(2, 14), Value(), Value(QString("")), Value(words.focus)});
        row.push_back(notes);
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace jet
