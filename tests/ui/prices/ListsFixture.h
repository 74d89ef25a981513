/*
 * Fills the game database with small material, recipe and item tables as the fixture is
 * constructed, so that tests built on it can check order, blanks and costs against known rows.
 */
#pragma once

#include "support/ProgramTest.h"

/// A few rows for every list of the price and holdings windows, none of them in name order.
class ListsFixture : public ProgramTest {
protected:
    ListsFixture()
    {
        // 숯 has a NULL price and 은 a price of 0, which the price window shows differently; 강철
        // comes before 강화실 although its fourth column, which orders the list, is larger.
        game.sql(R"(
            INSERT INTO MaterialsList VALUES
                ('철광석', '기본재료', '1', 0, 1200), ('숯', '기본재료', '1', 0, NULL), ('은', '기본재료', '1', 0, 0),
                ('강철', '기본재료', '3', 2, 2100), ('강화실', '기본재료', '3', 1, 220),
                ('정령석', '기본재료', '기타', 0, 250),
                ('하늘검날', '무기', '단검', 0, 9000), ('가시검날', '무기', '장검', 0, 5000),
                ('Moon조각', '방어', '투구', 0, 700);
            INSERT INTO RecipeList VALUES
                ('검(60%)', '무기', 'S', 9, 3000), ('활(60%)', '무기', 'A', 9, 2000),
                ('도끼(60%)', '무기', 'A', 10, 2500), ('반지(70%)', '액세서리', 'A', 7, 1000);
            INSERT INTO Items (Name, Recipe, Produce, MP_Recipe, SkillLevel) VALUES
                ('강철', 1, 1, 16, 2), ('강화실', 2, 20, 8, 1);
            INSERT INTO Recipes (CodeNo, Name, amount) VALUES
                (1, '철광석', 10), (1, '숯', 2), (2, '숯', 3), (2, '은', 1))");
    }
};
