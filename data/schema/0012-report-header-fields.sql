-- Version 12: two fields of the report header that an older report layout reads; no
-- procedure of the program writes them. SQLite adds them at the end of the table.
ALTER TABLE PolicyMaster ADD COLUMN AmountAssessed INTEGER;
ALTER TABLE PolicyMaster ADD COLUMN ETAX FLOAT;
