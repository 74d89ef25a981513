/*
 * Turns a click on an NPC in the tree into the lists and links that the NPC offers. The node's key
 * and path are made into an Npc, which is stored in the shared counter before showServicesOf()
 * picks a panel by role or name. The panels are all built on that one counter, so it is cleared
 * before the next NPC's services appear.
 */
#include "ui/npc/frmTrader.h"

#include "app/Databases.h"
#include "app/Settings.h"
#include "text/Strings.h"
#include "ui/common/Trees.h"
#include "ui/controls/Tree.h"

frmTrader::frmTrader()
    : Window("frmTrader", "NPC 취급 물품 및 비용", Sizable, 12165, 9360)
    , tvTree(add<Tree>(this, "tvTree", {30, 60, 3405, 8715}))
{
    add<StatusBar>(this, "staBar");
    on(tvTree, &Tree::nodeClicked, [this](const QString& key) { tvTree_NodeClick(key, ShowDbError); });
}

void frmTrader::Form_Load()
{
    placeOverMain(12285);
    FillTree();
    m_counter.showLists({m_merchant.list(), m_luxuryMerchant.list()});
    m_counter.info().ClearItemPanel();
    m_counter.info().setNeedsOffered(true);

    // Restoring the last selection takes the same path as a click, but its database errors are
    // ignored. The tree has to be filled by then, or there is no node to select.
    if (const auto key = selectRememberedNode(tvTree, Setting::TraderNodes))
        tvTree_NodeClick(*key, ignoreError);
}

void frmTrader::Form_Unload()
{
    rememberNode(tvTree, Setting::TraderNodes);
}

void frmTrader::resizeEvent(QResizeEvent*)
{
    extendDownTo(tvTree, contentBottom());
    m_counter.reachDownTo(contentBottom());
    m_exchange.fitHeight(height(), contentBottom());
}

void frmTrader::FillTree()
{
    tvTree->setNodes(readTree(":/ui/npc/directory.txt"));
}

void frmTrader::tvTree_NodeClick(const QString& key, const ErrorReport& report)
{
    // A node with children is only a heading: the flag is dropped and the previous NPC's lists
    // stay as they are.
    m_counter.npcIsSelected = tvTree->childKeys(key).isEmpty();
    if (!m_counter.npcIsSelected)
        return;
    m_counter.npc = npcOf(key);
    m_counter.clear();
    withDatabase([this] { showServicesOf(m_counter.npc); }, report);
}

npc::Npc frmTrader::npcOf(const QString& key) const
{
    const QStringList path = tvTree->path(key);
    // A missing smith type becomes 0, and a path of one step gives an empty town. The first step,
    // used below for the castle tax, has to exist.
    npc::Npc npc{
        .role = GetField(key, "-", 1),
        .name = GetField(key, "-", 2),
        .town = path.value(1),
        .smithType = GetField(key, "-", 3).toInt(),
    };
    if (!npc.isMammonSmith())
        withDatabase([&] { npc.castleTax = castleTax(PriceDb(), path.first()); }, ignoreError);
    return npc;
}

void frmTrader::showServicesOf(const npc::Npc& npc)
{
    // The first match wins, so a role tested early takes precedence over a name tested later.
    // Whoever matches nothing is shown as a merchant.
    if (npc.isMammonSmith() || npc.role == u"대장장이") {
        SetSmithDialogue(npc);
        m_forge.show();
    } else if (npc.role == u"게이트키퍼") {
        m_gatekeeper.show();
    } else if (npc.role == u"올림피아드운영자") {
        m_olympiad.show();
    } else if (npc.role == u"장원관리인") {
        m_manor.ShowManorCrops();
    } else if (npc.name == u"알렉산드리아" || npc.name == u"길라두치") {
        m_luxuryMerchant.show();
    } else if (npc.role == u"MammonTrader") {
        m_sevenSigns.ShowSevenSignsGoods(MammonMerchant);
    } else if (npc.name == u"여명의사제" || npc.name == u"황혼의사제") {
        m_sevenSigns.ShowSevenSignsGoods(SevenSignsPriests);
    } else {
        if (npc.role == u"낚시조합원")
            m_fishingGuild.showLinks();
        m_merchant.show();
    }
}

void frmTrader::SetSmithDialogue(const npc::Npc& smith)
{
    m_abilities.showLink();
    if (smith.isMammonSmith()) {
        m_exchange.showLinks();
        m_unsealing.showLink();
    }
}
