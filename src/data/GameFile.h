#pragma once

#include "data/Database.h"

/// The game's catalogue. Its typed queries are free functions, in one header for each topic.
class GameFile : public Database {
public:
    GameFile(QString path, OpenMode mode)
        : Database(std::move(path), mode)
    {
        // The cache dies with the operation, and a scan is faster reusing a few pages than allocating many.
        query("PRAGMA cache_size = 24");
    }
};
