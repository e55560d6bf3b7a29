#pragma once

#include <QString>

namespace vesk {
class Connection;
}

namespace vesk::bench {

// A surveyor's office as the benchmarks use it: insurers and their offices, motor final
// ("MOT") and spot ("SPO") reports with the vehicle register, long RTF remarks as a word
// processor writes them, reminders of which some are due, and a Recent file.
struct OfficeData
{
    int reports = 30000;
    int insurers = 14;
    int officesPerInsurer = 6;
    int reminderEvery = 25; // one reminder per so many reports; every third is due

    // Fills the database in one transaction and checkpoints the log into the file.
    void fill(Connection& db) const;
    void fill(const QString& databasePath) const;

    // An estimate's worth of assessment lines for a final report, in one transaction: spare
    // parts, labour, painting and denting over the schema's sub-groups with serial numbers
    // counted per sub-group, names as a repairer writes them ("FRONT BUMPER", "HEAD LAMP
    // ASSY RH"), every seventh with a long rich-text description, some not allowed, and the
    // report's tax set.
    void fillAssessment(Connection& db, qint32 transactionno, int lines) const;
};

// A remark as a word processor saves it: font and colour tables, paragraphs, bold parts.
QString wordProcessorRtf(int seed, int paragraphs);

// Writes the Recent file of the program folder with the nine most recent reports, read
// through the program's connection.
void writeRecentFile(int newestTransactionno);

} // namespace vesk::bench
