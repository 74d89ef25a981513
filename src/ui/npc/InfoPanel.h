#pragma once

#include "ui/npc/ItemCard.h"
#include "ui/npc/MaterialPanel.h"

#include <QScrollArea>

namespace npc {

/// The item card, below it what the NPC asks for the item, and what that is worth. It scrolls in a low
/// window.
class InfoPanel : public QScrollArea {
public:
    explicit InfoPanel(QWidget* parent);

    ItemCard& card() const { return *pic1; }

    /// Fills the card from the game data; a price adds what one crystal comes to. For an unknown item it runs
    /// `ClearItemPanel` and returns false.
    bool ShowItemCard(const GameFile& game, const QString& sItemName, double iPrice = 0);
    /// Fills the card with no more than the item's weight and description, if the game data has them.
    void showBriefCard(const GameFile& game, const QString& name, const QPixmap& picture);
    /// Empties the card and does `hideNeeds`.
    void ClearItemPanel();

    void showNeeds(const std::vector<Need>& needs);
    /// Empties and hides the material panel. Its heading stays.
    void hideNeeds();
    /// Shows or hides the material panel with its heading, as it stands.
    void setNeedsOffered(bool offered);

    void showValue(const QString& text);
    void hideValue();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange();

    ItemCard* pic1;
    Label* m_needsHeading;
    MaterialPanel* pic2;
    QWidget* picWon;
    Label* lblWon;
};

} // namespace npc
