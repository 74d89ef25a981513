#include "data/Sets.h"

namespace {

SetPart readPart(const Record& row)
{
    return {
        .set = row.text("Name"),
        .success = row.number("Success"),
        .grade = row.text("Grade"),
        .sort = row.number("Sort"),
        .item = row.text("Items"),
        .comments = row.text("Comments"),
        .completesSet = row.number("Sets").value() == 0,
        .otherLayout = row.number("types").value() == 1,
    };
}

} // namespace

std::vector<SetPart> setHeads(const GameFile& game)
{
    return game.query("SELECT * FROM SetItems WHERE Sort = 1 ORDER BY Name COLLATE NOCASE, Success, rowid")
        .map(readPart);
}

std::vector<SetPart> allSetParts(const GameFile& game)
{
    return game.query("SELECT * FROM SetItems ORDER BY rowid").map(readPart);
}

std::vector<SetPart> partsOfSet(const GameFile& game, const QString& set, Number success)
{
    return game
        .query("SELECT * FROM SetItems WHERE Name = ? AND Success IS ? ORDER BY Sort, rowid", {set, success})
        .map(readPart);
}
