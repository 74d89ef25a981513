-- Prints the statements that create the tables and indexes of a converted file, from our own
-- schema (main) and the empty tables of the Jet file (attached as jet).
--
-- Our tables and columns come first and in our order, then whatever else the Jet file has. Keys
-- and constraints are left out: an INTEGER PRIMARY KEY would reorder the rows, and the others
-- could refuse some.

CREATE TEMP VIEW all_columns AS
WITH tables (source, name) AS (
    SELECT 'main', name FROM main.sqlite_schema WHERE type = 'table' AND name NOT GLOB 'sqlite_*'
    UNION ALL
    SELECT 'jet', name FROM jet.sqlite_schema WHERE type = 'table'
)
SELECT source, t.name COLLATE NOCASE AS tbl, c.name COLLATE NOCASE AS name, cid, c.type,
       c.type LIKE '%char%' OR c.type LIKE '%text%' AS is_text
FROM tables t, pragma_table_info(t.name, t.source) c;

-- Where the two disagree on text or number, the Jet file is right: "007" must not become 7.
CREATE TEMP VIEW merged_columns AS
SELECT coalesce(ours.tbl, theirs.tbl) COLLATE NOCASE AS tbl,
       coalesce(ours.name, theirs.name) AS name,
       coalesce(ours.cid, 1000 + theirs.cid) AS position,
       CASE WHEN coalesce(theirs.is_text, ours.is_text) THEN 'TEXT COLLATE NOCASE'
            WHEN NOT ours.is_text THEN ours.type
            WHEN theirs.type IN ('INTEGER', 'BLOB') THEN theirs.type
            ELSE 'NUMERIC'
       END AS type
FROM (SELECT * FROM all_columns WHERE source = 'main') ours
FULL JOIN (SELECT * FROM all_columns WHERE source = 'jet') theirs
    ON ours.tbl = theirs.tbl AND ours.name = theirs.name;

SELECT format('PRAGMA page_size = %d;', page_size) FROM pragma_page_size;

SELECT format('CREATE TABLE "%w" (%s);', tbl, group_concat(format('"%w" %s', name, type), ', '))
FROM (SELECT * FROM merged_columns ORDER BY tbl, position)
GROUP BY tbl;

SELECT replace(sql, 'CREATE UNIQUE INDEX', 'CREATE INDEX') || ';'
FROM main.sqlite_schema
WHERE type = 'index' AND sql IS NOT NULL;
