-- Version 15: the re-inspection report. One Reinspection row per report beside its
-- PolicyMaster row, the parts checked at the re-inspection in Reinspectionpartdetails, and
-- the definition rows of the window's particulars grid in ReinspectionMaster.
CREATE TABLE Reinspection (
    Transactionno INTEGER PRIMARY KEY,
    Accordingto VARCHAR(10),
    ofms VARCHAR(10),
    Repnotext VARCHAR(70),
    Makeno INTEGER,
    Modlno INTEGER,
    MakeModalyear VARCHAR(12),
    RegistereNo VARCHAR(40),
    RegistereNo2 VARCHAR(10),
    chassisno VARCHAR(70),
    enginno VARCHAR(70),
    Placeofsucode INTEGER,
    surno INTEGER,
    Surveyors VARCHAR(90),
    ODOMITER VARCHAR(50),
    ReinspectionHeading TEXT,
    Conclusion TEXT,
    classofVehicle VARCHAR(70)
);
CREATE INDEX Reinspection_Makeno ON Reinspection (Makeno);
CREATE INDEX Reinspection_Modlno ON Reinspection (Modlno);
CREATE INDEX Reinspection_Placeofsucode ON Reinspection (Placeofsucode);
CREATE INDEX Reinspection_surno ON Reinspection (surno);

CREATE TABLE Reinspectionpartdetails (
    transactionno INTEGER,
    rentrnid INTEGER PRIMARY KEY AUTOINCREMENT,
    partname VARCHAR(50),
    partreplaced BOOLEAN NOT NULL DEFAULT 0,
    salvage_available BOOLEAN NOT NULL DEFAULT 0,
    remark TEXT
);
CREATE INDEX Reinspectionpartdetails_transactionno ON Reinspectionpartdetails (transactionno);

-- The particulars grid of the re-inspection window, ordered by CatogaryId and SeQuance.
-- Every field name is one the copy from a motor final report fills (the copy's query names
-- its columns after them), except Othertext, which the copy leaves alone.
-- Fixed neighbours the grid relies on: Branchautocode right after Companycode, Modlno right
-- after Makeno, Periodtodate right after PeriodFromdate, each pair in one category.
-- Recordsets: Pol PolicyMaster, RIN Reinspection. maxlen is the field's text size.
CREATE TABLE ReinspectionMaster (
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

INSERT INTO ReinspectionMaster
    (IDno, PgNo, CatogaryId, SeQuance, Catogary, LeftColum, FieldNameS, RowType, Recordsets, maxlen, SaveData, Bold,
     KeyFieldName)
VALUES
    -- Insurer
    (1, 'RI1', 10, 10, 'Insurer Particulars', 'Name of Insurer', 'Companycode', 'Combo', 'Pol', 0, 1, 1, 'Companycode'),
    (2, 'RI1', 10, 20, 'Insurer Particulars', 'Insurer''s Office', 'Branchautocode', 'Combo', 'Pol', 0, 1, 0, 'Branchautocode'),
    (3, 'RI1', 10, 30, 'Insurer Particulars', 'Policy Issuing Office', 'PolicyIssuAuth', 'List', 'Pol', 70, 1, 0, 'Combolist'),

    -- Policy
    (6, 'RI1', 20, 10, 'Policy Particulars', 'Policy No.', 'PolicyNo', 'Texts', 'Pol', 50, 1, 1, NULL),
    (7, 'RI1', 20, 20, 'Policy Particulars', 'Period of Insurance From', 'PeriodFromdate', 'Dtp', 'Pol', 0, 1, 0, NULL),
    (8, 'RI1', 20, 30, 'Policy Particulars', 'Period of Insurance To', 'Periodtodate', 'Dtp', 'Pol', 0, 1, 0, NULL),
    (9, 'RI1', 20, 40, 'Policy Particulars', 'Claim No.', 'Claimno', 'Texts', 'Pol', 50, 1, 0, NULL),

    -- Insured
    (11, 'RI1', 30, 10, 'Insured Particulars', 'Name of Insured', 'INSURED', 'Texts', 'Pol', 150, 1, 1, NULL),
    (12, 'RI1', 30, 20, 'Insured Particulars', 'Address of Insured', 'INSUREDADDRESS', 'Texts', 'Pol', 150, 1, 0, NULL),
    (13, 'RI1', 30, 30, 'Insured Particulars', 'H.P.A. / Hypothecation With', 'Hpawith', 'Texts', 'Pol', 80, 1, 0, NULL),

    -- Vehicle
    (16, 'RI1', 40, 10, 'Vehicle Particulars', 'Registration No.', 'RegistereNo', 'Texts', 'RIN', 40, 1, 1, NULL),
    (17, 'RI1', 40, 20, 'Vehicle Particulars', 'Make', 'Makeno', 'Combo', 'RIN', 0, 1, 0, 'Makeno'),
    (18, 'RI1', 40, 30, 'Vehicle Particulars', 'Model', 'Modlno', 'Combo', 'RIN', 0, 1, 0, 'Modlno'),
    (19, 'RI1', 40, 40, 'Vehicle Particulars', 'Year of Manufacture', 'MakeModalyear', 'Texts', 'RIN', 12, 1, 0, NULL),
    (20, 'RI1', 40, 50, 'Vehicle Particulars', 'Chassis No.', 'chassisno', 'Texts', 'RIN', 70, 1, 0, NULL),
    (21, 'RI1', 40, 60, 'Vehicle Particulars', 'Engine No.', 'enginno', 'Texts', 'RIN', 70, 1, 0, NULL),
    (22, 'RI1', 40, 70, 'Vehicle Particulars', 'Class of Vehicle', 'classofVehicle', 'Lists', 'RIN', 70, 1, 0, 'Combolist'),
    (23, 'RI1', 40, 80, 'Vehicle Particulars', 'Odometer Reading', 'ODOMITER', 'Texts', 'RIN', 50, 1, 0, NULL),

    -- The final survey the re-inspection follows
    (26, 'RI1', 50, 10, 'Final Survey Particulars', 'Final Survey Report Ref.', 'Repnotext', 'Texts', 'RIN', 70, 1, 1, NULL),
    (27, 'RI1', 50, 20, 'Final Survey Particulars', 'Date of Accident', 'Dateandtimeofaccident', 'Dtp', 'Pol', 0, 1, 0, NULL),
    (28, 'RI1', 50, 30, 'Final Survey Particulars', 'Date of Allotment of Survey', 'dateofAlltmentofSurvey1', 'Dtp', 'Pol', 0, 1, 0, NULL),

    -- The re-inspection
    (31, 'RI1', 60, 10, 'Re-inspection Particulars', 'Date of Re-inspection', 'Dateandtimeofsurvey1', 'Dtp', 'Pol', 0, 1, 1, NULL),
    (32, 'RI1', 60, 20, 'Re-inspection Particulars', 'Time of Re-inspection', 'Dateandtimeofsurvey', 'Texts', 'Pol', 70, 1, 0, NULL),
    (33, 'RI1', 60, 30, 'Re-inspection Particulars', 'Place of Re-inspection', 'Placeofsurvy', 'Lists', 'Pol', 120, 1, 0, NULL),
    (100, 'RI1', 60, 40, 'Re-inspection Particulars', 'Name of Repairer', 'Othertext', 'Texts', 'Pol', 50, 1, 0, NULL),
    (34, 'RI1', 60, 50, 'Re-inspection Particulars', 'Person Present During Re-inspection', 'PersonDuringSurvey', 'Texts', 'Pol', 150, 1, 0, NULL),
    (35, 'RI1', 60, 60, 'Re-inspection Particulars', 'Re-inspected By', 'Surveyors', 'Lists', 'RIN', 90, 1, 0, NULL);

-- Keyed lists: the key column of a Combo row's list carries the row's own field name; the
-- office and model lists take the chosen insurer's or make's key for their "?".
UPDATE ReinspectionMaster SET ListFieldname = 'CompanyName',
    SqlQuery = 'SELECT CompanyName, Companycode FROM Companymaster ORDER BY CompanyName COLLATE NOCASE'
    WHERE IDno = 1;
UPDATE ReinspectionMaster SET ListFieldname = 'Address',
    SqlQuery = 'SELECT Branchautocode, IFNULL(BranchCode, '''') || ''  '' || IFNULL(BRDIV, '''') || '' '' || '
               || 'IFNULL(BranchAddress1, '''') || '' '' || IFNULL(City, '''') AS Address FROM Companysub '
               || 'WHERE CompanyCode = ? ORDER BY BranchCode COLLATE NOCASE'
    WHERE IDno = 2;
UPDATE ReinspectionMaster SET ListFieldname = 'Make',
    SqlQuery = 'SELECT Make, Makeno FROM Make ORDER BY Make COLLATE NOCASE'
    WHERE IDno = 17;
UPDATE ReinspectionMaster SET ListFieldname = 'Model',
    SqlQuery = 'SELECT Model, Modlno FROM Model WHERE Makeno = ? ORDER BY Model COLLATE NOCASE'
    WHERE IDno = 18;

-- Lists of names without a key: the places (F2 opens their master) and the surveyors (F2
-- opens the surveyor master).
UPDATE ReinspectionMaster SET ListFieldname = 'Placeofsurvey',
    SqlQuery = 'SELECT Placeofsurvey FROM Placeofsurvey ORDER BY Placeofsurvey COLLATE NOCASE'
    WHERE IDno = 33;
UPDATE ReinspectionMaster SET ListFieldname = 'Surname',
    SqlQuery = 'SELECT Surname FROM Surveyors ORDER BY Surname COLLATE NOCASE'
    WHERE IDno = 35;

-- The user's own lists: the ComboList entries filed under the row's field name.
UPDATE ReinspectionMaster SET ListFieldname = 'Combolist',
    SqlQuery = 'SELECT Combolist FROM ComboList WHERE FieldName = ''' || FieldNameS
               || ''' COLLATE NOCASE ORDER BY Combolist COLLATE NOCASE'
    WHERE KeyFieldName = 'Combolist';
