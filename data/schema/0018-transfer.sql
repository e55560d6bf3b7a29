-- Version 15: the photo folders a report's transfer file carries beside its photo records.
CREATE TABLE PhotoPath (
    PhotoPathId INTEGER PRIMARY KEY AUTOINCREMENT,
    Transactionno INTEGER,
    Pathname VARCHAR(250)
);
CREATE INDEX PhotoPath_Transactionno ON PhotoPath (Transactionno);
