/*
 * Builds the menu bar from tables of entries that open windows, plus one that runs the exit
 * function handed in. addEntries turns each table into a menu and gathers the shortcuts in
 * m_shortcuts. eventFilter consults that list for the boxes registered with keepShortcutsFrom, so
 * a key added to a table is covered without further work.
 */
#include "ui/main/MainMenu.h"

#include "ui/base/frmAbout.h"
#include "ui/base/frmCastles.h"
#include "ui/base/frmOptions.h"
#include "ui/base/frmServers.h"
#include "ui/calculators/frmDress.h"
#include "ui/calculators/frmPrimeCost.h"
#include "ui/calculators/frmSets.h"
#include "ui/calculators/frmSoulshot.h"
#include "ui/common/Handlers.h"
#include "ui/dualsword/frmDualSCost.h"
#include "ui/dualsword/frmSoulCrysList.h"
#include "ui/dualsword/frmSoulCrystal.h"
#include "ui/guides/Guides.h"
#include "ui/npc/frmTrader.h"
#include "ui/prices/frmItemCurrency.h"
#include "ui/prices/frmMyItem.h"
#include "ui/prices/frmProperty.h"
#include "ui/reference/frmClass.h"
#include "ui/reference/frmMonsters.h"

#include <QKeyEvent>

namespace hub {

MainMenu::MainMenu(QWidget* window, std::function<void()> exit)
    : QMenuBar(window)
{
    // Keeps the bar inside the window where the platform would otherwise move it out, as macOS
    // does.
    setNativeMenuBar(false);
    // clang-format off
    addEntries("mnuKovrin", "코브린", {
        {"mnuExit", "종료(&X)", "", std::move(exit)},
    });
    addEntries("mnuStandardInfo", "기본정보입력", {
        {"mnuServer", "서버선택", "", showWindow<frmServers>},
        {"mnuCastles", "성(영지)별 세율", "", showWindow<frmCastles>},
        {"mnuSep"},
        {"mnuMaterial", "재료 시세 입력", "Ctrl+F1", showWindow<frmItemCurrency>},
        {"mnuCurrency", "완제 시세 입력", "Ctrl+F2"},
        {"mnuSep2"},
        {"mnuMyItem", "재료 보유량 입력", "Ctrl+F3", showWindow<frmMyItem>},
        {"mnuSep1"},
        {"mnuOptions", "옵션", "", showWindow<frmOptions>},
    });
    addEntries("mnuSource", "원가계산", {
        // These two are crossed on purpose.
        {"mnuSoulshot", "정령탄 원가 계산기", "F1", showWindow<frmSoulshot2>},
        {"mnuSoulshot2", "정령탄 원가 계산기2", "F2", showWindow<frmSoulshot>},
        {"mnuSep3"},
        {"mnuSets", "세트아이템 제작 원가", "F3", showWindow<frmSets>},
        {"mnuSep6"},
        {"mnuDress", "예복 만들기", "", showWindow<frmDress>},
        {"mnuDress2", "헤어 악세사리", "", showWindow<frmDress2>},
        {"mnuSep7"},
        {"mnuProperty", "자산관리", "F5", showWindow<frmProperty>},
        {"mnuDualSword", "이도류 제작 원가", "F6", showWindow<frmDualSCost>},
        {"mnuPrimeCost", "원가 결정가", "F7", showWindow<frmPrimeCost>},
    });
    // The doubled ampersand shows as a single one; a lone one would mark the next character as the
    // mnemonic, as in the exit entry.
    addEntries("mnuEtc", "정보", {
        {"mnuSoulCrystalsInfo", "집혼석 옵션 정보", "", showWindow<frmSoulCrystal>},
        {"mnuSoulCrystalList", "집혼석 옵션 무기", "", showWindow<frmSoulCrysList>},
        {"mnuSep4"},
        {"mnuTrader", "NPC 취급 물품 및 비용", "Ctrl+A", showWindow<frmTrader>},
        {"mnuClass", "종족별 직업 && 스킬", "Ctrl+Z", showWindow<frmClass>},
        {"mnuCoins", "동전도감", "Ctrl+W", showWindow<frmCoins>},
        {"mnuReagents", "시약제조", "Ctrl+S", showWindow<frmReagents>},
        {"mnuQuests", "퀘스트", "Ctrl+X", showWindow<frmQuests>},
        {"mnuAgit", "아지트", "Ctrl+E", showWindow<frmAgit>},
        {"mnuSep5"},
        {"mnuMonsters", "몬스터", "Ctrl+Q", showWindow<frmMonsters>},
    });
    addEntries("mnuHelp", "도움말", {
        {"mnuAbout", "코브린 정보", "", showWindow<frmAbout>},
    });
    // clang-format on
}

void MainMenu::keepShortcutsFrom(QWidget* box)
{
    box->installEventFilter(this);
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends ShortcutOverride to the focused widget before it tries the shortcuts, and a widget
    // that accepts it gets the key as ordinary input. Without this branch a text box would take
    // Ctrl+A to select its text, and the menu entry on that key would not fire.
    if (event->type() == QEvent::ShortcutOverride
        && m_shortcuts.contains(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()))) {
        // Ignoring the event tells Qt that nobody claims the key, and returning true keeps the box
        // from seeing it and accepting it after all.
        event->ignore();
        return true;
    }
    return QMenuBar::eventFilter(watched, event);
}

void MainMenu::addEntries(const char* name, const char* caption, const std::vector<Entry>& entries)
{
    QMenu* menu = addMenu(caption);
    menu->setObjectName(name);
    for (const Entry& entry : entries) {
        QAction* action = entry.caption ? menu->addAction(entry.caption) : menu->addSeparator();
        action->setObjectName(entry.name);
        // Separators have no action either and end up disabled. A disabled action does not emit
        // triggered, so the empty function connected below is not called.
        action->setEnabled(entry.action != nullptr);
        action->setShortcut(QKeySequence(entry.shortcut));
        m_shortcuts += action->shortcuts();
        on(action, &QAction::triggered, entry.action);
    }
}

} // namespace hub
