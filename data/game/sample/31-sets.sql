-- Layout is 1 for jewellery, which takes the arrangement with five pictures.
CREATE TEMP TABLE Suits (Suit, Letter, Layout, Comments);
INSERT INTO Suits (Suit, Letter, Layout, Comments) VALUES
    ('새벽별세트',     'S',    0, '최대 HP와 방어력이 크게 오른다.'),
    ('그믐달로브세트', 'A',    0, '주문이 빨라지고 MP가 빨리 찬다.'),
    ('청람세트',       'B',    0, '최대 HP가 오르고 걸음이 빨라진다.'),
    ('여울목사슬세트', 'C',    0, '단검에 받는 피해가 줄어든다.'),
    ('물빛장신구세트', 'C',    1, '마법 저항이 고르게 오른다.'),
    ('길손세트',       'D',    0, '회피가 오른다.'),
    ('풋내기가죽세트', '무급', 0, 'HP가 조금 빨리 찬다.');

-- Sort places the picture. For armour: 1 body, 2 legs, 3 head, 4 hands, 5 feet, 6 shield.
CREATE TEMP TABLE SuitParts (Suit, Sort, Item);
INSERT INTO SuitParts (Suit, Sort, Item) VALUES
    ('새벽별세트',     1, '새벽별흉갑'),
    ('새벽별세트',     2, '새벽별각반'),
    ('새벽별세트',     3, '새벽별투구'),
    ('새벽별세트',     4, '새벽별장갑'),
    ('새벽별세트',     5, '새벽별부츠'),
    ('새벽별세트',     6, '새벽별방패'),
    ('그믐달로브세트', 1, '그믐달로브'),
    ('그믐달로브세트', 2, '그믐달호즈'),
    ('그믐달로브세트', 3, '그믐달두건'),
    ('그믐달로브세트', 4, '그믐달장갑'),
    ('그믐달로브세트', 5, '그믐달신발'),
    ('청람세트',       1, '청람흉갑'),
    ('청람세트',       2, '청람각반'),
    ('청람세트',       3, '청람투구'),
    ('청람세트',       4, '청람장갑'),
    ('청람세트',       5, '청람부츠'),
    ('청람세트',       6, '청람방패'),
    ('여울목사슬세트', 1, '체인메일셔츠'),
    ('여울목사슬세트', 2, '체인각반'),
    ('여울목사슬세트', 3, '여울목투구'),
    ('여울목사슬세트', 4, '강화미스릴장갑'),
    ('여울목사슬세트', 5, '체인부츠'),
    ('여울목사슬세트', 6, '타워쉴드'),
    ('물빛장신구세트', 1, '인어의눈물'),
    ('물빛장신구세트', 2, '봉인의귀걸이'),
    ('물빛장신구세트', 3, '문스톤이어링'),
    ('물빛장신구세트', 4, '영생의반지'),
    ('물빛장신구세트', 5, '아쿠아스톤링'),
    ('길손세트',       1, '길손의조끼'),
    ('길손세트',       2, '길손의바지'),
    ('길손세트',       3, '길손의모자'),
    ('길손세트',       4, '길손의장갑'),
    ('길손세트',       5, '길손의장화'),
    ('풋내기가죽세트', 1, '가죽셔츠'),
    ('풋내기가죽세트', 2, '가죽바지'),
    ('풋내기가죽세트', 3, '가죽헬멧');

-- A set has the rates of its grade's armour. A shield is worn with it but is not needed for its bonus.
INSERT INTO SetItems (Name, Success, Grade, Sort, Items, Comments, Sets, types)
WITH Rates (Letter, Success) AS (
    VALUES ('S', 60), ('A', 60), ('B', 60), ('B', 100), ('C', 100), ('D', 100), ('무급', 100))
SELECT Suit, Success, Letter, Sort, Item, Comments, Type1 IS '방패', Layout
FROM Suits s JOIN Rates USING (Letter) JOIN SuitParts USING (Suit) LEFT JOIN Items ON Name = Item
ORDER BY s.rowid, Success, Sort;

UPDATE Items SET Sets = (SELECT min(Suit) FROM SuitParts WHERE Item = Name);
