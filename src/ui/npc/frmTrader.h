/*
 * Ties the NPC tree to one counter and to the service panels that share it. The window owns them
 * all by value, so the panels live exactly as long as the counter they are given.
 */
#pragma once

#include "ui/common/Window.h"
#include "ui/npc/DualSwordForge.h"
#include "ui/npc/FishingGuild.h"
#include "ui/npc/Gatekeeper.h"
#include "ui/npc/LuxuryMerchant.h"
#include "ui/npc/Manor.h"
#include "ui/npc/Merchant.h"
#include "ui/npc/Olympiad.h"
#include "ui/npc/SevenSigns.h"
#include "ui/npc/SpecialAbilities.h"
#include "ui/npc/Unsealing.h"
#include "ui/npc/WeaponExchange.h"

class Tree;

/// The directory of NPCs, with what each one sells or does and what that costs on this server.
class frmTrader : public Window {
public:
    frmTrader();

private:
    void Form_Load() override;
    void Form_Unload() override;
    void resizeEvent(QResizeEvent* event) override;

    void FillTree();
    void tvTree_NodeClick(const QString& key, const ErrorReport& report);
    npc::Npc npcOf(const QString& key) const;
    void showServicesOf(const npc::Npc& npc);
    void SetSmithDialogue(const npc::Npc& smith);

    Tree* tvTree;
    // Members are initialised in the order of declaration, so the counter has to stay above the
    // panels that are constructed from it.
    npc::Counter m_counter{this};

    npc::Merchant m_merchant{m_counter};
    npc::LuxuryMerchant m_luxuryMerchant{m_counter};
    npc::DualSwordForge m_forge{m_counter};
    npc::SpecialAbilities m_abilities{m_counter};
    npc::WeaponExchange m_exchange{m_counter};
    npc::Unsealing m_unsealing{m_counter};
    npc::Gatekeeper m_gatekeeper{m_counter};
    npc::SevenSigns m_sevenSigns{m_counter};
    // Needs the merchant's list at construction, so m_merchant has to be declared earlier.
    npc::FishingGuild m_fishingGuild{m_counter, m_merchant.list()};
    npc::Olympiad m_olympiad{m_counter};
    npc::Manor m_manor{m_counter};
};
