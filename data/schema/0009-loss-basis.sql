-- Version 9: the loss-basis formats (repair, total, net of salvage and cash loss), their
-- lines, and the lines a motor final report keeps of them with its amounts.
--
-- A format's lines are copied into a report's LossAssess rows; a line's fieldnm is the link
-- name under which a value of the report fills its amount. groupid repeats the format's
-- LossId and groupnm its name at the time the line was stored.
CREATE TABLE LossMaster (
    LossId INTEGER PRIMARY KEY,
    LossDescrip VARCHAR(100),
    TotalHead VARCHAR(100),
    Show BOOLEAN NOT NULL DEFAULT 0
);

CREATE TABLE LossAssessMaster (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    LossId INTEGER,
    srno INTEGER,
    leftdesc TEXT,
    symbol VARCHAR(50),
    percentage FLOAT,
    isper BOOLEAN NOT NULL DEFAULT 0,
    fieldnm VARCHAR(50),
    groupid INTEGER,
    groupnm TEXT
);
CREATE INDEX LossAssessMaster_LossId ON LossAssessMaster (LossId);

CREATE TABLE LossAssess (
    IdNo INTEGER PRIMARY KEY AUTOINCREMENT,
    TransactionNo INTEGER,
    Srno INTEGER,
    groupnm TEXT,
    LeftHeading TEXT,
    fieldnm VARCHAR(50),
    isper BOOLEAN NOT NULL DEFAULT 0,
    rs FLOAT,
    Symbol VARCHAR(50),
    Percentage FLOAT,
    GroupId INTEGER,
    Grandtotal FLOAT,
    LossId INTEGER,
    printyesno BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX LossAssess_TransactionNo ON LossAssess (TransactionNo);

INSERT INTO LossMaster (LossId, LossDescrip, TotalHead, Show) VALUES
    (1, 'Repair Basis', 'Net Liability on Repair Basis', 1),
    (2, 'Total Loss Basis', 'Net Liability on Total Loss Basis', 0),
    (3, 'Net of Salvage Basis', 'Net Liability on Net of Salvage Basis', 0),
    (4, 'Cash Loss Basis', 'Net Liability on Cash Loss Basis', 0);

INSERT INTO LossAssessMaster (LossId, srno, leftdesc, symbol, percentage, isper, fieldnm, groupid, groupnm) VALUES
    (1, 1, 'Total Assessed Loss', '+', 0, 0, 'TotalAssess', 1, 'Repair Basis'),
    (1, 2, 'Less Depreciation on Parts', '-', 0, 0, 'DepTot', 1, 'Repair Basis'),
    (1, 3, 'Net Assessed Loss', 'T', 0, 0, '', 1, 'Repair Basis'),
    (1, 4, 'Less Compulsory Excess', '-', 0, 0, 'LessExcess', 1, 'Repair Basis'),
    (1, 5, 'Less Imposed Excess', '-', 0, 0, 'ImposedExcess', 1, 'Repair Basis'),
    (1, 6, 'Less Voluntary Excess', '-', 0, 0, 'ValontryExcess', 1, 'Repair Basis'),
    (1, 7, 'Less Salvage Value', '-', 0, 0, 'LessSalvage', 1, 'Repair Basis'),
    (1, 8, 'Add Towing Charges', '+', 0, 0, 'Toying', 1, 'Repair Basis'),
    (1, 9, 'Add Spot Repair Charges', '+', 0, 0, 'Spot Charges', 1, 'Repair Basis'),
    (1, 10, 'Net Liability on Repair Basis', 'GT', 0, 0, '', 1, 'Repair Basis'),
    (2, 1, 'Insured''s Declared Value (I.D.V.)', '+', 0, 0, 'SumInsured', 2, 'Total Loss Basis'),
    (2, 2, 'Less Compulsory Excess', '-', 0, 0, 'LessExcess', 2, 'Total Loss Basis'),
    (2, 3, 'Less Imposed Excess', '-', 0, 0, 'ImposedExcess', 2, 'Total Loss Basis'),
    (2, 4, 'Add Towing Charges', '+', 0, 0, 'Toying', 2, 'Total Loss Basis'),
    (2, 5, 'Net Liability on Total Loss Basis (salvage to the insurer)', 'GT', 0, 0, '', 2, 'Total Loss Basis'),
    (3, 1, 'Insured''s Declared Value (I.D.V.)', '+', 0, 0, 'SumInsured', 3, 'Net of Salvage Basis'),
    (3, 2, 'Less Salvage Value (retained by the insured)', '-', 0, 0, 'LessSalvage', 3, 'Net of Salvage Basis'),
    (3, 3, 'Net of Salvage', 'T', 0, 0, '', 3, 'Net of Salvage Basis'),
    (3, 4, 'Less Compulsory Excess', '-', 0, 0, 'LessExcess', 3, 'Net of Salvage Basis'),
    (3, 5, 'Less Imposed Excess', '-', 0, 0, 'ImposedExcess', 3, 'Net of Salvage Basis'),
    (3, 6, 'Add Towing Charges', '+', 0, 0, 'Toying', 3, 'Net of Salvage Basis'),
    (3, 7, 'Net Liability on Net of Salvage Basis', 'GT', 0, 0, '', 3, 'Net of Salvage Basis'),
    (4, 1, 'Total Assessed Loss', '+', 0, 0, 'TotalAssess', 4, 'Cash Loss Basis'),
    (4, 2, 'Less Depreciation on Parts', '-', 0, 0, 'DepTot', 4, 'Cash Loss Basis'),
    (4, 3, 'Net Assessed Loss', 'T', 0, 0, '', 4, 'Cash Loss Basis'),
    (4, 4, 'Less Tax contained in the Net (not repaired)', '-', 18, 1, '', 4, 'Cash Loss Basis'),
    (4, 5, 'Less Salvage Value', '-', 0, 0, 'LessSalvage', 4, 'Cash Loss Basis'),
    (4, 6, 'Less Compulsory Excess', '-', 0, 0, 'LessExcess', 4, 'Cash Loss Basis'),
    (4, 7, 'Less Imposed Excess', '-', 0, 0, 'ImposedExcess', 4, 'Cash Loss Basis'),
    (4, 8, 'Net Liability on Cash Loss Basis', 'GT', 0, 0, '', 4, 'Cash Loss Basis');
