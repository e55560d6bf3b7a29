-- Version 13: fee receipts. One row per payment received against the fee bills of one or
-- more reports; PolicyMaster.Reciptno names the receipt that settled a report's bill (0 while
-- it is outstanding).
CREATE TABLE Receipt (
    Reciptno INTEGER PRIMARY KEY AUTOINCREMENT,
    Receiptdate DATETIME,
    RecivedAmount INTEGER,
    TDS FLOAT,
    SurveyFee FLOAT,
    Servicetax FLOAT,
    tedper FLOAT,
    Chno VARCHAR(50),
    Accountname VARCHAR(50),
    Chdate VARCHAR(50)
);

-- The outstanding bills are the reports whose Reciptno is 0; a receipt finds its reports by it.
CREATE INDEX PolicyMaster_Reciptno ON PolicyMaster (Reciptno);
