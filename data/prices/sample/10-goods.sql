-- Made-up prices. The files of this folder run in name order on one connection, with the sample's
-- game data attached as "game". Figures here are those of server 1; the last file derives the rest.
CREATE TEMP TABLE Worth (Name, Adena);

-- 안개이슬 is left without a price, to show how the calculators mark a missing one.
INSERT INTO Worth (Name, Adena)
SELECT Name, 2 * Price2 FROM game.Items WHERE Price2 > 0 AND Name <> '안개이슬' ORDER BY CodeNo;

-- Players pay half as much again for a recipe scroll as a shop would ask.
INSERT INTO Worth (Name, Adena)
SELECT Name, price * 3 / 2 FROM game.RecipeList ORDER BY rowid;

-- Soul crystals: three colours in 13 stages.
INSERT INTO Worth (Name, Adena)
WITH RECURSIVE Stages (Stage) AS (SELECT 1 UNION ALL SELECT Stage + 1 FROM Stages WHERE Stage < 13),
Colours (Colour, Base) AS (VALUES ('붉은집혼석', 1200), ('초록집혼석', 1000), ('푸른집혼석', 900))
SELECT Colour || Stage, 4000 + Base * Stage * Stage * Stage FROM Colours, Stages ORDER BY Base DESC, Stage;

-- The shot calculators' sale prices, under their short names.
INSERT INTO Worth (Name, Adena)
WITH Kinds (Short, Long) AS (VALUES ('정탄', '정령탄'), ('마탄', '마정탄'), ('축마', '축마정탄'))
SELECT substr(Name, -5, 1) || Short, Price1 FROM game.Items JOIN Kinds ON Name GLOB Long || '-?그레이드'
ORDER BY CodeNo;

INSERT INTO Worth (Name, Adena) VALUES ('고대의아데나', 3);
