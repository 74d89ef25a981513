-- The user's prices (Selvrin.mdb). The holdings table, MyItem, is created by the program.

-- One column for each game server: a unit price in adena, or a castle's tax in percent.
CREATE TABLE Materials (
    Name TEXT COLLATE NOCASE,
    Currency1 REAL, Currency2 REAL, Currency3 REAL, Currency4 REAL, Currency5 REAL,
    Currency6 REAL, Currency7 REAL, Currency8 REAL, Currency9 REAL, Currency10 REAL,
    Currency11 REAL, Currency12 REAL, Currency13 REAL, Currency14 REAL, Currency15 REAL,
    Currency16 REAL, Currency17 REAL, Currency18 REAL, Currency19 REAL, Currency20 REAL,
    Currency21 REAL, Currency22 REAL, Currency23 REAL, Currency24 REAL, Currency25 REAL,
    Currency26 REAL, Currency27 REAL, Currency28 REAL, Currency29 REAL, Currency30 REAL,
    Currency31 REAL, Currency32 REAL, Currency33 REAL
);
CREATE INDEX Materials_Name ON Materials (Name);
