#pragma once

// What the windows share, besides the two files and the settings. No window is told of a change.

#include <QString>

#include <array>

inline const QString AppTitle = "코브린 (Kovrinhall)";

inline QString GameDbPath;
inline QString PriceDbPath;
/// Ends in a separator, so a file name is appended directly.
inline QString IconPath;

/// The server the user plays on, 1 to 33; 0 until one is chosen.
inline int ServerID = 0;
inline QString ServerName;

/// This server's crystal prices by grade code and ore prices by `Ore`. Index 0 is not used.
inline std::array<int, 6> CrystalPrice{};
inline std::array<int, 3> OrePrice{};

/// The key of the record selected last, in whichever window.
inline int CurrentItemCode = 0;

/// Sets all of the above, from the program folder and the settings.
void initState(const QString& programFolder);

/// Makes a server the current one and remembers it. The cached prices are 0 until they are read again.
void changeServer(int id, const QString& name);

/// The main window's caption.
QString titleWithServer();
