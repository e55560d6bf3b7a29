/*
 * Fills a database with made-up insurers, offices, reports and reminders, and builds the list of
 * recent reports. Values are computed from running numbers, so equal settings give equal rows.
 * Offices are numbered straight through all insurers, and a report's insurer is worked back from
 * its office number by division. The database filled must already have its tables, since fill only
 * inserts.
 */
#include "OfficeData.h"

#include "app/RecentList.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/grid/VeskGrid.h"

#include <QDate>

namespace vesk::bench {

namespace {

const char* const Names[] = {"Ramesh Patil", "Sunita Rao", "Vijay Kumar", "Meena Shah", "Anil Joshi",
                             "Kiran Deshmukh", "Asha Kulkarni", "Rahul Verma", "Farida Shaikh", "Suresh Nair"};
const char* const Insurers[] = {"The New India Assurance Co. Ltd.", "United India Insurance Co. Ltd.",
                                "The Oriental Insurance Co. Ltd.", "National Insurance Co. Ltd.",
                                "ICICI Lombard General Insurance Co. Ltd.", "Bajaj Allianz General Insurance Co. Ltd.",
                                "HDFC ERGO General Insurance Co. Ltd.", "Tata AIG General Insurance Co. Ltd."};
const char* const Cities[] = {"Pune", "Mumbai", "Nashik", "Kolhapur", "Satara", "Aurangabad"};

} // namespace

// The seed picks the day and the report number in the text, so equal arguments give equal text.
// With no paragraphs, only the header and the closing brace remain.
QString wordProcessorRtf(int seed, int paragraphs)
{
    QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang16393{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}"
        "{\\f1\\fnil\\fcharset0 Times New Roman;}}\r\n{\\colortbl ;\\red0\\green0\\blue255;}\r\n"
        "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n\\pard\\sa200\\sl276\\slmult1\\f0\\fs20\\lang9 ");
    for (int p = 0; p < paragraphs; ++p)
        rtf += QStringLiteral("The vehicle was inspected at the repairer's workshop on the %1th, in the presence of "
                              "the insured's representative. \\b Front bumper\\b0 , grille, head lamp assembly and "
                              "bonnet were found damaged; the damage is consistent with the cause of loss "
                              "narrated (report %2, paragraph %3).\\par\r\n")
                   .arg(seed % 28 + 1)
                   .arg(seed)
                   .arg(p + 1);
    rtf += QStringLiteral("}\r\n");
    return rtf;
}

void OfficeData::fill(Connection& db) const
{
    Transaction tx(db);
    // At most 32 insurers, whatever is asked for: each of the eight names is used up to four
    // times.
    const int insurerCount = std::min<int>(insurers, int(std::size(Insurers)) * 4);
    int office = 0;
    for (int i = 1; i <= insurerCount; ++i) {
        QString name = QString::fromLatin1(Insurers[(i - 1) % std::size(Insurers)]);
        // From the ninth on a name comes round again, and the number keeps it distinct.
        if (i > int(std::size(Insurers)))
            name += QStringLiteral(" %1").arg(i);
        db.execute("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (?, ?)", {i, name});
        for (int o = 0; o < officesPerInsurer; ++o) {
            ++office;
            db.execute("INSERT INTO Companysub (Branchautocode, CompanyCode, BranchCode, BRDIV, BranchAddress1, City, "
                       "state) VALUES (?, ?, ?, ?, ?, ?, 'Maharashtra')",
                       {office, i, QStringLiteral("DO %1").arg(o + 1), QStringLiteral("1623%1").arg(office, 2, 10, QChar('0')),
                        QStringLiteral("%1, Station Road").arg(office * 3), QString::fromLatin1(Cities[o % 6])});
        }
    }
    const QDate start(2019, 4, 1);
    for (int n = 1; n <= reports; ++n) {
        const bool final = n % 3 != 0;
        // There must be at least one office, or this divides by zero. With 14 insurers of 6
        // offices, report 100 goes to branch 100 % 84 + 1 = 17, and that belongs to company 16 / 6
        // + 1 = 3.
        const int branch = n % office + 1;
        const int company = (branch - 1) / officesPerInsurer + 1;
        // Spreads the reports over 2000 days in rising order: of 30000, report 15000 falls on day
        // 1000. The product is an int and would overflow beyond 1,073,741 reports.
        const QDate date = start.addDays(n * 2000 / std::max(1, reports));
        // Two of three reports are final, and each third is a spot report. The policy period
        // starts three months before the report and lasts a year less a day, so the report date
        // lies within it. The remark has three to six paragraphs.
        db.execute("INSERT INTO PolicyMaster (Transactionno, ReportDate, Reportno, Reporttext, PolicyCode, Shiftto, "
                   "PolicyNo, Claimno, INSURED, INSUREDADDRESS, Branchautocode, Companycode, inscompanys, "
                   "PeriodFromdate, Periodtodate, TotalClaimAmount, Remark, Issubmit, CompID) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)",
                   {n, date.toString(Qt::ISODate), n, QStringLiteral("%1%2/%3").arg(final ? "MF-" : "MS-").arg(n).arg(date.year()),
                    final ? 1 : 2, final ? "MOT" : "SPO", QStringLiteral("3113/31/%1/%2").arg(date.year()).arg(n * 7),
                    QStringLiteral("CL%1").arg(n * 3, 7, 10, QChar('0')),
                    QStringLiteral("%1 %2").arg(QString::fromLatin1(Names[n % 10])).arg(n),
                    QStringLiteral("Flat %1, Shivaji Nagar, %2 411005").arg(n % 400 + 1).arg(QString::fromLatin1(Cities[n % 6])),
                    branch, company, QString::fromLatin1(Insurers[(company - 1) % std::size(Insurers)]),
                    date.addMonths(-3).toString(Qt::ISODate), date.addMonths(9).addDays(-1).toString(Qt::ISODate),
                    12000.0 + (n % 97) * 850.5, wordProcessorRtf(n, 3 + n % 4), n % 4 == 0});
        db.execute("INSERT INTO SpotFinalRegister (Transactionno, RegistereNo, chassisno, enginno) VALUES (?, ?, ?, ?)",
                   {n, QStringLiteral("MH12 %1 %2").arg(QChar('A' + n % 26)).arg(n % 10000, 4, 10, QChar('0')),
                    QStringLiteral("MA3E%1").arg(n * 13, 9, 10, QChar('0')), QStringLiteral("K12M%1").arg(n * 7, 7, 10, QChar('0'))});
        // A reminderEvery of 0 means no reminders, and testing it first avoids a remainder by
        // zero.
        if (reminderEvery > 0 && n % reminderEvery == 0) {
            // At one reminder per 25 reports, those of reports 75, 150 and 225 are due and carry
            // the report's own date; the others lie far in the future.
            const bool due = (n / reminderEvery) % 3 == 0;
            db.execute("INSERT INTO Reminder (Transactionno, Reminderdate, Subject, IsClose, Remindertext) "
                       "VALUES (?, ?, ?, 0, ?)",
                       {n, (due ? date : QDate(2099, 1, 1)).toString(Qt::ISODate),
                        QStringLiteral("Final bill awaited"), QStringLiteral("Ask the repairer for the final bill.")});
        }
    }
    tx.commit();
    // Comes after the commit because SQLite cannot checkpoint inside the write transaction.
    // Afterwards the database file holds the rows by itself and can be copied without its log.
    db.execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

void OfficeData::fill(const QString& databasePath) const
{
    Connection db;
    db.open(databasePath);
    fill(db);
}

void writeRecentFile(int newestTransactionno)
{
    VeskGrid grid;
    RecentList::setup(grid);
    // Goes from the oldest to the newest, as each entry is put above the earlier ones. A newest
    // number of 5 gives reports 1 to 5, and a number without an entry is skipped.
    for (int n = std::max(1, newestTransactionno - 8); n <= newestTransactionno; ++n)
        if (const auto entry = RecentList::readEntry(n))
            RecentList::putOnTop(grid, *entry);
    RecentList::save(grid, RecentList::filePath());
}

} // namespace vesk::bench
