-- Tax in percent on server 1. From one server to the next it moves on by Step, within 0 to 15.
CREATE TEMP TABLE Castles (Name, Tax, Step);
INSERT INTO Castles (Name, Tax, Step) VALUES
    ('아덴성',     10,  5),
    ('글루디오성',  5, 15),
    ('디온성',      0,  5),
    ('기란성',     10, 10),
    ('오렌성',     15, 15),
    ('인나드릴성',  0, 10),
    ('고다드성',    5, 10),
    ('루운성',     15,  5);
