-- Adds a whole game's worth of rows, @scale times over, to the sample. Nothing here is random.
BEGIN;

CREATE TEMP TABLE numbers (n INTEGER PRIMARY KEY);
INSERT INTO numbers SELECT value FROM generate_series(0, 30000 * @scale - 1);

-- Of every 6,000 items, 1,600 are equipment with a recipe of eight lines, and the rest are materials.
CREATE TEMP TABLE goods (n INTEGER PRIMARY KEY, name TEXT, crafted INTEGER);
INSERT INTO goods
SELECT n, char(44032 + n * 7919 % 11172, 44032 + n * 104729 % 11172)
          || iif(n < 1600 * @scale, '의장비', '의재료') || printf('%05d', n), n < 1600 * @scale
FROM numbers WHERE n < 6000 * @scale;

INSERT INTO Items (Name, Type, Type1, Grade, Hands, Attack_P, Attack_M, Defence, Soulshots, Spiritshots, Crystal,
                   Weight, Price1, Recipe, Produce, SkillLevel, MP_Recipe, Notes)
SELECT name, iif(crafted, iif(n % 2, '무기', '방어구'), '재료'), iif(crafted, iif(n % 2, '검', '상의'), '재료'),
       iif(crafted, 1 + n % 5, 6), 1, 100 + n % 90, 70, 50, 1, 1, iif(crafted, 100 + n / 100, 0),
       1200, 1000 + n, iif(crafted, 100000 + n, 0), 1, 5, 120, '벤치마크용 아이템'
FROM goods;

INSERT INTO Recipes (CodeNo, Success, Name, Orders, amount)
SELECT 100000 + made.n, 100, iif(line.n = 0, '레시피-' || made.name, material.name), line.n + 1, 1 + line.n * 7
FROM goods AS made, numbers AS line
JOIN goods AS material ON material.n = 1600 * @scale + (made.n * 13 + line.n * 101) % (4400 * @scale)
WHERE made.crafted AND line.n < 8;

DELETE FROM RecipeList;
INSERT INTO RecipeList (Name, Type, Grade, Levels, price)
SELECT '레시피-' || name || '(100%)', iif(n % 2, '무기', '방어'), substr('SABCD', 1 + n % 5, 1), 1 + n % 9, 5000 + n
FROM goods WHERE n < 800 * @scale;

INSERT INTO Monsters (Monsters, Level, hp, mp, Type1, Type2, Type3)
SELECT char(44032 + n * 3571 % 11172) || '괴물' || printf('%05d', n), 1 + n % 80, 1000, 300, '선공', '몬스터', '동물'
FROM numbers WHERE n < 2500 * @scale;

INSERT INTO MonsterLoc (Monsters, Level, Type2, Region, Locations)
SELECT Monsters, Level, Type2, '기란', '용의계곡' FROM Monsters WHERE Monsters LIKE '_괴물%';

INSERT INTO MonsterItem (Monsters, Levels, Type, Items)
SELECT char(44032 + m * 3571 % 11172) || '괴물' || printf('%05d', m), 1 + m % 80, 1 + drops.n % 2,
       iif(crafted AND drops.n % 7 < 3, '레시피-' || name || '(100%)', name)
FROM (SELECT n, n / 12 AS m FROM numbers) AS drops JOIN goods ON goods.n = drops.n * 37 % (6000 * @scale);

INSERT INTO prices.Materials (Name, Currency1)
SELECT name, 100 + n FROM goods WHERE NOT crafted
UNION ALL SELECT Name, price FROM RecipeList;

-- As the program makes it, without an index.
CREATE TABLE prices.MyItem (ID INTEGER, Name TEXT COLLATE NOCASE,
    My1 INTEGER, My2 INTEGER, My3 INTEGER, My4 INTEGER, My5 INTEGER, My6 INTEGER, My7 INTEGER, My8 INTEGER,
    My9 INTEGER, My10 INTEGER, My11 INTEGER, My12 INTEGER, My13 INTEGER, My14 INTEGER, My15 INTEGER, My16 INTEGER,
    My17 INTEGER, My18 INTEGER, My19 INTEGER, My20 INTEGER, My21 INTEGER, My22 INTEGER, My23 INTEGER, My24 INTEGER,
    My25 INTEGER, My26 INTEGER, My27 INTEGER, My28 INTEGER, My29 INTEGER, My30 INTEGER, My31 INTEGER, My32 INTEGER,
    My33 INTEGER, My34 INTEGER, My35 INTEGER, My36 INTEGER, My37 INTEGER, My38 INTEGER, My39 INTEGER, My40 INTEGER);
INSERT INTO prices.MyItem (Name, My1)
SELECT name, 1 + n % 500 FROM goods WHERE NOT crafted ORDER BY n LIMIT 1400 * @scale;

COMMIT;
