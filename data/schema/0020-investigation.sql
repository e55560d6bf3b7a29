-- Version 15: the investigation report. Invistigation holds a report's own texts, one row per
-- report under its Transactionno; InvistagationMaster holds the definition rows of the
-- report's particulars grid (both names spelled as the files exchanged with other offices
-- spell them).
CREATE TABLE Invistigation (
    Transactionno INTEGER PRIMARY KEY,
    Reportno INTEGER,
    Address3 VARCHAR(70),
    Invistigationof VARCHAR(70),
    Ref TEXT,
    Dear VARCHAR(50),
    Description TEXT,
    enclose TEXT
);

CREATE TABLE InvistagationMaster (
    IDno INTEGER PRIMARY KEY AUTOINCREMENT,
    PgNo VARCHAR(3),
    CatogaryId INTEGER,
    SeQuance INTEGER,
    Catogary VARCHAR(255),
    LeftColum VARCHAR(255),
    RightFirstColum VARCHAR(255),
    FieldNameS VARCHAR(255),
    RowType VARCHAR(10),
    SaveData BOOLEAN NOT NULL DEFAULT 0,
    Bold BOOLEAN NOT NULL DEFAULT 0,
    SqlQuery TEXT,
    Recordsets VARCHAR(10),
    maxlen INTEGER,
    ListFieldname VARCHAR(255),
    KeyFieldName VARCHAR(255)
);
CREATE INDEX InvistagationMaster_Order ON InvistagationMaster (CatogaryId, SeQuance);

-- The rows, read by CatogaryId and then SeQuance. Fixed neighbours the grid relies on:
-- Branchautocode right after Companycode, Periodtodate right after PeriodFromdate, each
-- pair in one category. Recordsets: Pol PolicyMaster, INV Invistigation. maxlen is the
-- field's text size, 0 for other fields.
INSERT INTO InvistagationMaster
    (IDno, PgNo, CatogaryId, SeQuance, Catogary, LeftColum, FieldNameS, RowType, Recordsets, maxlen, SaveData, Bold,
     KeyFieldName)
VALUES
    -- Addressee
    (1, 'INV', 10, 10, 'Insurer', 'Name of Insurer', 'Companycode', 'Combo', 'Pol', 0, 1, 1, 'Companycode'),
    (2, 'INV', 10, 20, 'Insurer', 'Insurer''s Office', 'Branchautocode', 'Combo', 'Pol', 0, 1, 0, 'Branchautocode'),
    (3, 'INV', 10, 30, 'Insurer', 'Kind Attention', 'Dear', 'Texts', 'INV', 50, 1, 0, NULL),
    (4, 'INV', 10, 40, 'Insurer', 'Letter of Appointment / Reference', 'Ref', 'Memo', 'INV', 0, 1, 0, NULL),

    -- Policy
    (11, 'INV', 20, 10, 'Policy Particulars', 'Policy No.', 'PolicyNo', 'Texts', 'Pol', 50, 1, 1, NULL),
    (12, 'INV', 20, 20, 'Policy Particulars', 'Type of Policy / Cover', 'Policycover', 'Lists', 'Pol', 16, 1, 0, 'Combolist'),
    (13, 'INV', 20, 30, 'Policy Particulars', 'Period of Insurance From', 'PeriodFromdate', 'Dtp', 'Pol', 0, 1, 0, NULL),
    (14, 'INV', 20, 40, 'Policy Particulars', 'Period of Insurance To', 'Periodtodate', 'Dtp', 'Pol', 0, 1, 0, NULL),
    (15, 'INV', 20, 50, 'Policy Particulars', 'Sum Insured', 'SumInsured', 'Int', 'Pol', 0, 1, 0, NULL),
    (16, 'INV', 20, 60, 'Policy Particulars', 'Claim No.', 'Claimno', 'Texts', 'Pol', 50, 1, 0, NULL),

    -- Insured
    (21, 'INV', 30, 10, 'Insured Particulars', 'Name of Insured', 'INSURED', 'Texts', 'Pol', 150, 1, 1, NULL),
    (22, 'INV', 30, 20, 'Insured Particulars', 'Address of Insured', 'INSUREDADDRESS', 'Texts', 'Pol', 150, 1, 0, NULL),

    -- The matter investigated
    (31, 'INV', 40, 10, 'Matter Investigated', 'Investigation of', 'Invistigationof', 'Texts', 'INV', 70, 1, 1, NULL),
    (32, 'INV', 40, 20, 'Matter Investigated', 'Nature of Loss', 'AccidentTheft', 'List', 'Pol', 15, 1, 0, 'Combolist'),
    (33, 'INV', 40, 30, 'Matter Investigated', 'Date of Loss', 'Dateandtimeofaccident', 'Dtp', 'Pol', 0, 1, 0, NULL),
    (34, 'INV', 40, 40, 'Matter Investigated', 'Location of Loss', 'Address3', 'Texts', 'INV', 70, 1, 0, NULL),
    (35, 'INV', 40, 50, 'Matter Investigated', 'Amount Claimed', 'TotalClaimAmount', 'Int', 'Pol', 0, 1, 0, NULL),

    -- The investigation
    (41, 'INV', 50, 10, 'Investigation Particulars', 'Date of Appointment', 'dateofAlltmentofSurvey1', 'Dtp', 'Pol', 0, 1, 0, NULL),
    (42, 'INV', 50, 20, 'Investigation Particulars', 'Date of Investigation', 'Dateandtimeofsurvey1', 'Dtp', 'Pol', 0, 1, 0, NULL),
    (43, 'INV', 50, 30, 'Investigation Particulars', 'Place of Investigation', 'Placeofsurvy', 'List', 'Pol', 120, 1, 0, NULL),
    (44, 'INV', 50, 40, 'Investigation Particulars', 'Persons Contacted', 'PersonPresentDurngSurv', 'Texts', 'Pol', 150, 1, 0, NULL),
    (45, 'INV', 50, 50, 'Investigation Particulars', 'Investigated By', 'SurveyedBy', 'List', 'Pol', 150, 1, 0, NULL),
    (46, 'INV', 50, 60, 'Investigation Particulars', 'Enclosures', 'enclose', 'Memo', 'INV', 0, 1, 0, NULL);

-- Keyed lists: the office list takes the chosen insurer's key for its "?".
UPDATE InvistagationMaster SET ListFieldname = 'CompanyName',
    SqlQuery = 'SELECT CompanyName, Companycode FROM Companymaster ORDER BY CompanyName COLLATE NOCASE'
    WHERE IDno = 1;
UPDATE InvistagationMaster SET ListFieldname = 'Address',
    SqlQuery = 'SELECT Branchautocode, IFNULL(BranchCode, '''') || ''  '' || IFNULL(BRDIV, '''') || '' '' || '
               || 'IFNULL(BranchAddress1, '''') || '' '' || IFNULL(City, '''') AS Address FROM Companysub '
               || 'WHERE CompanyCode = ? ORDER BY BranchCode COLLATE NOCASE'
    WHERE IDno = 2;

-- The places of survey (F2 opens their master) and the surveyors.
UPDATE InvistagationMaster SET ListFieldname = 'Placeofsurvey',
    SqlQuery = 'SELECT Placeofsurvey FROM Placeofsurvey ORDER BY Placeofsurvey COLLATE NOCASE'
    WHERE IDno = 43;
UPDATE InvistagationMaster SET ListFieldname = 'Surname',
    SqlQuery = 'SELECT Surname FROM Surveyors ORDER BY Surname COLLATE NOCASE'
    WHERE IDno = 45;

-- The user's own lists: the ComboList entries filed under the row's field name.
UPDATE InvistagationMaster SET ListFieldname = 'Combolist',
    SqlQuery = 'SELECT Combolist FROM ComboList WHERE FieldName = ''' || FieldNameS
               || ''' COLLATE NOCASE ORDER BY Combolist COLLATE NOCASE'
    WHERE KeyFieldName = 'Combolist';
