-- Version 4: the rest of the masters: part and labour names with their rates per model,
-- the assessment sub-groups, assessment and stock remarks, spot-damage headings with
-- their stock sentences, the headings of the non-motor narratives, surveyors and the
-- groups of the motor valuation letter.

-- The item list shows these columns as stored: name, description, key, type.
CREATE TABLE AssSpairpartLabour (
    PartLabour VARCHAR(100),
    Description TEXT,
    PartLabourID INTEGER PRIMARY KEY AUTOINCREMENT,
    Type VARCHAR(50)
);
CREATE INDEX AssSpairpartLabour_PartLabour ON AssSpairpartLabour (PartLabour COLLATE NOCASE);

CREATE TABLE Assessmentschedule (
    rateid INTEGER PRIMARY KEY AUTOINCREMENT,
    partlabourid INTEGER,
    modlno INTEGER,
    estimaters REAL,
    assessedrs REAL
);
CREATE INDEX Assessmentschedule_partlabourid ON Assessmentschedule (partlabourid, modlno);

CREATE TABLE AssesmentGroup2 (
    Subgroupcode INTEGER PRIMARY KEY AUTOINCREMENT,
    SubgroupName VARCHAR(80),
    Groupcode INTEGER,
    Sparlab VARCHAR(14),
    SubGroup VARCHAR(50)
);

-- The sub-groups the assessment, its totals and the bill check rely on: 1 spare parts and
-- 2 labour (the estimate import's defaults), 7 and 8 painting, 13 denting. The editor
-- keeps 1 and 2 closed and lets only the names of 3 to 13 change.
INSERT INTO AssesmentGroup2 (Subgroupcode, SubgroupName, Groupcode, Sparlab, SubGroup) VALUES
    (1, 'Spares', 1, '(SPARE PART)', 'Parts'),
    (2, 'Labour Charges', 2, '(LABOUR)', 'Fiting'),
    (3, 'Electrical Spares', 1, '(SPARE PART)', 'Parts'),
    (4, 'Mechanical Spares', 1, '(SPARE PART)', 'Parts'),
    (5, 'Glass', 1, '(SPARE PART)', 'Parts'),
    (6, 'Removing & Refitting', 2, '(LABOUR)', 'Fiting'),
    (7, 'Painting Labour (Metal Parts)', 2, '(LABOUR)', 'Painting'),
    (8, 'Painting Labour (Plastic/Fibre Parts)', 2, '(LABOUR)', 'Painting'),
    (9, 'Mechanical Labour', 2, '(LABOUR)', 'Fiting'),
    (10, 'Electrical Labour', 2, '(LABOUR)', 'Fiting'),
    (11, 'Welding Labour', 2, '(LABOUR)', 'Fiting'),
    (12, 'Rubber / Plastic Spares', 1, '(SPARE PART)', 'Parts'),
    (13, 'Denting Labour', 2, '(LABOUR)', 'Dentaing');

CREATE TABLE AssessmentRemark (
    AsmtRemark VARCHAR(100),
    IDno INTEGER PRIMARY KEY AUTOINCREMENT,
    DELITM BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX AssessmentRemark_AsmtRemark ON AssessmentRemark (AsmtRemark);

-- Remarknumber stays the first column: the stock-remark list reads it by position.
CREATE TABLE RemarkMaster (
    Remarknumber INTEGER PRIMARY KEY AUTOINCREMENT,
    Remark TEXT
);

CREATE TABLE SpotMaster1 (
    Heading VARCHAR(80),
    HeadingNumber INTEGER PRIMARY KEY AUTOINCREMENT
);

CREATE TABLE SpotMaster2 (
    particuler TEXT,
    HeadingNumber INTEGER,
    SubHedNo INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX SpotMaster2_HeadingNumber ON SpotMaster2 (HeadingNumber);

CREATE TABLE HeadingMaster (
    HedId INTEGER PRIMARY KEY AUTOINCREMENT,
    Heading VARCHAR(90),
    Shiftto VARCHAR(3),
    DefaSrno INTEGER NOT NULL DEFAULT 0,
    DefaAlign VARCHAR(12)
);
CREATE INDEX HeadingMaster_Shiftto ON HeadingMaster (Shiftto, DefaSrno);

CREATE TABLE Surveyors (
    surno INTEGER PRIMARY KEY AUTOINCREMENT,
    Surname VARCHAR(80),
    address VARCHAR(60),
    city VARCHAR(15),
    phone VARCHAR(20),
    phone2 VARCHAR(20),
    mobile VARCHAR(20),
    emaill VARCHAR(50)
);

-- GroupID is the highest stored number plus one, given by the group window.
CREATE TABLE GroupMaster (
    GroupID INTEGER PRIMARY KEY,
    Groupnm VARCHAR(50)
);
