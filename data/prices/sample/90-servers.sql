CREATE TEMP TABLE Servers AS
WITH RECURSIVE Numbers (Server) AS (SELECT 1 UNION ALL SELECT Server + 1 FROM Numbers WHERE Server < 33)
SELECT Server FROM Numbers;

CREATE TEMP TABLE Cells (Place, Name, Server, Value);

-- Server 1 has the base figure; the others lie within 8 % of it, rounded as a player would.
INSERT INTO Cells (Place, Name, Server, Value)
WITH Varied AS (
    SELECT w.rowid AS Place, Name, Server,
           Adena * (92 + (8 + (Server - 1) * (1 + w.rowid % 16)) % 17) / 100.0 AS Exact,
           CASE WHEN Server = 1 OR Adena < 1000 THEN 1 WHEN Adena < 10000 THEN 10
                WHEN Adena < 100000 THEN 100 ELSE 1000 END AS Unit
    FROM Worth w, Servers)
SELECT Place, Name, Server, round(Exact / Unit) * Unit FROM Varied;

INSERT INTO Cells (Place, Name, Server, Value)
SELECT (SELECT count(*) FROM Worth) + c.rowid, Name, Server, (Tax + (Server - 1) * Step) % 20 FROM Castles c, Servers;

INSERT INTO Materials (
    Name,
    Currency1, Currency2, Currency3, Currency4, Currency5, Currency6, Currency7,
    Currency8, Currency9, Currency10, Currency11, Currency12, Currency13, Currency14,
    Currency15, Currency16, Currency17, Currency18, Currency19, Currency20, Currency21,
    Currency22, Currency23, Currency24, Currency25, Currency26, Currency27, Currency28,
    Currency29, Currency30, Currency31, Currency32, Currency33)
SELECT
    Name,
    max(Value) FILTER (WHERE Server = 1), max(Value) FILTER (WHERE Server = 2), max(Value) FILTER (WHERE Server = 3),
    max(Value) FILTER (WHERE Server = 4), max(Value) FILTER (WHERE Server = 5), max(Value) FILTER (WHERE Server = 6),
    max(Value) FILTER (WHERE Server = 7), max(Value) FILTER (WHERE Server = 8), max(Value) FILTER (WHERE Server = 9),
    max(Value) FILTER (WHERE Server = 10), max(Value) FILTER (WHERE Server = 11), max(Value) FILTER (WHERE Server = 12),
    max(Value) FILTER (WHERE Server = 13), max(Value) FILTER (WHERE Server = 14), max(Value) FILTER (WHERE Server = 15),
    max(Value) FILTER (WHERE Server = 16), max(Value) FILTER (WHERE Server = 17), max(Value) FILTER (WHERE Server = 18),
    max(Value) FILTER (WHERE Server = 19), max(Value) FILTER (WHERE Server = 20), max(Value) FILTER (WHERE Server = 21),
    max(Value) FILTER (WHERE Server = 22), max(Value) FILTER (WHERE Server = 23), max(Value) FILTER (WHERE Server = 24),
    max(Value) FILTER (WHERE Server = 25), max(Value) FILTER (WHERE Server = 26), max(Value) FILTER (WHERE Server = 27),
    max(Value) FILTER (WHERE Server = 28), max(Value) FILTER (WHERE Server = 29), max(Value) FILTER (WHERE Server = 30),
    max(Value) FILTER (WHERE Server = 31), max(Value) FILTER (WHERE Server = 32), max(Value) FILTER (WHERE Server = 33)
FROM Cells GROUP BY Place, Name ORDER BY Place;
