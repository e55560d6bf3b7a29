-- Version 11: the photographs of a report and the print buffer of the photo sheet.

-- One row per photograph attached to a report: the file Photo/<Pathname>/<Filename1>
-- under the program folder. Several rows may name the same file.
CREATE TABLE phototransaction (
    Transactionno INTEGER,
    Pathname VARCHAR(250),
    Filename1 VARCHAR(100),
    Idno INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX phototransaction_Transactionno ON phototransaction (Transactionno);

-- The photo sheet being printed: one row per printed row of two photographs. Pathname is
-- the folder with a leading backslash, so it holds one character more than the records'.
CREATE TABLE photoreport (
    photoID INTEGER PRIMARY KEY AUTOINCREMENT,
    Pathname VARCHAR(251),
    Filename1 VARCHAR(100),
    Filename2 VARCHAR(100),
    Transactionno INTEGER
);
