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
};

// A remark as a word processor saves it: font and colour tables, paragraphs, bold parts.
QString wordProcessorRtf(int seed, int paragraphs);

// Writes the Recent file of the program folder with the nine most recent reports, read
// through the program's connection.
void writeRecentFile(int newestTransactionno);

} // namespace vesk::bench
