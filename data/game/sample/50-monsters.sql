-- Four ordinary monsters, a boss and a raid boss for each region. 잿빛늑대 occurs at two levels.
CREATE TEMP TABLE Bestiary (Region, Name, Level, Kind, Temper, Attribute);
INSERT INTO Bestiary (Region, Name, Level, Kind, Temper, Attribute) VALUES
    ('리온',       '눈밭토끼',             2, '몬스터', '비선공', '동물'),
    ('리온',       '어린잿빛늑대',         5, '몬스터', '비선공', '동물'),
    ('리온',       '고드름도깨비',         9, '몬스터', '선공',   '정령'),
    ('리온',       '잿빛늑대',            14, '몬스터', '선공',   '동물'),
    ('리온',       '늑대우두머리 흰갈기', 10, '보스',   '선공',   '동물'),
    ('리온',       '설원의폭군 우르막',   20, '레이드', '비선공', '거인'),
    ('슈트가르트', '갱도박쥐',             3, '몬스터', '비선공', '동물'),
    ('슈트가르트', '녹슨태엽인형',         8, '몬스터', '비선공', '인형'),
    ('슈트가르트', '탄가루두더지',        12, '몬스터', '선공',   '동물'),
    ('슈트가르트', '광차도둑',            17, '몬스터', '선공',   '인간형'),
    ('슈트가르트', '갱도감독 쇠수염',     19, '보스',   '선공',   '인간형'),
    ('슈트가르트', '폭주한굴착기',        10, '레이드', '비선공', '인형'),
    ('글루디오',   '들쥐도적',            11, '몬스터', '비선공', '인간형'),
    ('글루디오',   '잿빛늑대',            18, '몬스터', '비선공', '동물'),
    ('글루디오',   '허수아비망령',        23, '몬스터', '선공',   '언데드'),
    ('글루디오',   '모래집게',            28, '몬스터', '선공',   '곤충'),
    ('글루디오',   '도적두목 외눈이',     27, '보스',   '선공',   '인간형'),
    ('글루디오',   '모래여왕 세르카',     30, '레이드', '비선공', '곤충'),
    ('디온',       '늪두꺼비',            22, '몬스터', '비선공', '동물'),
    ('디온',       '가시덩굴손',          27, '몬스터', '비선공', '식물'),
    ('디온',       '꿀도둑말벌',          33, '몬스터', '선공',   '곤충'),
    ('디온',       '이끼돌거인',          38, '몬스터', '선공',   '거인'),
    ('디온',       '늙은덩굴 뿌리할멈',   36, '보스',   '선공',   '식물'),
    ('디온',       '늪의주인 보그란',     40, '레이드', '비선공', '정령'),
    ('기란',       '부두밀수꾼',          35, '몬스터', '비선공', '인간형'),
    ('기란',       '돌비늘도마뱀',        41, '몬스터', '비선공', '용족'),
    ('기란',       '협곡날개뱀',          47, '몬스터', '선공',   '용족'),
    ('기란',       '동굴뼈기사',          54, '몬스터', '선공',   '언데드'),
    ('기란',       '밀수선장 검은돛',     45, '보스',   '선공',   '인간형'),
    ('기란',       '협곡의날개 타르벤',   60, '레이드', '비선공', '용족'),
    ('인나드릴',   '갈대요정',            37, '몬스터', '비선공', '정령'),
    ('인나드릴',   '진흙악어',            42, '몬스터', '비선공', '동물'),
    ('인나드릴',   '물거품마녀',          46, '몬스터', '선공',   '인간형'),
    ('인나드릴',   '산호병정',            51, '몬스터', '선공',   '인형'),
    ('인나드릴',   '악어왕 누런이빨',     52, '보스',   '선공',   '동물'),
    ('인나드릴',   '심해의노래 미렐',     50, '레이드', '비선공', '정령'),
    ('오렌',       '홀씨버섯',            25, '몬스터', '비선공', '식물'),
    ('오렌',       '그늘거미',            44, '몬스터', '비선공', '곤충'),
    ('오렌',       '떠도는마도서',        52, '몬스터', '선공',   '인형'),
    ('오렌',       '안개산적',            58, '몬스터', '선공',   '인간형'),
    ('오렌',       '거미어미 실타래',     57, '보스',   '선공',   '곤충'),
    ('오렌',       '탑그림자 오르딘',     65, '레이드', '비선공', '악마'),
    ('아덴',       '옛전장의창병',        55, '몬스터', '비선공', '언데드'),
    ('아덴',       '거울환영',            61, '몬스터', '비선공', '정령'),
    ('아덴',       '잿불사냥개',          66, '몬스터', '선공',   '악마'),
    ('아덴',       '탑의문지기',          72, '몬스터', '선공',   '인형'),
    ('아덴',       '망국의기수',          69, '보스',   '선공',   '언데드'),
    ('아덴',       '무너진왕 할데르',     75, '레이드', '비선공', '언데드'),
    ('루운',       '굶주린들소',          63, '몬스터', '비선공', '동물'),
    ('루운',       '울부짖는고목',        68, '몬스터', '비선공', '식물'),
    ('루운',       '틈새의방랑자',        74, '몬스터', '선공',   '악마'),
    ('루운',       '밤안개기사',          79, '몬스터', '선공',   '언데드'),
    ('루운',       '숲의묘지기',          77, '보스',   '선공',   '언데드'),
    ('루운',       '틈새의눈 네뷸락',     84, '레이드', '비선공', '악마'),
    ('고다드',     '온천원숭이',          70, '몬스터', '비선공', '동물'),
    ('고다드',     '용암딱정벌레',        76, '몬스터', '비선공', '곤충'),
    ('고다드',     '영묘의근위병',        80, '몬스터', '선공',   '언데드'),
    ('고다드',     '화로의불꽃거인',      83, '몬스터', '선공',   '거인'),
    ('고다드',     '근위대장 금빛투구',   82, '보스',   '선공',   '언데드'),
    ('고다드',     '화산의심장 이그렌',   87, '레이드', '비선공', '용족');

INSERT INTO Monsters (ID, Monsters, Level, hp, mp, Type1, Type2, Type3)
SELECT rowid, Name, Level, (40 + 12 * Level + Level * Level / 2) * CASE Kind WHEN '레이드' THEN 60 WHEN '보스' THEN 5 ELSE 1 END,
       30 + 6 * Level + Level * Level / 7, Temper, Kind, Attribute
FROM Bestiary ORDER BY rowid;

-- Ordinary monsters take their region's areas in turn, so that a search of any area finds one.
INSERT INTO MonsterLoc (Monsters, Level, Type2, Region, Locations)
SELECT Name, Level, Kind, Region, Area FROM Bestiary b JOIN Areas a USING (Region)
WHERE Kind = '몬스터' AND (a.rowid + b.rowid) % 4 = 0 ORDER BY b.rowid, a.rowid;

INSERT INTO MonsterLoc (Monsters, Level, Type2, Region, Locations)
SELECT Name, Level, Kind, Region, Area FROM Bestiary b JOIN Fields USING (Region)
WHERE (Kind, Place) IN (VALUES ('보스', 3), ('레이드', 5)) ORDER BY b.rowid;

-- Everything that monsters yield. Type is 1 for a drop and 2 for a spoil; Grade picks the monsters' levels.
CREATE TEMP TABLE Loot (Name, Grade, Type);
INSERT INTO Loot (Name, Grade, Type)
SELECT Name, Grade, 1 FROM Gear
UNION ALL SELECT Part, Grade, 1 FROM Gear WHERE Part NOT NULL
UNION ALL SELECT Part, Grade, 2 FROM Gear WHERE Part NOT NULL
UNION ALL SELECT Name, Grades.Grade, 2 FROM RecipeList JOIN Grades ON Letter = RecipeList.Grade
UNION ALL SELECT Name, Grade, 1 FROM Goods JOIN Grades ON Name GLOB '[무갑]*강화주문서-' || Letter || '*'
UNION ALL SELECT Name, 3 + rowid % 2, 1 FROM Goods WHERE Category IN ('동전', '시약')
UNION ALL SELECT Name, 6, 1 FROM Goods WHERE Category IN ('물약', '화살')
UNION ALL SELECT Name, 6 - SkillLevel, 2 FROM Combined WHERE SubList = '3'
UNION ALL SELECT Name, iif(Worth < 500, 4, 1) + rowid % 3, 1 FROM Raw WHERE SubList = '1'
UNION ALL SELECT Name, iif(Worth < 500, 4, 1) + (rowid + 1) % 3, 2 FROM Raw WHERE SubList = '1';

-- Dealt out like cards among the monsters of each grade's levels.
INSERT INTO MonsterItem (Monsters, Levels, Type, Items)
WITH Hands AS (
    SELECT ID, Monsters, Level, Grade, row_number() OVER (PARTITION BY Grade ORDER BY ID) - 1 AS Seat,
           count(*) OVER (PARTITION BY Grade) AS Seats
    FROM Monsters JOIN Grades ON Level BETWEEN FromLevel AND ToLevel),
Cards AS (SELECT *, row_number() OVER (PARTITION BY Grade ORDER BY rowid) AS Card FROM Loot)
SELECT Monsters, Level, Type, Name FROM Hands JOIN Cards USING (Grade)
WHERE Card % Seats = Seat ORDER BY ID, Type, Card;
