-- The due reminders are those not closed whose day, date(Reminderdate), is on or before today:
-- an index on that day lets the start count them without reading every open reminder.
CREATE INDEX Reminder_DueDay ON Reminder (IsClose, date(Reminderdate));

-- Their count joins each to its report and the report's insurer: this index holds both, so
-- the count reads neither the reports' rows nor their pages.
CREATE INDEX PolicyMaster_Insurer ON PolicyMaster (Transactionno, Companycode);
