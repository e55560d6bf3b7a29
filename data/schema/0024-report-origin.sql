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

-- A database that took step 23 before it noted its changes gets the table here, with the note
-- of step 23 where its line is as that step left it: the office was never told of it.
CREATE TEMP TABLE UpgradeNoteWasMissing AS
SELECT NOT EXISTS (SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = 'UpgradeNote') AS missing;
CREATE TABLE IF NOT EXISTS UpgradeNote (
    NoteId INTEGER PRIMARY KEY AUTOINCREMENT,
    Version INTEGER NOT NULL,
    Note TEXT NOT NULL
);
INSERT INTO UpgradeNote (Version, Note)
SELECT 23, 'The previous version changed the net-of-salvage basis of the loss formats: its line "Less Salvage Value '
        || '(retained by the insured)" is now "Less Wreck Value (retained by the insured)" and takes the wreck value '
        || 'the insured keeps (link WreckValue), apart from the salvage of replaced parts. Reports already made keep '
        || 'their loss-basis lines and print the same figures.'
 WHERE (SELECT missing FROM temp.UpgradeNoteWasMissing)
   AND EXISTS (SELECT 1 FROM LossAssessMaster
                WHERE LossId = 3 AND srno = 2 AND groupid = 3
                  AND leftdesc = 'Less Wreck Value (retained by the insured)' AND fieldnm = 'WreckValue');
DROP TABLE temp.UpgradeNoteWasMissing;

INSERT INTO UpgradeNote (Version, Note)
SELECT 24, 'The database now has an identity of its own as an installation, which transfer files carry as the origin '
        || 'of the reports exported from here. '
        || CASE WHEN NOT EXISTS (SELECT 1 FROM PolicyMaster WHERE ExportOrigin IS NOT NULL)
                THEN 'No report had been exported from here before.'
                ELSE 'The reports exported from here before take it as their origin: '
                     || (SELECT group_concat(name, ', ') FROM (
                            SELECT coalesce(nullif(trim(Reporttext), ''), 'report ' || Transactionno) AS name
                              FROM PolicyMaster WHERE ExportOrigin IS NOT NULL ORDER BY Transactionno))
                     || '.'
           END;
