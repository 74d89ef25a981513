#pragma once

// Every setting of the program, with its default and its range.

#include "app/UserSettings.h"

#include <array>

namespace Setting {

inline constexpr WholeSetting ServerID{.key = "ServerID", .most = 33};
inline constexpr TextSetting Server{"Server"};
/// The address that the message about a missing price database names.
inline constexpr TextSetting WebBoard{"WebBoard"};

/// The crystal value table's "start*end*step", for the grades S to D.
inline constexpr std::array<TextSetting, 5> CrystalRanges{{
    {"optCryS", "9000*13000*300"},
    {"optCryA", "8000*10000*200"},
    {"optCryB", "7500*8500*100"},
    {"optCryC", "2700*2900*30"},
    {"optCryD", "550*630*10"},
}};

/// What one ancient adena is worth, on every server.
inline constexpr TextSetting AncientAdena{"AncientAdena", "1"};

// The main window. Lengths are in twips.
inline constexpr int LongestLength = 245'000;
inline constexpr WholeSetting MainWindowState{"MainWindowState"};
inline constexpr WholeSetting MainFormLeft{"MainFormLeft", 0, -LongestLength, LongestLength};
inline constexpr WholeSetting MainFormTop{"MainFormTop", 0, -LongestLength, LongestLength};
inline constexpr WholeSetting MainFormWidth{"MainFormWidth", 12'000, 15, LongestLength};
inline constexpr WholeSetting MainFormHeight{"MainFormHeight", 9'000, 15, LongestLength};
inline constexpr WholeSetting AlwaysOnTop{"AlwaysOnTop"};
inline constexpr WholeSetting Recipe{"Recipe"};
inline constexpr WholeSetting Sort{"Sort"};
inline constexpr WholeSetting Grade{.key = "Grade", .most = 6};
inline constexpr WholeSetting Type{.key = "Type", .most = 6};

/// The cost-versus-crystal list's grade, 0 for S to 4 for D.
inline constexpr WholeSetting PrimeCost{.key = "PrimeCost", .most = 4};

// The recipe filters of the price window and of the holdings window, as list indexes.
inline constexpr WholeSetting RecipeGrade{.key = "RecipeGrade", .most = 6};
inline constexpr WholeSetting RecipeType{.key = "RecipeType", .most = 5};
inline constexpr WholeSetting RecipeLevel{.key = "RecipeLevel", .most = 9};
inline constexpr WholeSetting MyItemGrade{.key = "MyItemGrade", .most = 6};
inline constexpr WholeSetting MyItemType{.key = "MyItemType", .most = 5};
inline constexpr WholeSetting MyItemLevel{.key = "MyItemLevel", .most = 9};

// The key of the node that each tree window showed last.
inline constexpr TextSetting TraderNodes{"TraderNodes"};
inline constexpr TextSetting CoinsNodes{"CoinsNodes"};
inline constexpr TextSetting ReagentsNodes{"ReagentsNodes"};
inline constexpr TextSetting QuestsNodes{"QuestsNodes"};
inline constexpr TextSetting ClassNodes{"ClassNodes"};
inline constexpr TextSetting SetsItem{"SetsItem"};
inline constexpr TextSetting DualSwordCost{"DualSwordCost"};

} // namespace Setting
