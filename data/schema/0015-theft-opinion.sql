-- Version 15: the theft-opinion report. One TheftOpinion row per report beside its
-- PolicyMaster row, under the same Transactionno; TheftOpinionMaster holds the rows of its
-- particulars grid.
CREATE TABLE TheftOpinion (
    Transactionno INTEGER PRIMARY KEY,
    RegistereNo VARCHAR(70),
    dateofregistration DATETIME,
    chassisno VARCHAR(70),
    enginno VARCHAR(70),
    Modlno INTEGER,
    MakeModalyear VARCHAR(10),
    typeofbody VARCHAR(70),
    SeatingCapacity VARCHAR(70),
    RegisterOwnerName VARCHAR(80),
    RegisterAddress VARCHAR(80),
    AboutOpinion TEXT,
    NaofPolicestation VARCHAR(80),
    PrvCum BOOLEAN NOT NULL DEFAULT 0,
    Refrance TEXT,
    PoliceCaseno VARCHAR(80),
    DeclareDvalue VARCHAR(80),
    AssessedRs INTEGER,
    Valuofstolen VARCHAR(50),
    PlaceofAccident VARCHAR(50),
    Remark TEXT,
    Enclose TEXT,
    Description TEXT
);
CREATE INDEX TheftOpinionModlno ON TheftOpinion (Modlno);

CREATE TABLE TheftOpinionMaster (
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

-- The grid lists the rows by SeQuance alone, a heading row above each run of one category.
-- The window's market-value paragraph reads rows by their place in the grid, heading rows
-- counted: 3 the date of registration, 4 and 5 make and model, 23 and 24 date and place of
-- the theft, 30 the market value. Keep those places when rows are added.
--
-- Fixed neighbours: Branchautocode right after Companycode, Modlno right after Makeno,
-- Periodtodate right after PeriodFromdate, each pair in one category.
--
-- Recordsets: Pol PolicyMaster, Tho TheftOpinion. maxlen is the field's text size, 0 for
-- other fields. SaveData is off only for the make, which is kept through the model.
INSERT INTO TheftOpinionMaster
    (IDno, PgNo, CatogaryId, SeQuance, Catogary, LeftColum, FieldNameS, RowType, Recordsets, maxlen, SaveData, Bold,
     KeyFieldName)
VALUES
    -- grid rows 1 (heading) to 12
    (1, 'TO1', 10, 10, 'Vehicle Particulars', 'Registration No.', 'RegistereNo', 'Texts', 'Tho', 70, 1, 1, NULL),
    (2, 'TO1', 10, 20, 'Vehicle Particulars', 'Date of Registration', 'dateofregistration', 'Dtp', 'Tho', 0, 1, 0, NULL),
    (3, 'TO1', 10, 30, 'Vehicle Particulars', 'Make', 'Makeno', 'Combo', 'Tho', 0, 0, 0, 'Makeno'),
    (4, 'TO1', 10, 40, 'Vehicle Particulars', 'Model', 'Modlno', 'Combo', 'Tho', 0, 1, 0, 'Modlno'),
    (5, 'TO1', 10, 50, 'Vehicle Particulars', 'Year of Manufacture', 'MakeModalyear', 'Texts', 'Tho', 10, 1, 0, NULL),
    (6, 'TO1', 10, 60, 'Vehicle Particulars', 'Chassis No.', 'chassisno', 'Texts', 'Tho', 70, 1, 0, NULL),
    (7, 'TO1', 10, 70, 'Vehicle Particulars', 'Engine No.', 'enginno', 'Texts', 'Tho', 70, 1, 0, NULL),
    (8, 'TO1', 10, 80, 'Vehicle Particulars', 'Type of Body', 'typeofbody', 'Lists', 'Tho', 70, 1, 0, 'Combolist'),
    (9, 'TO1', 10, 90, 'Vehicle Particulars', 'Seating Capacity', 'SeatingCapacity', 'Texts', 'Tho', 70, 1, 0, NULL),
    (10, 'TO1', 10, 100, 'Vehicle Particulars', 'Registered Owner', 'RegisterOwnerName', 'Texts', 'Tho', 80, 1, 0, NULL),
    (11, 'TO1', 10, 110, 'Vehicle Particulars', 'Address of Registered Owner', 'RegisterAddress', 'Texts', 'Tho', 80, 1, 0, NULL),

    -- grid rows 13 (heading) to 21
    (21, 'TO1', 20, 210, 'Insurance Particulars', 'Name of Insurer', 'Companycode', 'Combo', 'Pol', 0, 1, 1, 'Companycode'),
    (22, 'TO1', 20, 220, 'Insurance Particulars', 'Insurer''s Office', 'Branchautocode', 'Combo', 'Pol', 0, 1, 0, 'Branchautocode'),
    (23, 'TO1', 20, 230, 'Insurance Particulars', 'Policy No.', 'PolicyNo', 'Texts', 'Pol', 50, 1, 0, NULL),
    (24, 'TO1', 20, 240, 'Insurance Particulars', 'Period of Insurance From', 'PeriodFromdate', 'Dtp', 'Pol', 0, 1, 0, NULL),
    (25, 'TO1', 20, 250, 'Insurance Particulars', 'Period of Insurance To', 'Periodtodate', 'Dtp', 'Pol', 0, 1, 0, NULL),
    (26, 'TO1', 20, 260, 'Insurance Particulars', 'Name of Insured', 'INSURED', 'Texts', 'Pol', 150, 1, 1, NULL),
    (27, 'TO1', 20, 270, 'Insurance Particulars', 'Address of Insured', 'INSUREDADDRESS', 'Texts', 'Pol', 150, 1, 0, NULL),
    (28, 'TO1', 20, 280, 'Insurance Particulars', 'Sum Insured (I.D.V.)', 'SumInsured', 'Int', 'Pol', 0, 1, 0, NULL),

    -- grid rows 22 (heading) to 28
    (31, 'TO1', 30, 310, 'Theft Particulars', 'Date of Theft', 'Dateandtimeofaccident', 'Dtp', 'Pol', 0, 1, 1, NULL),
    (32, 'TO1', 30, 320, 'Theft Particulars', 'Place of Theft', 'PlaceofAccident', 'Texts', 'Tho', 50, 1, 0, NULL),
    (33, 'TO1', 30, 330, 'Theft Particulars', 'Name of Police Station', 'NaofPolicestation', 'Texts', 'Tho', 80, 1, 0, NULL),
    (34, 'TO1', 30, 340, 'Theft Particulars', 'F.I.R. / Police Case No.', 'PoliceCaseno', 'Texts', 'Tho', 80, 1, 0, NULL),
    (35, 'TO1', 30, 350, 'Theft Particulars', 'Claim No.', 'Claimno', 'Texts', 'Pol', 50, 1, 0, NULL),
    (36, 'TO1', 30, 360, 'Theft Particulars', 'Value Declared by the Insured', 'DeclareDvalue', 'Texts', 'Tho', 80, 1, 0, NULL),

    -- grid rows 29 (heading) to 34
    (41, 'TO1', 40, 410, 'Opinion and Survey', 'Market Value at the Time of Theft (Rs.)', 'Valuofstolen', 'Texts', 'Tho', 50, 1, 1, NULL),
    (42, 'TO1', 40, 420, 'Opinion and Survey', 'Reference', 'Refrance', 'Texts', 'Tho', 250, 1, 0, NULL),
    (43, 'TO1', 40, 430, 'Opinion and Survey', 'Date of Allotment of Survey', 'dateofAlltmentofSurvey1', 'Dtp', 'Pol', 0, 1, 0, NULL),
    (44, 'TO1', 40, 440, 'Opinion and Survey', 'Surveyed By', 'SurveyedBy', 'List', 'Pol', 150, 1, 0, NULL),
    (45, 'TO1', 40, 450, 'Opinion and Survey', 'Place of Survey', 'Placeofsurvy', 'Lists', 'Pol', 120, 1, 0, NULL);

-- Keyed lists, as on the motor report's first page: the office and model lists take the
-- chosen insurer's or make's key for their "?".
UPDATE TheftOpinionMaster SET ListFieldname = 'CompanyName',
    SqlQuery = 'SELECT CompanyName, Companycode FROM Companymaster ORDER BY CompanyName COLLATE NOCASE'
    WHERE IDno = 21;
UPDATE TheftOpinionMaster SET ListFieldname = 'Address',
    SqlQuery = 'SELECT Branchautocode, IFNULL(BranchCode, '''') || ''  '' || IFNULL(BRDIV, '''') || '' '' || '
               || 'IFNULL(BranchAddress1, '''') || '' '' || IFNULL(City, '''') AS Address FROM Companysub '
               || 'WHERE CompanyCode = ? ORDER BY BranchCode COLLATE NOCASE'
    WHERE IDno = 22;
UPDATE TheftOpinionMaster SET ListFieldname = 'Make',
    SqlQuery = 'SELECT Make, Makeno FROM Make ORDER BY Make COLLATE NOCASE'
    WHERE IDno = 3;
UPDATE TheftOpinionMaster SET ListFieldname = 'Model',
    SqlQuery = 'SELECT Model, Modlno FROM Model WHERE Makeno = ? ORDER BY Model COLLATE NOCASE'
    WHERE IDno = 4;
UPDATE TheftOpinionMaster SET ListFieldname = 'Placeofsurvey',
    SqlQuery = 'SELECT Placeofsurvey FROM Placeofsurvey ORDER BY Placeofsurvey COLLATE NOCASE'
    WHERE IDno = 45;
UPDATE TheftOpinionMaster SET ListFieldname = 'Surname',
    SqlQuery = 'SELECT Surname FROM Surveyors ORDER BY Surname COLLATE NOCASE'
    WHERE IDno = 44;
UPDATE TheftOpinionMaster SET ListFieldname = 'Combolist',
    SqlQuery = 'SELECT Combolist FROM ComboList WHERE FieldName = ''' || FieldNameS
               || ''' COLLATE NOCASE ORDER BY Combolist COLLATE NOCASE'
    WHERE KeyFieldName = 'Combolist';
