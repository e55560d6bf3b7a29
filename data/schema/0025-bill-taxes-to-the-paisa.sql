-- Version 25: a fee bill states its service tax to the paisa, and that is the tax stored. A tax
-- stored unrounded (123.8472) is rounded as the bill prints it: a half paisa to the even paisa.
-- A tax within a tenth of a paisa of a paisa (single precision's own noise) stays as stored.
INSERT INTO UpgradeNote (Version, Note)
SELECT 25, 'The service tax of a fee bill is now held to the paisa, as the bill prints it; the taxes '
        || 'of these bills were rounded (each bill prints as before): '
        || (SELECT group_concat(name, ', ') FROM (
               SELECT coalesce(nullif(trim(Reporttext), ''), 'report ' || Transactionno) AS name
                 FROM PolicyMaster
                WHERE Servicetax >= 0 AND abs(Servicetax - round(Servicetax, 2)) > 0.001
                ORDER BY Transactionno))
        || '.'
 WHERE EXISTS (SELECT 1 FROM PolicyMaster WHERE Servicetax >= 0 AND abs(Servicetax - round(Servicetax, 2)) > 0.001);

UPDATE PolicyMaster
   SET Servicetax = CASE WHEN Servicetax * 100 - CAST(Servicetax * 100 AS INTEGER) = 0.5
                         THEN (CAST(Servicetax * 100 AS INTEGER) + CAST(Servicetax * 100 AS INTEGER) % 2) / 100.0
                         ELSE round(Servicetax, 2) END
 WHERE Servicetax >= 0 AND abs(Servicetax - round(Servicetax, 2)) > 0.001;
