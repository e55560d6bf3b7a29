-- Version 6: the damage lines of spot reports and the covering letters of motor reports.

-- The lines of one report are read in SRNO order; subhedno and subsrno are kept for the
-- layouts and transfer files that name them.
CREATE TABLE SpotSheet3 (
    trnauto INTEGER PRIMARY KEY AUTOINCREMENT,
    Transactionno INTEGER,
    Heading VARCHAR(150),
    Description TEXT,
    DescriptionRTF TEXT,
    subhedno INTEGER,
    HeadingNumber INTEGER,
    SRNO INTEGER,
    subsrno VARCHAR(3)
);
CREATE INDEX Spotsheet3transactionReportNumber ON SpotSheet3 (Transactionno, SRNO);
CREATE INDEX Spotsheet3transactionHeadingNumber ON SpotSheet3 (subhedno);
CREATE INDEX SpotSheet3_HeadingNumber ON SpotSheet3 (HeadingNumber);
CREATE INDEX SpotSheet3_Heading ON SpotSheet3 (Heading);

-- The letter history shows the fields in this order: Transactionno must stay first,
-- LeterId second and Address, Subject, LetterDesc fifth to seventh.
CREATE TABLE LetterAtch (
    Transactionno INTEGER,
    LeterId INTEGER PRIMARY KEY AUTOINCREMENT,
    LetDate DATETIME,
    Tothe VARCHAR(50),
    Name VARCHAR(150),
    Address TEXT,
    Subject TEXT,
    LetterDesc TEXT,
    Ccto TEXT,
    Tos VARCHAR(50)
);
CREATE INDEX LetterAtch_Transactionno ON LetterAtch (Transactionno);
