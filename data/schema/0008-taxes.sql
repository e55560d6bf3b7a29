-- Version 8: the tax kinds that ship with the database, the bill-check tax set of a report
-- and the stored bill-check lines whose rates follow it.
--
-- A report's tax sets start as a copy of TaxMaster, read in ascending TaxType. By position
-- in that order, the first kind is the tax on parts, the third the tax on labour and the
-- fourth the tax on painting; the report's FinalSheet2 row keeps copies of their rates.
CREATE TABLE TaxMaster (
    TaxType INTEGER PRIMARY KEY,
    TaxGroup VARCHAR(50),
    TaxDescription VARCHAR(150),
    tax1 FLOAT,
    tax2 FLOAT
);
INSERT INTO TaxMaster (TaxType, TaxGroup, TaxDescription, tax1, tax2) VALUES
    (1, 'Parts', 'VAT and CST on parts', 12.5, 2),
    (2, 'Labour', 'Works contract tax on labour', 4, 0),
    (3, 'Labour', 'Service tax on labour', 12.36, 0),
    (4, 'Painting', 'VAT on painting material', 4, 0),
    (5, 'Parts', 'Entry tax on parts', 2, 0);

-- One row per tax kind of a report, found again by its idno; no group caption.
CREATE TABLE FBCTaxTrn (
    idno INTEGER PRIMARY KEY AUTOINCREMENT,
    Transactionno INTEGER,
    TaxType INTEGER,
    TaxDescription VARCHAR(150),
    tax1 FLOAT,
    tax2 FLOAT
);
CREATE INDEX FBCTaxTrn_Transactionno ON FBCTaxTrn (Transactionno);

-- The lines of a report's final bill check, each with its tax type and copies of its rates.
CREATE TABLE FinalBillcheck (
    IdNo INTEGER PRIMARY KEY AUTOINCREMENT,
    Auttran INTEGER,
    Subgroupcode INTEGER,
    groupcode INTEGER,
    srno INTEGER,
    srno2 INTEGER,
    PartLabour VARCHAR(100),
    Description TEXT,
    NilDep FLOAT,
    AssessedXdep FLOAT,
    Assessed50dep FLOAT,
    Assessed30dep FLOAT,
    Labour FLOAT,
    Transactionno INTEGER,
    Supressdesc BOOLEAN NOT NULL DEFAULT 0,
    Withtax BOOLEAN NOT NULL DEFAULT 0,
    WCT INTEGER,
    TaxType INTEGER,
    Billno VARCHAR(50),
    BilnoTxt VARCHAR(50),
    Modlno INTEGER,
    Placeofsucode INTEGER,
    EQty VARCHAR(10),
    AQty VARCHAR(50),
    Tax1 FLOAT,
    Tax2 FLOAT,
    Endorsment BOOLEAN NOT NULL DEFAULT 0,
    TaxDescription VARCHAR(150)
);
CREATE INDEX FinalBillcheck_Transactionno ON FinalBillcheck (Transactionno, TaxType);
