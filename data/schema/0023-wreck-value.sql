-- Version 23: the wreck a total loss leaves with the insured is a value of its own, apart from
-- the salvage of replaced parts. The net-of-salvage basis takes it under the link "WreckValue";
-- the repair and cash-loss bases keep "LessSalvage". Only a line still as shipped is changed:
-- one the office has edited keeps its caption and link.
--
-- What an upgrade changes in stored rows is noted in UpgradeNote, and said once at the next
-- start; a database made new holds no note.
CREATE TABLE UpgradeNote (
    NoteId INTEGER PRIMARY KEY AUTOINCREMENT,
    Version INTEGER NOT NULL,
    Note TEXT NOT NULL
);

INSERT INTO UpgradeNote (Version, Note)
SELECT 23, 'The net-of-salvage basis of the loss formats: its line "Less Salvage Value (retained by the insured)" '
        || 'is now "Less Wreck Value (retained by the insured)" and takes the wreck value the insured keeps '
        || '(link WreckValue), apart from the salvage of replaced parts. Reports already made keep their '
        || 'loss-basis lines and print the same figures; '
        || CASE WHEN NOT EXISTS (SELECT 1 FROM LossAssess WHERE LossId = 3)
                THEN 'no report holds a net-of-salvage basis.'
                ELSE 'reports with a net-of-salvage basis: '
                     || (SELECT group_concat(name, ', ') FROM (
                            SELECT DISTINCT coalesce(nullif(trim(p.Reporttext), ''), 'report ' || l.TransactionNo) AS name
                              FROM LossAssess l LEFT JOIN PolicyMaster p ON p.Transactionno = l.TransactionNo
                             WHERE l.LossId = 3 ORDER BY l.TransactionNo))
                     || ' (their line stays as it was).'
           END
 WHERE EXISTS (SELECT 1 FROM LossAssessMaster
                WHERE LossId = 3 AND srno = 2 AND groupid = 3
                  AND leftdesc = 'Less Salvage Value (retained by the insured)' AND symbol = '-'
                  AND percentage = 0 AND isper = 0 AND fieldnm = 'LessSalvage' AND groupnm = 'Net of Salvage Basis');

UPDATE LossAssessMaster
   SET leftdesc = 'Less Wreck Value (retained by the insured)', fieldnm = 'WreckValue'
 WHERE LossId = 3 AND srno = 2 AND groupid = 3
   AND leftdesc = 'Less Salvage Value (retained by the insured)' AND symbol = '-'
   AND percentage = 0 AND isper = 0 AND fieldnm = 'LessSalvage' AND groupnm = 'Net of Salvage Basis';
