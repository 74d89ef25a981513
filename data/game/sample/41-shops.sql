-- The luxury merchants' goods: the NPC window has a price in crystals for exactly these.
CREATE TEMP TABLE Luxuries (Name);
INSERT INTO Luxuries (Name) VALUES
    ('다크스크리머'),
    ('미혹의검'),
    ('아카트장궁'),
    ('워액스'),
    ('폴액스'),
    ('피스트블레이드'),
    ('현자의지팡이'),
    ('스톰브링거'),
    ('얼음결정의활'),
    ('오키쉬글레이브'),
    ('워피크'),
    ('저주받은단검'),
    ('차크람'),
    ('크리스탈지팡이'),
    ('플랑베르주'),
    ('컴포짓아머'),
    ('강화미스릴셔츠'),
    ('강화미스릴각반'),
    ('씨커레더메일'),
    ('씨커가죽각반'),
    ('악마의튜닉'),
    ('악마의호즈'),
    ('체인메일셔츠'),
    ('체인각반'),
    ('카르미안튜닉'),
    ('카르미안호즈'),
    ('타워쉴드'),
    ('미스릴건틀렛'),
    ('컴포짓부츠'),
    ('엘다라크'),
    ('강화미스릴장갑'),
    ('체인부츠'),
    ('인어의눈물'),
    ('봉인의귀걸이'),
    ('아쿠아스톤네크리스'),
    ('영생의반지'),
    ('문스톤이어링'),
    ('아쿠아스톤링');

CREATE TEMP TABLE Shelves (Shelf, Item);
INSERT INTO Shelves (Shelf, Item)
WITH Plain AS (SELECT *, Type1 = '지팡이' OR Type2 IS '로브' AS ForMages FROM Items WHERE Grade >= 5 AND Price1 > 0)
SELECT iif(ForMages, '마법사', '전사'), CodeNo FROM Plain WHERE Type IN ('무기', '방어구')
UNION ALL SELECT Type, CodeNo FROM Plain WHERE Type IN ('무기', '방어구')
UNION ALL SELECT '장신구', CodeNo FROM Plain WHERE Type = '액세서리' OR Type1 = '장신구'
UNION ALL SELECT Type1, CodeNo FROM Plain WHERE Type1 IN ('펫', '낚시', '마법서', '부적', '설계도', '염료')
UNION ALL SELECT '사료', CodeNo FROM Plain WHERE Name LIKE '%사료'
UNION ALL SELECT '광물', CodeNo FROM Plain WHERE Name IN ('정령석', '마정석') OR Name GLOB '젬스톤-[BCD]*'
UNION ALL SELECT '잡화', CodeNo FROM Plain
    WHERE Type1 IN ('물약', '화살', '압축팩') OR Name IN ('귀갓길주문서', '되살림주문서', '정령석', '마정석')
UNION ALL SELECT iif(Type = '무기', '명품무기', '명품방어구'), CodeNo FROM Items WHERE Name IN Luxuries;

INSERT INTO Trader (Name, NPC, "Window", Tax, Locations, Villages, Jobs)
SELECT Items.Name, m.Name, iif(Shelf = Shelf1, 1, 2), Surcharge, Domain, Town, Job
FROM Merchants m JOIN Towns USING (Town)
JOIN Shelves ON Shelf IN (Shelf1, Shelf2)
JOIN Items ON CodeNo = Item
WHERE Grade >= TopGrade OR Shelf LIKE '명품%'
ORDER BY m.rowid, 3, CodeNo;

-- Seven Signs goods. Both sellers have 되살림주문서, each at a price of his own.
INSERT INTO SSQ (Name, Type, ancientadena, Scroll, Tax) VALUES
    -- The priests
    ('빈주문서',                 1,    70, 0,   2),
    ('귀갓길주문서',             1,   120, 1,   5),
    ('되살림주문서',             1,   640, 2,  22),
    ('마법시전속도향상물약',     1,   480, 0,  15),
    ('황소의염료',               1, 11500, 0, 360),
    -- Mammon's merchant
    ('되살림주문서',             2,   820, 0,   0),
    ('젬스톤-A그레이드',         2,  9600, 0,   0),
    ('젬스톤-S그레이드',         2, 31000, 0,   0),
    ('이도류제작인지',           2, 21000, 0,   0),
    ('무기강화주문서-D그레이드', 2, 23000, 5,   0),
    ('갑옷강화주문서-D그레이드', 2,  2900, 2,   0);
