-- Version 7: the assessment lines of a motor final report and the report's own tax set
-- that the lines take their default tax from.
--
-- A report keeps two independent sets of lines, told apart by AddedDum (the addendum).
-- Serial numbers (srno) count per report and sub-group over both sets.
CREATE TABLE Assessment (
    Auttran INTEGER PRIMARY KEY AUTOINCREMENT,
    Transactionno INTEGER,
    Subgroupcode INTEGER,
    groupcode INTEGER,
    srno INTEGER,
    PartLabour VARCHAR(100),
    remark VARCHAR(100),
    Description TEXT,
    EQty VARCHAR(10),
    Estimated FLOAT,
    NilDep FLOAT,
    AssessedXdep FLOAT,
    Assessed50dep FLOAT,
    Assessed30dep FLOAT,
    labour FLOAT,
    Grade VARCHAR(12),
    Modlno INTEGER,
    DELITM BOOLEAN NOT NULL DEFAULT 0,
    Placeofsucode INTEGER,
    DescriptionRtf TEXT,
    SupraceDescrip BOOLEAN NOT NULL DEFAULT 0,
    Withtax BOOLEAN NOT NULL DEFAULT 0,
    RST BOOLEAN NOT NULL DEFAULT 0,
    KO BOOLEAN NOT NULL DEFAULT 0,
    TaxType INTEGER,
    AddedDum BOOLEAN NOT NULL DEFAULT 0,
    COMAN VARCHAR(2),
    RemarkStar VARCHAR(2),
    Endorsment BOOLEAN NOT NULL DEFAULT 0,
    AQty VARCHAR(10),
    Tax1 FLOAT,
    Tax2 FLOAT,
    TaxDescription VARCHAR(150)
);
CREATE INDEX Assessment_Transactionno ON Assessment (Transactionno, AddedDum, groupcode, Subgroupcode, srno);
CREATE INDEX Assessment_Modlno ON Assessment (Modlno);

-- One row per tax kind of a report, found again by its TaxType.
CREATE TABLE AssTaxTran (
    Transactionno INTEGER NOT NULL,
    TaxType INTEGER NOT NULL,
    TaxGroup VARCHAR(50),
    TaxDescription VARCHAR(150),
    tax1 FLOAT,
    tax2 FLOAT,
    PRIMARY KEY (Transactionno, TaxType)
);
