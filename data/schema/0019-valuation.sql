-- The valuation letters. A machinery valuation letter is one ValuationMain row with its item
-- lines in ValuationMachinTran, their GrouPiD neither written nor printed; ValuationID is the highest stored one plus one, given by the
-- letter's first save. A motor valuation letter is one ValuationMaster row with its item rows in
-- ValuationTransaction, laid out from the template ValuationFormat under the groups of
-- GroupMaster. Both header tables keep every field of their layout, also those no window
-- writes, since the printed letters know them.
CREATE TABLE ValuationMain (
    ValuationID INTEGER PRIMARY KEY,
    ReportLeft VARCHAR(50),
    ReportNo INTEGER,
    Fors VARCHAR(50),
    ReportDate DATETIME,
    ValutaerName VARCHAR(120),
    ValutaerAdd1 VARCHAR(120),
    Instruction TEXT,
    Remark TEXT,
    Froms VARCHAR(120),
    FromsAddress VARCHAR(120),
    Professionalfee FLOAT,
    ProfessionalFeesDesc VARCHAR(50),
    Photo INTEGER,
    PhotoDesc VARCHAR(50),
    Trivaling INTEGER,
    TrivalingDesc VARCHAR(50),
    BillTo TEXT,
    BillAddress VARCHAR(120),
    Valuate INTEGER,
    Subject VARCHAR(50),
    Heltage INTEGER,
    HeltageDesc VARCHAR(50),
    Other INTEGER,
    OtherDesc VARCHAR(50),
    Shiftto VARCHAR(6),
    BillFor TEXT
);

CREATE TABLE ValuationMachinTran (
    trid INTEGER PRIMARY KEY AUTOINCREMENT,
    ValuationID INTEGER,
    Particuler VARCHAR(120),
    Description TEXT,
    DescriptionRtf TEXT,
    Amount INTEGER,
    Srno INTEGER,
    Qty VARCHAR(20),
    GrouPiD INTEGER
);
CREATE INDEX ValuationMachinTran_ValuationID ON ValuationMachinTran (ValuationID, trid);

CREATE TABLE ValuationMaster (
    ValuationID INTEGER PRIMARY KEY AUTOINCREMENT,
    ReportLeft VARCHAR(50),
    ReportNo INTEGER,
    Fors VARCHAR(50),
    ReportDate DATETIME,
    ValutaerName VARCHAR(120),
    ValutaerAdd1 VARCHAR(120),
    Instruction TEXT,
    Remark TEXT,
    Froms VARCHAR(120),
    FromsAddress VARCHAR(120),
    Professionalfee FLOAT,
    ProfessionalFeesDesc VARCHAR(50),
    Photo INTEGER,
    PhotoDesc VARCHAR(50),
    Trivaling INTEGER,
    TrivalingDesc VARCHAR(50),
    BillTo TEXT,
    BillAddress VARCHAR(120),
    Valuate INTEGER,
    Subject TEXT,
    Heltage INTEGER,
    HeltageDesc VARCHAR(50),
    Other INTEGER,
    OtherDesc TEXT,
    Shiftto VARCHAR(6),
    BillFor TEXT
);

CREATE TABLE ValuationTransaction (
    LeftHeading VARCHAR(80),
    DefaultValue TEXT,
    DefaultValue2 TEXT,
    Srno INTEGER,
    Serial INTEGER,
    GrouPiD INTEGER,
    ValuationID INTEGER,
    ValTrnid INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX ValuationTransaction_ValuationID ON ValuationTransaction (ValuationID, ValTrnid);
CREATE INDEX ValuationTransaction_GrouPiD ON ValuationTransaction (GrouPiD);
CREATE INDEX ValuationTransaction_LeftHeading ON ValuationTransaction (LeftHeading COLLATE NOCASE);

CREATE TABLE ValuationFormat (
    IdHed INTEGER PRIMARY KEY AUTOINCREMENT,
    GrouPiD INTEGER,
    Srno INTEGER,
    Leftheading VARCHAR(80),
    DefaultValue TEXT,
    DefaultValue2 TEXT,
    Serial INTEGER
);
CREATE INDEX ValuationFormat_GrouPiD ON ValuationFormat (GrouPiD, Srno);
