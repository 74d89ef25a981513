-- Equipment that monsters drop. Part is its main material, Null for a piece that cannot be crafted.
CREATE TEMP TABLE Gear AS
SELECT CodeNo, Name, Grade, Type, Type1, Type2, 2 * Price2 AS Worth, 16 - 2 * Grade AS Parts,
       Name || coalesce(Part, iif(Type = '액세서리', '원석', '조각')) AS Part
FROM Items LEFT JOIN WeaponKinds ON Kind = Type1
WHERE Type IN ('무기', '방어구', '액세서리') AND Type1 <> '이도류' AND Price2 > 0 ORDER BY CodeNo;

UPDATE Gear SET Part = NULL WHERE Name IN ('청람방패', '길손의검', '길손의모자', '장검', '단검', '롱보우', '메이스',
                                           '가죽셔츠', '가죽바지', '튜닉', '버클러');

-- The monsters tab looks these parts up under exactly these names.
UPDATE Gear SET Part = Name || column2
FROM (VALUES ('워액스', '블레이드'), ('글레이브', '날'), ('체인메일셔츠', '밑감'), ('가죽헬멧', '원형'))
WHERE Name = column1;

-- The main materials: together, about a third of the piece's worth.
INSERT INTO Items (Name, Grade, Type, Type1, Weight, Price1, Price2, Notes)
SELECT Part, 6, '재료', '주재료', 40, Worth / Parts / 300 * 100, Worth / Parts / 300 * 50, Name || '의 주재료.'
FROM Gear WHERE Part NOT NULL ORDER BY rowid;

INSERT INTO MaterialsList (Name, Type, Type1, Type2, price)
SELECT Part, replace(g.Type, '방어구', '방어'), coalesce(g.Type2, replace(g.Type1, '지팡이', '기타')), 0, Price1
FROM Gear g JOIN Items ON Items.Name = Part ORDER BY g.rowid;

-- Grades S and A have only the risky rate, B has both, and the rest only the sure one.
CREATE TEMP TABLE Variants (Product, Success);
INSERT INTO Variants (Product, Success)
SELECT Name, iif(Type = '액세서리', 70, 60) FROM Gear WHERE Part NOT NULL AND Grade <= 3
UNION ALL SELECT Name, 100 FROM Gear WHERE Part NOT NULL AND Grade >= 3;

-- The three bulk materials of a recipe.
CREATE TEMP TABLE Mixes (Type, Grade, First, Second, Third);
INSERT INTO Mixes (Type, Grade, First, Second, Third) VALUES
    ('무기',     1, '명장의모루쇠', '오리하루콘',   '담금질기름'),
    ('무기',     2, '명장의집게',   '오리하루콘',   '미스릴합금'),
    ('무기',     3, '장인의거푸집', '미스릴합금',   '합성코크스'),
    ('무기',     4, '별무늬강판',   '합성코크스',   '밀랍먹인끈'),
    ('무기',     5, '강철',         '거친뼈가루',   '가죽'),
    ('무기',     6, '강철',         '코크스',       '가죽'),
    ('방어구',   1, '명장의모루쇠', '강화금속판',   '겹누빔천'),
    ('방어구',   2, '달빛거푸집',   '겹누빔천',     '금속실'),
    ('방어구',   3, '장인의거푸집', '강화금속판',   '고급가죽'),
    ('방어구',   4, '고급가죽',     '고급스웨이드', '금속섬유'),
    ('방어구',   5, '가죽',         '강철',         '강화실'),
    ('방어구',   6, '가죽',         '강화실',       '스웨이드'),
    ('액세서리', 1, '달빛거푸집',   '오리하루콘',   '엔리아'),
    ('액세서리', 2, '달빛거푸집',   '오리하루콘',   '쏜즈'),
    ('액세서리', 3, '은땜납',       '순백의연마제', '아소페'),
    ('액세서리', 4, '은땜납',       '순백의연마제', '금속실'),
    ('액세서리', 5, '은땜납',       '연마제',       '뼈아교'),
    ('액세서리', 6, '은',           '연마제',       '질긴끈');

-- Recipe lines after the scroll, in the order of their insertion.
CREATE TEMP TABLE Lines (Product, Success, Material, Amount);
INSERT INTO Lines (Product, Success, Material, Amount)
SELECT Product, Success, Part, Parts * (Success + 20) / 120 FROM Variants JOIN Gear ON Name = Product;

-- Each further line takes a percentage of the piece's worth, varied a little from piece to piece.
-- A risky variant needs less of everything.
INSERT INTO Lines (Product, Success, Material, Amount)
WITH Shares AS (
    SELECT Type, Grade, 1 AS Place, First AS Material, 22 AS Percent FROM Mixes
    UNION ALL SELECT Type, Grade, 2, Second, 15 FROM Mixes
    UNION ALL SELECT Type, Grade, 3, Third, 9 FROM Mixes
    UNION ALL SELECT Type, Grade, 4, '결정체-' || Letter || '그레이드', 7 FROM Mixes JOIN Grades USING (Grade) WHERE Grade <= 5
    UNION ALL SELECT Type, Grade, 5, '젬스톤-' || Letter || '그레이드', 4 FROM Mixes JOIN Grades USING (Grade) WHERE Grade <= 5)
SELECT Product, Success, Material,
       max(1, Worth * Percent / 100 * (85 + g.CodeNo * Place * 7 % 31) / 100 * (Success + 20) / 120 / m.Price1)
FROM Variants JOIN Gear g ON g.Name = Product JOIN Shares USING (Type, Grade) JOIN Items m ON m.Name = Material
ORDER BY Place;

INSERT INTO Lines (Product, Success, Material, Amount)
SELECT Kind || '-' || Letter || '그레이드', 100, '결정체-' || Letter || '그레이드', Crystals FROM Shots
UNION ALL SELECT Kind || '-' || Letter || '그레이드', 100, Ore, Ores FROM Shots;

INSERT INTO Lines (Product, Success, Material, Amount) VALUES
    -- 안개이슬 has no market price, so this sword shows the missing-price mark.
    ('서리꽃검',    60, '안개이슬',   12),
    ('서리꽃검',   100, '안개이슬',   20),
    -- Consumables
    ('가시화살',   100, '가시바늘',    4),
    ('가시화살',   100, '나무줄기',   12),
    ('바다향물약', 100, '맑은어유',    3),
    ('바다향물약', 100, '비늘가루',    1),
    ('바다향물약', 100, '물고기보석',  1);

UPDATE Items SET Produce = column2 FROM (VALUES ('가시화살', 500), ('바다향물약', 5)) WHERE Name = column1;

-- The upper half of grades B, C and D, by crystals, asks one more level of skill.
UPDATE Items SET
    Recipe = 1000 + CodeNo,
    Produce = coalesce(Produce, 1),
    SkillLevel = coalesce(Items.SkillLevel, g.SkillLevel + (g.Grade IN (3, 4, 5) AND Crystal > 1200), g.SkillLevel),
    MP_Recipe = coalesce(MP_Recipe, 24 * g.SkillLevel + 6)
FROM Grades g WHERE g.Grade = Items.Grade AND Name IN (SELECT Product FROM Lines);

-- A variant's scroll is its first stored line.
INSERT INTO Recipes (CodeNo, Success, Name, Orders, amount)
WITH Numbered AS (
    SELECT DISTINCT Product, Success, '레시피-' || Product AS Material, 1 AS Orders, 1 AS Amount FROM Lines
    UNION ALL
    SELECT Product, Success, Material, 1 + row_number() OVER (PARTITION BY Product, Success ORDER BY rowid), Amount
    FROM Lines)
SELECT Recipe, Success, Material, Orders, Amount FROM Numbered JOIN Items ON Name = Product
ORDER BY Recipe, Success, Orders;

-- A scroll costs about a fiftieth of what one craft yields.
INSERT INTO RecipeList (Name, Type, Grade, Levels, price)
SELECT r.Name || '(' || Success || '%)',
       replace(Type, '방어구', '방어'), Letter, i.SkillLevel, max(1, Price2 * Produce * Success / 250000) * 100
FROM Recipes r JOIN Items i ON i.Recipe = r.CodeNo JOIN Grades USING (Grade) WHERE Orders = 1 ORDER BY ID;

INSERT INTO Items (Name, Grade, Type, Type1, Weight, Notes)
SELECT '레시피-' || Name, 6, '기타', '레시피', 30, Name || '의 제작법이 적힌 두루마리.'
FROM Items WHERE Name IN (SELECT Product FROM Lines) ORDER BY CodeNo;
