#include "jetwriter/GameTables.h"

namespace jet {

Table gameItems(Version version, int rows)
{
    const int perCharacter = version == Version::Jet4 ? 2 : 1;
    Table table{.name = "Items",
                .columns = {{"ID", Type::LongInteger},
                            {"Name", Type::Text, 50 * perCharacter},
                            {"Kind", Type::Text, 20 * perCharacter},
                            {"Grade", Type::Byte},
                            {"Weight", Type::Integer},
                            {"Price", Type::Money},
                            {"Rate", Type::Double},
                            {"Tradable", Type::Boolean},
                            {"Added", Type::DateTime},
                            {"Note", Type::Memo}}};
    const QStringList metals{"달빛", "새벽", "강철", "미스릴", "흑요석", "Oriharukon", "용뼈"};
    const QStringList things{"검", "활", "방패", "투구", "갑옷", "반지", "목걸이", "Shot"};
    const QStringList kinds{"무기", "방어구", "장신구", "재료", "소모품"};
    for (int i = 0; i < rows; ++i) {
        const QString name = metals[i % metals.size()] + "의 " + things[i / 7 % things.size()];
        Value note;
        if (i % 7 == 3)
            note = QString("%1: 제작에 쓰인다. ").arg(name).repeated(i % 5 == 0 ? 40 : 1);
        table.rows.push_back({qint64(i + 1), QString("%1 %2").arg(name).arg(i), kinds[i % kinds.size()],
                              qint64(i % 6), qint64(i % 3000 - 1000),
                              i % 9 == 0 ? Value() : Money{qint64(i) * 12345 % 100000000000},
                              i % 4 == 0 ? Value() : double(i % 1000) / 8, i % 3 != 0,
                              DateTime{38000.0 + i % 4000 + double(i % 96) / 96}, note});
    }
    return table;
}

} // namespace jet
