#pragma once

#include "data/Drops.h"
#include "data/Monsters.h"

#include <QWidget>

class Grid;
class Label;

namespace reference {

struct MonsterDetails {
    QString title;
    std::optional<MonsterStats> stats;
    QStringList areas;
    std::vector<Drop> drops;
};

/// One monster: its name, its properties beside its areas, and what it yields. The list of what it yields
/// takes whatever height the panel is given.
class MonsterPanel : public QWidget {
    Q_OBJECT

public:
    /// In twips.
    static constexpr int Width = 6795;

    explicit MonsterPanel(QWidget* parent);

    void Clear_Screen();
    /// Replaces all that is shown.
    void showMonster(const MonsterDetails& monster);

signals:
    void gridDoubleClicked();

private:
    void resizeEvent(QResizeEvent*) override;
    void showStats(const std::optional<MonsterStats>& stats);
    void showAreas(const QStringList& areas);
    void showDrops(const std::vector<Drop>& drops);

    Label* lblTitle;
    Grid* fgrd;
    Grid* fgrd2;
};

} // namespace reference
