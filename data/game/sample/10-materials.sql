-- Raw materials. List and SubList say where the price and holdings windows offer them.
CREATE TEMP TABLE Raw (Name, List, SubList, Worth);
INSERT INTO Raw (Name, List, SubList, Worth) VALUES
    -- Gathered and dropped.
    ('나무줄기',           '기본재료', '1',           90),
    ('연마제',             '기본재료', '1',          180),
    ('스웨이드',           '기본재료', '1',          260),
    ('피혁',               '기본재료', '1',          140),
    ('실',                 '기본재료', '1',           80),
    ('철광석',             '기본재료', '1',          220),
    ('흑탄',               '기본재료', '1',          170),
    ('숯',                 '기본재료', '1',          160),
    ('동물뼈조각',         '기본재료', '1',          130),
    ('은',                 '기본재료', '1',          420),
    ('미스릴원석',         '기본재료', '1',          900),
    ('오리하루콘원석',     '기본재료', '1',         2600),
    ('아다만타이트',       '기본재료', '1',         4400),
    ('쏜즈',               '기본재료', '1',         5200),
    ('아소페',             '기본재료', '1',         5600),
    ('엔리아',             '기본재료', '1',        11000),
    ('거푸집접착제',       '기본재료', '1',         5400),
    ('거푸집윤활액',       '기본재료', '1',         9200),
    ('거푸집강화제',       '기본재료', '1',        21000),
    ('안개이슬',           '기본재료', '1',         3000),
    -- Bought in town.
    ('정령석',             '기본재료', '기타',       250),
    ('마정석',             '기본재료', '기타',       450),
    ('정화의돌',           '기본재료', '기타',      2800),
    ('이도류제작인지',     '기본재료', '기타',     64000),
    -- From fishing, for the recipes that anyone can learn.
    ('물고기기름',         '일반재료', '일반재료',    30),
    ('중급물고기기름',     '일반재료', '일반재료',   150),
    ('상급물고기기름',     '일반재료', '일반재료',   740),
    ('물고기비늘',         '일반재료', '일반재료',   120),
    ('반짝이는물고기비늘', '일반재료', '일반재료',   180),
    ('가는물고기가시',     '일반재료', '일반재료',   170),
    ('굵은물고기가시',     '일반재료', '일반재료',   270),
    ('물고기보석',         '일반재료', '주재료',     300),
    ('반짝이는물고기보석', '일반재료', '주재료',     620);

INSERT INTO Raw (Name, List, SubList, Worth)
SELECT '결정체-' || Letter || '그레이드', '기본재료', '기타', CrystalWorth FROM Grades WHERE Grade <= 5;
INSERT INTO Raw (Name, List, SubList, Worth)
SELECT '젬스톤-' || Letter || '그레이드', '기본재료', '기타', GemWorth FROM Grades WHERE Grade <= 5;

-- Combined materials, worth a little more than what goes into them.
CREATE TEMP TABLE Combined (Name, List, SubList, SkillLevel, Produce, Worth);
INSERT INTO Combined (Name, List, SubList, SkillLevel, Produce, Worth) VALUES
    ('코크스',       '기본재료', '3',        1,  1,   1100),
    ('가죽',         '기본재료', '3',        1,  1,    760),
    ('질긴끈',       '기본재료', '3',        1,  1,    560),
    ('거친뼈가루',   '기본재료', '3',        1,  1,   1100),
    ('강화실',       '기본재료', '3',        1, 20,    220),
    ('강철',         '기본재료', '3',        2,  1,   2100),
    ('합성코크스',   '기본재료', '3',        2,  1,   5200),
    ('순백의연마제', '기본재료', '3',        2,  1,   3300),
    ('고급스웨이드', '기본재료', '3',        2,  1,   2300),
    ('금속섬유',     '기본재료', '3',        2, 20,    440),
    ('뼈아교',       '기본재료', '3',        2,  1,   2800),
    ('은땜납',       '기본재료', '3',        2,  1,   3900),
    ('고급가죽',     '기본재료', '3',        3,  1,   4000),
    ('금속실',       '기본재료', '3',        3,  1,   3500),
    ('미스릴합금',   '기본재료', '3',        3,  1,  11000),
    ('오리하루콘',   '기본재료', '3',        3,  1,  16000),
    ('강화금속판',   '기본재료', '3',        3,  1,   7700),
    ('별무늬강판',   '기본재료', '3',        3,  1,  11000),
    ('겹누빔천',     '기본재료', '3',        3,  1,  11000),
    ('담금질기름',   '기본재료', '3',        3,  1,   9200),
    ('밀랍먹인끈',   '기본재료', '3',        3,  1,   5400),
    ('장인의거푸집', '기본재료', '3',        4,  1,  40000),
    ('달빛거푸집',   '기본재료', '3',        4,  1,  43000),
    ('명장의집게',   '기본재료', '3',        5,  1,  91000),
    ('명장의모루쇠', '기본재료', '3',        5,  1, 140000),
    ('맑은어유',     '일반재료', '조합재료', 1,  1,    360),
    ('비늘가루',     '일반재료', '조합재료', 1,  1,    580),
    ('가시바늘',     '일반재료', '조합재료', 1,  1,    660);

-- The longest chain fills the material tree's six levels:
-- 명장의모루쇠, 장인의거푸집, 별무늬강판, 강철, 코크스, 흑탄.
CREATE TEMP TABLE CombinedLines (Product, Material, Amount);
INSERT INTO CombinedLines (Product, Material, Amount) VALUES
    ('코크스',       '흑탄',                2),
    ('코크스',       '숯',                  4),
    ('가죽',         '피혁',                5),
    ('질긴끈',       '나무줄기',            4),
    ('질긴끈',       '실',                  2),
    ('거친뼈가루',   '동물뼈조각',          8),
    ('강화실',       '실',                 30),
    ('강화실',       '질긴끈',              3),
    ('강철',         '철광석',              4),
    ('강철',         '코크스',              1),
    ('합성코크스',   '코크스',              2),
    ('합성코크스',   '오리하루콘원석',      1),
    ('순백의연마제', '연마제',              5),
    ('순백의연마제', '거친뼈가루',          2),
    ('고급스웨이드', '스웨이드',            4),
    ('고급스웨이드', '거친뼈가루',          1),
    ('금속섬유',     '강화실',             20),
    ('금속섬유',     '은',                  9),
    ('뼈아교',       '거친뼈가루',          2),
    ('뼈아교',       '피혁',                3),
    ('은땜납',       '은',                  6),
    ('은땜납',       '코크스',              1),
    ('고급가죽',     '가죽',                3),
    ('고급가죽',     '강화실',              5),
    ('고급가죽',     '숯',                  2),
    ('금속실',       '금속섬유',            6),
    ('금속실',       '실',                  8),
    ('미스릴합금',   '미스릴원석',          3),
    ('미스릴합금',   '강철',                2),
    ('미스릴합금',   '순백의연마제',        1),
    ('오리하루콘',   '오리하루콘원석',      3),
    ('오리하루콘',   '합성코크스',          1),
    ('오리하루콘',   '은',                  4),
    ('강화금속판',   '금속섬유',            8),
    ('강화금속판',   '미스릴원석',          4),
    ('별무늬강판',   '강철',                3),
    ('별무늬강판',   '은땜납',              1),
    ('겹누빔천',     '고급스웨이드',        2),
    ('겹누빔천',     '강화실',             25),
    ('담금질기름',   '순백의연마제',        1),
    ('담금질기름',   '쏜즈',                1),
    ('밀랍먹인끈',   '질긴끈',              4),
    ('밀랍먹인끈',   '뼈아교',              1),
    ('장인의거푸집', '별무늬강판',          2),
    ('장인의거푸집', '거푸집접착제',        2),
    ('장인의거푸집', '아다만타이트',        1),
    ('달빛거푸집',   '은땜납',              4),
    ('달빛거푸집',   '거푸집윤활액',        2),
    ('달빛거푸집',   '아소페',              1),
    ('명장의집게',   '미스릴합금',          4),
    ('명장의집게',   '담금질기름',          2),
    ('명장의집게',   '엔리아',              2),
    ('명장의모루쇠', '장인의거푸집',        2),
    ('명장의모루쇠', '오리하루콘',          2),
    ('명장의모루쇠', '거푸집강화제',        1),
    ('맑은어유',     '물고기기름',          6),
    ('맑은어유',     '중급물고기기름',      1),
    ('비늘가루',     '물고기비늘',          3),
    ('비늘가루',     '반짝이는물고기비늘',  1),
    ('가시바늘',     '가는물고기가시',      2),
    ('가시바늘',     '굵은물고기가시',      1);

INSERT INTO Items (Name, Grade, Type, Type1, Weight, Price1, Price2, Notes)
SELECT Name, 6, '재료', '재료', 2, Worth, Worth / 2, '제작에 두루 쓰이는 재료.' FROM Raw ORDER BY rowid;

INSERT INTO Items (Name, Grade, Type, Type1, Weight, Price1, Price2, MP_Recipe, SkillLevel, Produce, Recipe, Notes)
SELECT Name, 6, '재료', '재료', 3, Worth, Worth / 2, 8 * SkillLevel, SkillLevel, Produce, rowid,
       '여러 재료를 합쳐 만든 중간 재료.'
FROM Combined ORDER BY rowid;

-- These recipes take no scroll. Position 1 would mark one, so their lines start at 2.
INSERT INTO Recipes (CodeNo, Success, Name, Orders, amount)
SELECT Items.Recipe, 100, l.Material, 1 + row_number() OVER (PARTITION BY l.Product ORDER BY l.rowid), l.Amount
FROM CombinedLines l JOIN Items ON Items.Name = l.Product ORDER BY l.rowid;

INSERT INTO MaterialsList (Name, Type, Type1, Type2, price)
SELECT Name, List, SubList, 0, Worth FROM Raw ORDER BY rowid;
INSERT INTO MaterialsList (Name, Type, Type1, Type2, price)
SELECT Name, List, SubList, min(SkillLevel, 4), Worth FROM Combined ORDER BY rowid;
