-- Version 15: the miscellaneous, engineering and fire reports. MachEleMast holds a report's
-- loss computation and fixed texts (one row per report), MachEleTran its narrative, one line
-- per heading of HeadingMaster, MMEEBAssessment its loss lines, and HeadingMacEle the
-- definition rows of its particulars grid.
--
-- Amounts are DOUBLE, so a loss line or a total-loss figure keeps its paise.

CREATE TABLE MachEleMast (
    Transactionno INTEGER PRIMARY KEY,
    INSTRUCTION TEXT,
    INCIDENCE TEXT,
    SuminsuredText VARCHAR(50),
    SumInsureForDamage DOUBLE,
    ReinstementValue DOUBLE,
    ReinstementValueText VARCHAR(90),
    SrnoofDamage VARCHAR(20),
    TypeOFPolicy VARCHAR(90),
    Othercoverage VARCHAR(70),
    OthercoverageLabel VARCHAR(50),
    LessexcessText TEXT,
    LessSalvageTExt TEXT,
    LessUnderinsured TEXT,
    UIPercentage DOUBLE,
    AssHed VARCHAR(100),
    AssDesc TEXT,
    LEssDepText TEXT,
    TypeOfRisk VARCHAR(80),
    Dep DOUBLE,
    Perielsifcovered VARCHAR(80),
    PropertyInsured VARCHAR(80),
    NetlossTExt TEXT,
    Totallloss BOOLEAN NOT NULL DEFAULT 0,
    Totallosstext TEXT,
    TotallosValue DOUBLE,
    LEssDep DOUBLE,
    LessSalvageTotalloss DOUBLE,
    LessUIPercentage DOUBLE,
    LEssExcessTotlos DOUBLE
);

CREATE TABLE MachEleTran (
    Transactionno INTEGER,
    HedId INTEGER,
    Indexno INTEGER,
    Description TEXT,
    Description2 TEXT,
    Alignment VARCHAR(20),
    PolicyCode INTEGER,
    Srno INTEGER,
    Lineno INTEGER PRIMARY KEY AUTOINCREMENT,
    qty VARCHAR(15)
);
CREATE INDEX MachEleTran_Transactionno ON MachEleTran (Transactionno);

CREATE TABLE MMEEBAssessment (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    PolicyCode INTEGER,
    Details TEXT,
    Details2 TEXT,
    Claimed DOUBLE,
    Assessed DOUBLE,
    xdep DOUBLE,
    Transactionno INTEGER,
    Srno INTEGER
);
CREATE INDEX MMEEBAssessment_Transactionno ON MMEEBAssessment (Transactionno, Srno);

-- The particulars rows, read in IDno order. Pages: POL and MEM (every kind), FIR (every
-- kind), ELM and ENG (miscellaneous and engineering only). Recordsets: POL PolicyMaster,
-- MEM MachEleMast. Fixed neighbours: Branchautocode right after Companycode and
-- Periodtodate right after PeriodFromdate, each pair in one category. maxlen is the field's
-- text size, 0 for other fields.
CREATE TABLE HeadingMacEle (
    IDno INTEGER PRIMARY KEY AUTOINCREMENT,
    PgNo VARCHAR(3),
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

INSERT INTO HeadingMacEle
    (IDno, PgNo, Catogary, LeftColum, FieldNameS, RowType, Recordsets, maxlen, SaveData, Bold, KeyFieldName)
VALUES
    (1, 'POL', 'Policy Particulars', 'Policy No.', 'PolicyNo', 'Texts', 'POL', 50, 1, 1, NULL),
    (2, 'POL', 'Policy Particulars', 'Period of Insurance From', 'PeriodFromdate', 'Dtp', 'POL', 0, 1, 0, NULL),
    (3, 'POL', 'Policy Particulars', 'Period of Insurance To', 'Periodtodate', 'Dtp', 'POL', 0, 1, 0, NULL),
    (4, 'POL', 'Policy Particulars', 'Claim No.', 'Claimno', 'Texts', 'POL', 50, 1, 0, NULL),
    (5, 'POL', 'Insurer and Office', 'Name of Insurer', 'Companycode', 'Combo', 'POL', 0, 1, 1, 'Companycode'),
    (6, 'POL', 'Insurer and Office', 'Insurer''s Office', 'Branchautocode', 'Combo', 'POL', 0, 1, 0, 'Branchautocode'),
    (7, 'POL', 'Insured Particulars', 'Name of Insured', 'INSURED', 'Texts', 'POL', 150, 1, 1, NULL),
    (8, 'POL', 'Insured Particulars', 'Address of Insured', 'INSUREDADDRESS', 'Texts', 'POL', 150, 1, 0, NULL),
    (9, 'POL', 'Survey Particulars', 'Place of Survey', 'Placeofsurvy', 'Lists', 'POL', 120, 1, 0, NULL),
    (10, 'POL', 'Survey Particulars', 'Date of Survey', 'Dateandtimeofsurvey1', 'Dtp', 'POL', 0, 1, 0, NULL),
    (11, 'POL', 'Survey Particulars', 'Surveyed By', 'SurveyedBy', 'Texts', 'POL', 150, 1, 0, NULL),
    (21, 'MEM', 'Policy Cover', 'Type of Policy', 'TypeOFPolicy', 'Texts', 'MEM', 90, 1, 1, NULL),
    (22, 'MEM', 'Policy Cover', 'Type of Risk', 'TypeOfRisk', 'Texts', 'MEM', 80, 1, 0, NULL),
    (23, 'MEM', 'Policy Cover', 'Perils Covered', 'Perielsifcovered', 'Texts', 'MEM', 80, 1, 0, NULL),
    (24, 'MEM', 'Policy Cover', 'Property Insured', 'PropertyInsured', 'Texts', 'MEM', 80, 1, 0, NULL),
    (25, 'MEM', 'Policy Cover', 'Other Cover', 'Othercoverage', 'Texts', 'MEM', 70, 1, 0, NULL),
    (26, 'MEM', 'Sum Insured', 'Caption of the Sum Insured', 'SuminsuredText', 'Texts', 'MEM', 50, 1, 0, NULL),
    (27, 'MEM', 'Sum Insured', 'Sum Insured for the Damaged Item', 'SumInsureForDamage', 'Int', 'MEM', 0, 1, 1, NULL),
    (28, 'MEM', 'Sum Insured', 'Caption of the Reinstatement Value', 'ReinstementValueText', 'Texts', 'MEM', 90, 1, 0, NULL),
    (29, 'MEM', 'Sum Insured', 'Reinstatement Value', 'ReinstementValue', 'Int', 'MEM', 0, 1, 1, NULL),
    (30, 'MEM', 'Instructions and Incident', 'Instructions Received', 'INSTRUCTION', 'Memo', 'MEM', 0, 1, 0, NULL),
    (31, 'MEM', 'Instructions and Incident', 'Account of the Incident', 'INCIDENCE', 'Memo', 'MEM', 0, 1, 0, NULL),
    (41, 'FIR', 'Loss Wording', 'Heading of the Assessment', 'AssHed', 'Texts', 'MEM', 100, 1, 1, NULL),
    (42, 'FIR', 'Loss Wording', 'Depreciation', 'LEssDepText', 'Memo', 'MEM', 0, 1, 0, NULL),
    (43, 'FIR', 'Loss Wording', 'Salvage', 'LessSalvageTExt', 'Memo', 'MEM', 0, 1, 0, NULL),
    (44, 'FIR', 'Loss Wording', 'Under-insurance', 'LessUnderinsured', 'Memo', 'MEM', 0, 1, 0, NULL),
    (45, 'FIR', 'Loss Wording', 'Excess', 'LessexcessText', 'Memo', 'MEM', 0, 1, 0, NULL),
    (51, 'ELM', 'Machinery Particulars', 'Serial No. of the Damaged Item', 'SrnoofDamage', 'Texts', 'MEM', 20, 1, 1, NULL),
    (52, 'ELM', 'Machinery Particulars', 'Caption of the Other Cover', 'OthercoverageLabel', 'Texts', 'MEM', 50, 1, 0, NULL),
    (61, 'ENG', 'Loss Particulars', 'Date of Loss', 'Dateandtimeofaccident', 'Dtp', 'POL', 0, 1, 1, NULL),
    (62, 'ENG', 'Loss Particulars', 'Person Present during the Survey', 'PersonPresentDurngSurv', 'Texts', 'POL', 150, 1, 0, NULL);

-- Keyed lists: the key column of a Combo row's list carries the row's own field name; the
-- office list takes the chosen insurer's key for its "?".
UPDATE HeadingMacEle SET ListFieldname = 'CompanyName',
    SqlQuery = 'SELECT CompanyName, Companycode FROM Companymaster ORDER BY CompanyName COLLATE NOCASE'
    WHERE IDno = 5;
UPDATE HeadingMacEle SET ListFieldname = 'Address',
    SqlQuery = 'SELECT Branchautocode, IFNULL(BranchCode, '''') || ''  '' || IFNULL(BRDIV, '''') || '' '' || '
               || 'IFNULL(BranchAddress1, '''') || '' '' || IFNULL(City, '''') AS Address FROM Companysub '
               || 'WHERE CompanyCode = ? ORDER BY BranchCode COLLATE NOCASE'
    WHERE IDno = 6;
UPDATE HeadingMacEle SET ListFieldname = 'Placeofsurvey',
    SqlQuery = 'SELECT Placeofsurvey FROM Placeofsurvey ORDER BY Placeofsurvey COLLATE NOCASE'
    WHERE IDno = 9;
