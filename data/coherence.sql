-- Names every sample row whose joins do not hold, and fails if there is one.
-- Runs on the game data, with the price file attached as "prices".

-- Names with a number on every server: one Null makes the sum Null.
CREATE TEMP TABLE Priced AS
SELECT Name FROM prices.Materials WHERE
    Currency1 + Currency2 + Currency3 + Currency4 + Currency5 + Currency6 + Currency7
    + Currency8 + Currency9 + Currency10 + Currency11 + Currency12 + Currency13 + Currency14
    + Currency15 + Currency16 + Currency17 + Currency18 + Currency19 + Currency20 + Currency21
    + Currency22 + Currency23 + Currency24 + Currency25 + Currency26 + Currency27 + Currency28
    + Currency29 + Currency30 + Currency31 + Currency32 + Currency33 NOT NULL;

CREATE TEMP VIEW Scrolls AS
SELECT Name || '(' || Success || '%)' AS Name FROM Recipes WHERE Orders = 1;

CREATE TEMP VIEW ItemUses (Place, Name) AS
SELECT 'recipe line', Name FROM Recipes
UNION SELECT 'listed material', Name FROM MaterialsList
UNION SELECT 'merchant''s good', Name FROM Trader
UNION SELECT 'Seven Signs good', Name FROM SSQ
UNION SELECT 'set part', Items FROM SetItems
UNION SELECT 'dual sword', Name FROM DualSword
UNION SELECT 'dual-sword component', Name1 FROM DualSword
UNION SELECT 'dual-sword component', Name2 FROM DualSword
UNION SELECT 'drop', Items FROM MonsterItem WHERE Items NOT IN Scrolls;

-- The rows that the program asks for by name: base prices, shots, castles and dual-sword extras.
CREATE TEMP VIEW FixedPrices (Name) AS
WITH RECURSIVE Stages (Stage) AS (SELECT 1 UNION ALL SELECT Stage + 1 FROM Stages WHERE Stage < 13),
Letters (Letter) AS (VALUES ('S'), ('A'), ('B'), ('C'), ('D'))
SELECT column1 || Letter || '그레이드' FROM (VALUES ('결정체-'), ('젬스톤-')), Letters
UNION SELECT column1 || Stage FROM (VALUES ('붉은집혼석'), ('초록집혼석'), ('푸른집혼석')), Stages
UNION SELECT Letter || column1 FROM (VALUES ('정탄'), ('마탄'), ('축마')), Letters
UNION VALUES ('정령석'), ('마정석'), ('이도류제작인지'), ('정화의돌'), ('고대의아데나'),
    ('아덴성'), ('글루디오성'), ('디온성'), ('기란성'), ('오렌성'), ('인나드릴성'), ('고다드성'), ('루운성');

-- What a variant costs on server 1, against the price of what it yields.
CREATE TEMP VIEW CostRatios AS
SELECT i.Name || ' at ' || Success || '%' AS Name, sum(amount * line.Currency1) / (Produce * made.Currency1) AS Ratio
FROM Items i JOIN Recipes r ON r.CodeNo = i.Recipe
JOIN prices.Materials made ON made.Name = i.Name JOIN prices.Materials line ON line.Name = r.Name
GROUP BY i.CodeNo, Success;

CREATE TEMP TABLE Faults AS
SELECT Place || ' without an item' AS Fault, Name FROM ItemUses
    WHERE Name IS NULL OR Name NOT IN (SELECT Name FROM Items)
UNION ALL SELECT 'item listed twice', Name FROM Items GROUP BY Name HAVING count(*) > 1
UNION ALL SELECT 'price listed twice', Name FROM prices.Materials GROUP BY Name HAVING count(*) > 1
UNION ALL SELECT 'no price on some server', Name
    FROM (SELECT Name FROM FixedPrices UNION SELECT Name FROM Scrolls UNION SELECT Name FROM Recipes WHERE Orders > 1)
    WHERE Name NOT IN Priced AND Name <> '안개이슬'
UNION ALL SELECT 'priced, though meant to have no price', Name FROM prices.Materials WHERE Name = '안개이슬'
UNION ALL SELECT 'recipe without lines', Name FROM Items WHERE Recipe > 0 AND Recipe NOT IN (SELECT CodeNo FROM Recipes)
UNION ALL SELECT 'scroll not offered for pricing', Name FROM Scrolls WHERE Name NOT IN (SELECT Name FROM RecipeList)
UNION ALL SELECT 'scroll not stored first', Name FROM Recipes r
    WHERE Orders = 1 AND ID > (SELECT min(ID) FROM Recipes WHERE CodeNo = r.CodeNo AND Success = r.Success)
UNION ALL SELECT 'cost out of proportion', Name FROM CostRatios WHERE Ratio NOT BETWEEN 0.4 AND 1.3
UNION ALL SELECT 'set part without lines at the set''s rate', s.Items FROM SetItems s JOIN Items i ON i.Name = s.Items
    WHERE Recipe > 0 AND (Recipe, Success) NOT IN (SELECT CodeNo, Success FROM Recipes)
UNION ALL SELECT 'dual sword that no smith makes', Name FROM Items
    WHERE Type1 = '이도류' AND Type2 IS NOT '영웅' AND Name NOT IN (SELECT Name FROM DualSword)
UNION ALL SELECT 'weapon without its three abilities', Name FROM Items i
    WHERE SoulOre > 0 AND 3 <> (SELECT count(Notes) FROM SoulOre s WHERE soulorelv = i.SoulOre
        AND s.Name IN (i.Name || '-' || SoulOreR, i.Name || '-' || SoulOreG, i.Name || '-' || SoulOreB))
UNION ALL SELECT 'seller in an unknown domain', NPC FROM Trader
    WHERE Locations || '성' NOT IN Priced AND Locations NOT IN ('슈트가르트', '리온') GROUP BY NPC
UNION ALL SELECT 'monster without a place', Monsters FROM Monsters
    WHERE (Monsters, Level) NOT IN (SELECT Monsters, Level FROM MonsterLoc)
UNION ALL SELECT 'monster without drops', Monsters FROM Monsters
    WHERE (Monsters, Level) NOT IN (SELECT Monsters, Levels FROM MonsterItem);

SELECT Fault || ': ' || coalesce(Name, 'Null') FROM Faults;

-- A broken constraint is how plain SQL makes the shell exit with a failure.
CREATE TEMP TABLE Verdict (Faults CONSTRAINT "the sample is coherent" CHECK (Faults = 0));
INSERT INTO Verdict SELECT count(*) FROM Faults;
