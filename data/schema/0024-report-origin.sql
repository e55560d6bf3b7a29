-- Version 24: where a report comes from. Each database is an installation with an identity of
-- its own, made once here. A report's origin is the installation that first exported it
-- (ExportOrigin) and its number there (ExportId); a copy added from a transfer file keeps
-- both. A copy whose bill was paid where it came from is not outstanding here (PaidAtOrigin).
CREATE TABLE Installation (
    InstallationId VARCHAR(32) NOT NULL
);
INSERT INTO Installation (InstallationId) VALUES (lower(hex(randomblob(16))));

ALTER TABLE PolicyMaster ADD COLUMN ExportOrigin VARCHAR(32);
ALTER TABLE PolicyMaster ADD COLUMN PaidAtOrigin BOOLEAN NOT NULL DEFAULT 0;

-- A report an earlier version exported from here carries its own number as its ExportId; a
-- copy from elsewhere carries another's, and its origin stays unknown.
UPDATE PolicyMaster SET ExportOrigin = (SELECT InstallationId FROM Installation)
 WHERE IsExported <> 0 AND ExportId = Transactionno;

-- A database that took step 23 before it noted its changes gets the table empty.
CREATE TABLE IF NOT EXISTS UpgradeNote (
    NoteId INTEGER PRIMARY KEY AUTOINCREMENT,
    Version INTEGER NOT NULL,
    Note TEXT NOT NULL
);
