#pragma once

#include "ui/controls/Controls.h"

#include <array>

namespace npc {

/// One thing that an NPC asks for.
struct Need {
    QPixmap picture;
    QString name;
    QString count;
};

/// So many of an item, under its own picture.
Need need(const QString& item, const QString& count);
/// A smith's fee, with the castle tax that it comes from.
Need feeNeed(qint64 adena, int castleTax);

/// Up to five needs, each as a picture, a name and a count.
class MaterialPanel : public Panel {
public:
    explicit MaterialPanel(QWidget* parent);

    void setNeeds(const std::vector<Need>& needs);

private:
    struct Line {
        PictureBox* picture;
        Label* name;
        Label* count;
    };

    std::array<Line, 5> m_lines{};
};

} // namespace npc
