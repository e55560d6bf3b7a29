-- Version 9: the survey fee bill of a report: its travelling, halting and other expenses,
-- its bill lines, and the template the lines of a new bill are laid out from.

-- The bill lines of a new bill, in the order of ShowId: professional fee, travelling, photo
-- charges, halting, other charges. The fee bill finds the lines by that position.
CREATE TABLE BillShowMaster (
    ShowId INTEGER PRIMARY KEY,
    Sequence INTEGER,
    LeftHeading VARCHAR(50),
    Field1 VARCHAR(50),
    GroupFields VARCHAR(50)
);
INSERT INTO BillShowMaster (ShowId, Sequence, LeftHeading, Field1, GroupFields) VALUES
    (1, 1, 'Professional Fees', 'Professionalfee', 'Fees'),
    (2, 2, 'Travelling Expenses', 'Trivaling', 'Expenses'),
    (3, 3, 'Digital Photo Charges', 'PhotoAmount', 'Expenses'),
    (4, 4, 'Halting Charges', 'Heltage', 'Expenses'),
    (5, 5, 'Other Charges', 'Other', 'Expenses');

-- One row per journey of a report's bill.
CREATE TABLE travelling_details (
    srno INTEGER,
    Transactionno INTEGER,
    trn_id INTEGER PRIMARY KEY AUTOINCREMENT,
    travel_from VARCHAR(50),
    travel_date DATETIME,
    travel_to VARCHAR(50),
    dist_km INTEGER,
    mode_of_travel VARCHAR(50),
    no_of_visit INTEGER,
    per_km FLOAT,
    total_amount FLOAT,
    person_travelled VARCHAR(50)
);
CREATE INDEX travelling_details_Transactionno ON travelling_details (Transactionno);

-- One row per halt of a report's bill.
CREATE TABLE halting_details (
    class VARCHAR(15),
    days INTEGER,
    hours INTEGER,
    rate_applied FLOAT,
    amount FLOAT,
    hetid INTEGER PRIMARY KEY AUTOINCREMENT,
    Transactionno INTEGER,
    srno INTEGER
);
CREATE INDEX halting_details_Transactionno ON halting_details (Transactionno);

-- One row per other charge of a report's bill.
CREATE TABLE other_details (
    description TEXT,
    amount FLOAT,
    otid INTEGER PRIMARY KEY AUTOINCREMENT,
    Transactionno INTEGER,
    srno INTEGER
);
CREATE INDEX other_details_Transactionno ON other_details (Transactionno);

-- The bill lines of a report, in the order they were first stored. ReceiptFee is written
-- by the receipts register only.
CREATE TABLE SurveyfeeBill (
    ShowId INTEGER,
    Sequence INTEGER,
    LeftHeading VARCHAR(50),
    Field1 VARCHAR(50),
    GroupFields VARCHAR(50),
    Transactionno INTEGER,
    Billid INTEGER PRIMARY KEY AUTOINCREMENT,
    Rs FLOAT,
    ReceiptFee FLOAT DEFAULT 0
);
CREATE INDEX SurveyfeeBill_Transactionno ON SurveyfeeBill (Transactionno);
CREATE INDEX SurveyfeeBill_ShowId ON SurveyfeeBill (ShowId);
