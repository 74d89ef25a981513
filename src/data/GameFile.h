#pragma once

#include "data/Database.h"

/// The game's catalogue. Its typed queries are free functions, in one header for each topic.
class GameFile : public Database {
public:
    using Database::Database;
};
