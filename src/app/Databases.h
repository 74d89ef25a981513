#pragma once

#include "app/State.h"
#include "data/GameFile.h"
#include "data/PriceFile.h"

/// The game database in the program folder.
struct GameDb : GameFile {
    explicit GameDb(OpenMode mode = ReadOnly)
        : GameFile(GameDbPath, mode)
    {
    }
};

/// The price database in the program folder, on the current server.
struct PriceDb : PriceFile {
    explicit PriceDb(OpenMode mode = ReadOnly)
        : PriceFile(PriceDbPath, mode, ServerID)
    {
    }
};
