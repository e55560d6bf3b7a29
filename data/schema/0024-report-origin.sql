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
