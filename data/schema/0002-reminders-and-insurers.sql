-- Version 2: reminders on reports, and the insurers with their offices that the
-- due-reminders list and the report lists join to.

CREATE TABLE Companymaster (
    CompanyName VARCHAR(50),
    Companycode INTEGER PRIMARY KEY
);
CREATE INDEX Companymaster_CompanyName ON Companymaster (CompanyName COLLATE NOCASE);

CREATE TABLE Companysub (
    BranchCode VARCHAR(50),
    BRDIV VARCHAR(18),
    BranchAddress1 VARCHAR(140),
    BranchAddress2 VARCHAR(70),
    CompanyCode INTEGER,
    Branchautocode INTEGER PRIMARY KEY,
    City VARCHAR(25),
    state VARCHAR(20)
);
CREATE INDEX Companysub_BranchCode ON Companysub (BranchCode);
CREATE INDEX Companysub_CompanyCode ON Companysub (CompanyCode);

-- Transactionno must stay the first column, ReminderId the third and IsClose the fifth:
-- the reminder list reads them by position.
CREATE TABLE Reminder (
    Transactionno INTEGER,
    Reminderdate DATETIME,
    ReminderId INTEGER PRIMARY KEY AUTOINCREMENT,
    Subject TEXT,
    IsClose BOOLEAN NOT NULL DEFAULT 0,
    Remindertext TEXT
);
CREATE INDEX Reminder_Transactionno ON Reminder (Transactionno);
CREATE INDEX Reminder_Due ON Reminder (IsClose, Reminderdate);
