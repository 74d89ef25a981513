-- The game data (Kovrin.mdb). Rows are related by name; any value may be Null.
-- No index is unique: game data that a user brings must load as it is.

-- Most clicks on an item scan the drops, and large pages make that fewer reads.
PRAGMA page_size = 16384;

-- The item editor shows these columns by position, so their order matters.
CREATE TABLE Items (
    CodeNo      INTEGER PRIMARY KEY,
    Name        TEXT COLLATE NOCASE,
    NameE       TEXT COLLATE NOCASE,
    MP_Recipe   INTEGER,             -- MP for one craft
    SkillLevel  INTEGER,             -- crafting skill level
    Produce     INTEGER,             -- units from one craft
    Grade       INTEGER,             -- 1 S, 2 A, 3 B, 4 C, 5 D, 6 no grade
    Type        TEXT COLLATE NOCASE, -- 무기, 방어구, 액세서리, 재료, 정탄, 기타
    Type1       TEXT COLLATE NOCASE, -- sub-kind or category
    Type2       TEXT COLLATE NOCASE, -- 영웅 for a hero's weapon; second sub-kind of armour
    Type3       TEXT COLLATE NOCASE,
    Hands       INTEGER,             -- 0 none, 1 one-handed, 2 two-handed
    Attack_P    INTEGER,
    Attack_M    INTEGER,
    Defence     INTEGER,             -- magic resistance for jewellery
    MP_Down     INTEGER,             -- MP for one shot of a bow
    MP_Up       INTEGER,
    Soulshots   INTEGER,
    Spiritshots INTEGER,
    Speed       INTEGER,             -- 0 none, 1 very fast to 5 very slow
    Fee         INTEGER,
    Crystal     INTEGER,             -- crystals from crystallising it
    Weight      INTEGER,
    Price1      INTEGER,             -- what NPCs ask, before tax
    Price2      INTEGER,             -- what NPCs pay
    UnSeal      INTEGER,             -- ancient adena; above 0 marks a sealed item
    Recipe      INTEGER,             -- Recipes.CodeNo; above 0 marks a craftable item
    Sets        TEXT COLLATE NOCASE,
    SoulOre     INTEGER,             -- soul-crystal stage, 0 to 13
    SoulOreR    TEXT COLLATE NOCASE, -- ability from a red crystal
    SoulOreG    TEXT COLLATE NOCASE, -- from a green one
    SoulOreB    TEXT COLLATE NOCASE, -- from a blue one
    Notes       TEXT COLLATE NOCASE
);
CREATE INDEX Items_Name ON Items (Name);
CREATE INDEX Items_Type ON Items (Type, Type1);
CREATE INDEX Items_Type1 ON Items (Type1);
CREATE INDEX Items_Grade ON Items (Grade, Crystal);

-- One row for each material line of a recipe variant.
CREATE TABLE Recipes (
    ID      INTEGER PRIMARY KEY,
    CodeNo  INTEGER,             -- Items.Recipe
    Success INTEGER,             -- percent; tells the variants of one recipe apart
    Name    TEXT COLLATE NOCASE,
    Orders  INTEGER,             -- position in the variant; 1 is the recipe scroll
    amount  INTEGER
);
CREATE INDEX Recipes_CodeNo ON Recipes (CodeNo, Success);

-- The materials offered for pricing and holding.
CREATE TABLE MaterialsList (
    Name  TEXT COLLATE NOCASE,
    Type  TEXT COLLATE NOCASE, -- 기본재료, 일반재료, 무기, 방어, 액세서리
    Type1 TEXT COLLATE NOCASE, -- sub-list
    Type2 INTEGER,             -- sort key of the sub-list "3"
    price INTEGER
);
CREATE INDEX MaterialsList_Type ON MaterialsList (Type, Type1);

-- The recipe scrolls offered for pricing and holding, one row for each variant.
CREATE TABLE RecipeList (
    Name   TEXT COLLATE NOCASE, -- scroll name followed by its rate, as in "(60%)"
    Type   TEXT COLLATE NOCASE, -- 무기, 방어, 액세서리, 기타, 정탄
    Grade  TEXT COLLATE NOCASE, -- S, A, B, C, D, 무급
    Levels INTEGER,
    price  INTEGER
);
CREATE INDEX RecipeList_Type ON RecipeList (Type);
CREATE INDEX RecipeList_Grade ON RecipeList (Grade);
CREATE INDEX RecipeList_Levels ON RecipeList (Levels);

-- One row for each part of an armour-set variant.
CREATE TABLE SetItems (
    Name     TEXT COLLATE NOCASE,
    Success  INTEGER,
    Grade    TEXT COLLATE NOCASE, -- S, A, B, C, D, 무급
    Sort     INTEGER,             -- 1 to 6; the row with 1 also stands for the set
    Items    TEXT COLLATE NOCASE,
    Comments TEXT COLLATE NOCASE,
    Sets     INTEGER,             -- 0 shows as "O", anything else as "X"
    types    INTEGER              -- 1 for five picture places, otherwise six
);
CREATE INDEX SetItems_Name ON SetItems (Name, Success);
CREATE INDEX SetItems_Sort ON SetItems (Sort);

CREATE TABLE DualSword (
    Name  TEXT COLLATE NOCASE,
    Type  INTEGER,             -- smith type, 1 to 4
    Name1 TEXT COLLATE NOCASE,
    Name2 TEXT COLLATE NOCASE,
    Data1 INTEGER,             -- by type: D crystals, purifying stones, C crystals, ancient adena
    Data2 INTEGER,             -- stamps, for types 3 and 4
    Fee   INTEGER,             -- adena for each percent of castle tax
    Note  TEXT COLLATE NOCASE  -- ability from enchant +4 on
);
CREATE INDEX DualSword_Name ON DualSword (Name);
CREATE INDEX DualSword_Type ON DualSword (Type);

-- Special abilities, one row for each weapon and crystal colour.
CREATE TABLE SoulOre (
    Name      TEXT COLLATE NOCASE, -- weapon, "-", ability
    orecolor  TEXT COLLATE NOCASE,
    soulorelv INTEGER,
    gemstone  INTEGER,
    Fee       INTEGER,
    Notes     TEXT COLLATE NOCASE
);
CREATE INDEX SoulOre_Name ON SoulOre (Name);

-- What merchants sell.
CREATE TABLE Trader (
    Name      TEXT COLLATE NOCASE,
    NPC       TEXT COLLATE NOCASE,
    "Window"  INTEGER,             -- the merchant's first or second list
    Tax       INTEGER,             -- surcharge in percent, on top of the castle's
    Locations TEXT COLLATE NOCASE, -- castle domain, without "성"
    Villages  TEXT COLLATE NOCASE,
    Jobs      TEXT COLLATE NOCASE
);
CREATE INDEX Trader_Name ON Trader (Name);
CREATE INDEX Trader_NPC ON Trader (NPC, "Window");

-- Seven Signs goods.
CREATE TABLE SSQ (
    Name         TEXT COLLATE NOCASE,
    Type         INTEGER, -- 1 the priests, 2 Mammon's merchant
    ancientadena INTEGER,
    Scroll       INTEGER, -- blank scrolls asked besides
    Tax          INTEGER  -- adena for each percent of castle tax
);
CREATE INDEX SSQ_Name ON SSQ (Name);
CREATE INDEX SSQ_Type ON SSQ (Type);

CREATE TABLE Teleport (
    Name     TEXT COLLATE NOCASE, -- the gatekeeper
    Type     INTEGER,             -- 1 ordinary, 3 for nobles
    location TEXT COLLATE NOCASE,
    price    INTEGER
);
CREATE INDEX Teleport_Name ON Teleport (Name, Type);

-- One row for each monster and level; a name may occur at several levels.
CREATE TABLE Monsters (
    ID       INTEGER PRIMARY KEY,
    Monsters TEXT COLLATE NOCASE,
    Level    INTEGER,
    hp       INTEGER,
    mp       INTEGER,
    Type1    TEXT COLLATE NOCASE, -- aggressiveness
    Type2    TEXT COLLATE NOCASE, -- 몬스터, 보스, 레이드
    Type3    TEXT COLLATE NOCASE  -- attribute
);
CREATE INDEX Monsters_Monsters ON Monsters (Monsters, Level);

CREATE TABLE MonsterLoc (
    Monsters  TEXT COLLATE NOCASE,
    Level     INTEGER,
    Type2     TEXT COLLATE NOCASE,
    Region    TEXT COLLATE NOCASE,
    Locations TEXT COLLATE NOCASE
);
CREATE INDEX MonsterLoc_Monsters ON MonsterLoc (Monsters, Level);
CREATE INDEX MonsterLoc_Region ON MonsterLoc (Region, Locations);
CREATE INDEX MonsterLoc_Type2 ON MonsterLoc (Type2);

CREATE TABLE MonsterItem (
    Monsters TEXT COLLATE NOCASE,
    Levels   INTEGER,
    Type     INTEGER,            -- 1 drop, 2 spoil
    Items    TEXT COLLATE NOCASE -- an item, a recipe scroll with its rate, or an item's part
);
CREATE INDEX MonsterItem_Monsters ON MonsterItem (Monsters, Levels);
CREATE INDEX MonsterItem_Items ON MonsterItem (Items);

CREATE TABLE Class (
    Name  TEXT COLLATE NOCASE,
    NameE TEXT COLLATE NOCASE,
    Class TEXT COLLATE NOCASE, -- description
    Type  TEXT COLLATE NOCASE  -- battle type
);
CREATE INDEX Class_Name ON Class (Name);

CREATE TABLE Skill (
    Class         TEXT COLLATE NOCASE,
    Levels        INTEGER,             -- character level at which it is learnt
    Skills        TEXT COLLATE NOCASE,
    SkillLevel    INTEGER,
    mp            INTEGER,
    hp            INTEGER,
    sp            INTEGER,
    Type          TEXT COLLATE NOCASE,
    skillcomments TEXT COLLATE NOCASE
);
CREATE INDEX Skill_Class ON Skill (Class);
