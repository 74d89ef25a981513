-- What all weapons of a kind share. Part is the word that names a weapon's main material.
CREATE TEMP TABLE WeaponKinds (Kind, Hands, Speed, Weight, Part, Red, Green, Blue);
INSERT INTO WeaponKinds (Kind, Hands, Speed, Weight, Part, Red, Green, Blue) VALUES
    ('장검',   1, 2, 1340, '날',   '포커스',   '헬스',         'Crt.데미지'),
    ('단검',   1, 1,  880, '엣지', '백블로',   '마이트모탈',   'Crt.블리드'),
    ('둔기',   1, 2, 1620, '헤드', '앵거',     'Rsk.포커스',   'Crt.스턴'),
    ('격투',   2, 2, 1280, '발톱', '헤이스트', 'Rsk.이베이젼', 'Crt.드레인'),
    ('창',     2, 3, 1960, '창날', '롱블로',   '와이드블로',   '라이트'),
    ('활',     2, 4, 1740, '대',   '가이던스', '칩샷',         '퀵리커버리'),
    ('지팡이', 2, 3, 1020, '머리', '아큐멘',   '엠파워',       '마나업');

-- Stage is the soul-crystal stage, 0 for a weapon that takes none.
CREATE TEMP TABLE Weapons (Name, Grade, Kind, Attack, Magic, Crystal, Stage, Worth);
INSERT INTO Weapons (Name, Grade, Kind, Attack, Magic, Crystal, Stage, Worth) VALUES
    -- S
    ('새벽별의검',     1, '장검',   272, 169, 2180, 13, 68100000),
    ('천둥매의활',     1, '활',     504, 163, 2180, 13, 68100000),
    ('은하수지팡이',   1, '지팡이', 218, 267, 2180, 13, 68100000),
    -- A
    ('노을빛장검',     2, '장검',   233, 145, 2040, 12, 38200000),
    ('해일의창',       2, '창',     238, 135, 2040, 12, 38200000),
    ('그믐달비수',     2, '단검',   181, 126, 1390, 11, 26100000),
    ('잿불의검',       2, '장검',   210, 130, 1390, 11, 26100000),
    -- B
    ('청람의검',       3, '장검',   187, 116, 1510, 10, 17000000),
    ('바위울음망치',   3, '둔기',   195, 112, 1510, 10, 17000000),
    ('서리꽃검',       3, '장검',   170, 105, 1060,  9, 11900000),
    ('솔바람장궁',     3, '활',     315, 102, 1060,  9, 11900000),
    -- C and D: the crystal counts are the steps of the smiths' exchange ladder.
    ('여울목의검',     4, '장검',   159,  98, 2452,  8,  9200000),
    ('범발톱',         4, '격투',   190,  92, 2452,  8,  9200000),
    ('미혹의검',       4, '장검',   144,  89, 1720,  8,  6450000),
    ('다크스크리머',   4, '단검',   124,  87, 1720,  8,  6450000),
    ('아카트장궁',     4, '활',     267,  87, 1720,  8,  6450000),
    ('워액스',         4, '둔기',   150,  87, 1720,  8,  6450000),
    ('폴액스',         4, '창',     147,  84, 1720,  8,  6450000),
    ('피스트블레이드', 4, '격투',   173,  84, 1720,  8,  6450000),
    ('현자의지팡이',   4, '지팡이', 115, 141, 1720,  8,  6450000),
    ('물수리검',       4, '장검',   129,  80, 1148,  6,  4300000),
    ('반딧불지팡이',   4, '지팡이', 103, 127, 1148,  7,  4300000),
    ('스톰브링거',     4, '장검',   122,  75,  916,  5,  3440000),
    ('플랑베르주',     4, '장검',   122,  75,  916,  5,  3440000),
    ('저주받은단검',   4, '단검',   105,  73,  916,  5,  3440000),
    ('얼음결정의활',   4, '활',     225,  73,  916,  5,  3440000),
    ('워피크',         4, '둔기',   127,  73,  916,  5,  3440000),
    ('오키쉬글레이브', 4, '창',     124,  71,  916,  5,  3440000),
    ('차크람',         4, '격투',   146,  71,  916,  5,  3440000),
    ('크리스탈지팡이', 4, '지팡이',  97, 119,  916,  5,  3440000),
    ('파수꾼의검',     5, '장검',   111,  69, 3272,  0,  2450000),
    ('글레이브',       5, '창',     113,  64, 3272,  0,  2450000),
    ('들불검',         5, '장검',   104,  64, 2545,  0,  1910000),
    ('워해머',         5, '둔기',   108,  62, 2545,  0,  1910000),
    ('갈대검',         5, '장검',    94,  58, 1758,  0,  1320000),
    ('크리스',         5, '단검',    81,  56, 1758,  0,  1320000),
    ('조약돌검',       5, '장검',    84,  52, 1170,  0,   878000),
    ('박달나무활',     5, '활',     156,  50, 1170,  0,   878000),
    ('길손의검',       5, '장검',    74,  46,  743,  0,   557000),
    ('도토리지팡이',   5, '지팡이',  60,  73,  743,  0,   557000),
    -- No grade
    ('장검',           6, '장검',    45,  28,    0,  0,    87000),
    ('단검',           6, '단검',    38,  26,    0,  0,    78000),
    ('롱보우',         6, '활',      77,  25,    0,  0,    64000),
    ('메이스',         6, '둔기',    46,  27,    0,  0,    83000),
    ('견습생의지팡이', 6, '지팡이',  35,  43,    0,  0,    82000);

-- Shops have no price for anything above grade C.
INSERT INTO Items (Name, Grade, Type, Type1, Hands, Attack_P, Attack_M, MP_Down, Soulshots, Spiritshots, Speed,
                   Crystal, Weight, Price1, Price2, SoulOre, SoulOreR, SoulOreG, SoulOreB, Notes)
SELECT Name, Grade, '무기', Kind, Hands, Attack, Magic, iif(Kind = '활', 9 - Grade, 0),
       iif(Kind = '활', 4, 1) + (Grade IN (4, 5)), 1 + (Grade IN (4, 5)), Speed,
       Crystal, Weight + w.rowid % 9 * 10, iif(Grade >= 4, Worth, 0), Worth / 2,
       Stage, iif(Stage, Red, NULL), iif(Stage, Green, NULL), iif(Stage, Blue, NULL),
       iif(Stage, Red || ', ' || Green || ', ' || Blue || ' 중 하나의 기능을 부여할 수 있다.', NULL)
FROM Weapons w JOIN WeaponKinds USING (Kind) ORDER BY w.rowid;

-- Heroes' weapons are neither made nor traded.
INSERT INTO Items (Name, Grade, Type, Type1, Type2, Hands, Attack_P, Attack_M, Soulshots, Spiritshots, Crystal, Weight, Notes) VALUES
    ('개선장군의검', 1, '무기', '장검',   '영웅', 1, 305, 186, 1, 1, 0, 1250, '영웅의 자리에 있는 동안만 쥘 수 있다.'),
    ('인피니티윙',   1, '무기', '이도류', '영웅', 2, 368, 186, 1, 1, 0, 2100, NULL);

CREATE TEMP TABLE Abilities (Ability, Notes);
INSERT INTO Abilities (Ability, Notes) VALUES
    ('포커스',       '항상 크리티컬이 증가한다.'),
    ('헬스',         '항상 MAX HP가 증가한다.'),
    ('Crt.데미지',   '크리티컬 시 타겟에게 추가 데미지를 준다.'),
    ('백블로',       '타겟의 뒤쪽에서 공격했을 때 크리티컬 확률이 증가한다.'),
    ('마이트모탈',   '항상 모탈 블로우/데들리 블로우(계열) 스킬이 성공할 확률이 증가한다.'),
    ('Crt.블리드',   '크리티컬 시 타겟에게 출혈 효과를 일으킨다.'),
    ('앵거',         '항상 MAX HP가 감소하고, 공격 시 추가 데미지를 준다.'),
    ('Rsk.포커스',   'HP가 일정 이하가 됐을 때 크리티컬 확률이 증가한다.'),
    ('Crt.스턴',     '크리티컬 시 범위로 스턴이 걸린다.'),
    ('헤이스트',     '공격 속도가 빠르다.'),
    ('Rsk.이베이젼', 'HP가 일정 이하가 됐을 때 회피가 증가한다.'),
    ('Crt.드레인',   '크리티컬 시 타겟의 HP일부를 드레인한다.'),
    ('롱블로',       '효과 범위 길이가 길다.'),
    ('와이드블로',   '효과 범위 각도가 크다.'),
    ('라이트',       '무게가 가볍다.'),
    ('가이던스',     '항상 명중이 증가한다.'),
    ('칩샷',         '일반 공격의 소모 MP가 적다.'),
    ('퀵리커버리',   '재사용 딜레이가 짧다.'),
    ('아큐멘',       '마법 시전 속도가 일정 확률 증가한다.'),
    ('엠파워',       '마법 공격력이 증가한다.'),
    ('마나업',       '항상 최대 MP가 증가한다.');

INSERT INTO SoulOre (Name, orecolor, soulorelv, gemstone, Fee, Notes)
WITH Offers AS (
    SELECT CodeNo, Name, SoulOre, 1 AS Place, '붉은집혼석' AS Colour, SoulOreR AS Ability FROM Items
    UNION ALL SELECT CodeNo, Name, SoulOre, 2, '초록집혼석', SoulOreG FROM Items
    UNION ALL SELECT CodeNo, Name, SoulOre, 3, '푸른집혼석', SoulOreB FROM Items),
-- The counts that the price window reckons with.
Stages (SoulOre, Gems) AS (
    VALUES (5, 97), (6, 238), (7, 306), (8, 555), (9, 222), (10, 339), (11, 157), (12, 140), (13, 82))
SELECT Name || '-' || Ability, Colour, SoulOre, ifnull(Gems, 10 * SoulOre), 0, Notes
FROM Offers LEFT JOIN Abilities USING (Ability) LEFT JOIN Stages USING (SoulOre)
WHERE SoulOre > 0 ORDER BY CodeNo, Place;
