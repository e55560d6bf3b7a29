-- Version 3: the masters the reports pick their names from: vehicle makes and
-- their models, places of survey (repairers) and the user-kept drop-down lists.

CREATE TABLE Make (
    Make VARCHAR(100),
    Makeno INTEGER PRIMARY KEY
);
CREATE UNIQUE INDEX Make_Make ON Make (Make COLLATE NOCASE);

CREATE TABLE Model (
    Makeno INTEGER,
    Modlno INTEGER PRIMARY KEY,
    Model VARCHAR(150)
);
CREATE INDEX Model_Makeno ON Model (Makeno);

-- The place list shows these columns as stored: name first, key second.
CREATE TABLE Placeofsurvey (
    Placeofsurvey VARCHAR(150),
    Placeofsucode INTEGER PRIMARY KEY AUTOINCREMENT,
    Shiftto VARCHAR(3)
);

CREATE TABLE ComboList (
    Srno INTEGER PRIMARY KEY AUTOINCREMENT,
    FieldName VARCHAR(255),
    Combolist VARCHAR(150)
);
CREATE INDEX ComboList_FieldName ON ComboList (FieldName);
