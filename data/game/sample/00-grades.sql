-- Made-up game data. The files of this folder run in name order on one connection, so a TEMP
-- table is a worksheet that later files can draw on and that never reaches the database.
--
-- Every item that can be traded has Price2, half of what it is worth. Recipe amounts and the
-- sample's market prices both follow from it, which keeps costs and prices in proportion.

CREATE TEMP TABLE Grades (Grade INTEGER PRIMARY KEY, Letter, CrystalWorth, GemWorth, SkillLevel, FromLevel, ToLevel);
INSERT INTO Grades (Grade, Letter, CrystalWorth, GemWorth, SkillLevel, FromLevel, ToLevel) VALUES
    (1, 'S',    25000, 90000, 9, 76, 99),
    (2, 'A',    15000, 28000, 8, 62, 75),
    (3, 'B',     9000,  9500, 6, 50, 61),
    (4, 'C',     3000,  3200, 4, 36, 49),
    (5, 'D',      600,  1100, 2, 19, 35),
    (6, '무급',  NULL,  NULL, 1,  1, 18);
