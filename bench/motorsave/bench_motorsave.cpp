// Opens a saved final report of an office with 30,000 reports into the motor report window
// and saves it again, against the plain SQL a minimal program needs for the same data: the
// report's rows read, and the same fields written back in one transaction. The two sides
// run in alternating runs on the same database.
// Goals: the window's open and its save each at most 3 times their plain SQL.
#include "BenchGoals.h"
#include "OfficeData.h"
#include "SavedMotorReport.h"
#include "TestProgramFolder.h"
#include "motor/MotorReport.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsModel.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteHandle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::bench;

namespace {

constexpr qint32 Report = 15001; // a final report in the middle of the office's numbers

// The report's tables and the fields the window writes into each.
using Fields = QMap<QString, QStringList>;

void check(sqlite3* db, int rc, int expected)
{
    if (rc != expected) {
        std::fprintf(stderr, "SQLite: %s\n", sqlite3_errmsg(db));
        std::exit(2);
    }
}

sqlite3_stmt* prepare(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    check(db, sqlite3_prepare_v2(db, text.constData(), int(text.size()), &st, nullptr), SQLITE_OK);
    return st;
}

// Every row of a query with one bound number, read as text.
void readAll(sqlite3* db, const QString& sql, qint64 key)
{
    sqlite3_stmt* st = prepare(db, sql);
    if (sqlite3_bind_parameter_count(st) > 0)
        sqlite3_bind_int64(st, 1, key);
    QStringList texts;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            texts << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
    sqlite3_finalize(st);
}

// What a load reads besides the report's rows: the names of its insurer, office and model,
// the office list of its insurer, its letters, its assessment lines, tax sets and painting
// figures.
struct LoadQueries
{
    QString officeList; // the office row's list query, "?" for the insurer's key
};

// Every column of the report's row of each table, read as text, and the other queries of a load.
double plainRead(sqlite3* db, const Fields& fields, QMap<QString, QStringList>* values, const LoadQueries& load)
{
    QElapsedTimer timer;
    timer.start();
    qint64 office = 0, company = 0, model = 0;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        sqlite3_stmt* st = prepare(db, QStringLiteral("SELECT * FROM %1 WHERE Transactionno = ?").arg(it.key()));
        sqlite3_bind_int(st, 1, Report);
        QMap<QString, QString> row;
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                row[QString::fromUtf8(sqlite3_column_name(st, c))] =
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
        sqlite3_finalize(st);
        if (it.key() == QLatin1String("PolicyMaster")) {
            office = row.value(QStringLiteral("Branchautocode")).toLongLong();
            company = row.value(QStringLiteral("Companycode")).toLongLong();
        } else if (it.key() == QLatin1String("SpotFinalRegister")) {
            model = row.value(QStringLiteral("Modlno")).toLongLong();
        }
        if (values) {
            QStringList& written = (*values)[it.key()];
            for (const QString& field : it.value())
                written << row.value(field);
        }
    }
    readAll(db,
            QStringLiteral("SELECT Companymaster.CompanyName, Companysub.BranchCode, Companysub.BRDIV, "
                           "Companysub.BranchAddress1, Companysub.City FROM Companysub INNER JOIN Companymaster "
                           "ON Companysub.CompanyCode = Companymaster.CompanyCode WHERE Companysub.Branchautocode = ?"),
            office);
    readAll(db,
            QStringLiteral("SELECT Make.Make, Make.Makeno, Model.Model FROM Model INNER JOIN Make "
                           "ON Model.Makeno = Make.Makeno WHERE Model.Modlno = ?"),
            model);
    if (!load.officeList.isEmpty())
        readAll(db, load.officeList, company);
    readAll(db, QStringLiteral("SELECT * FROM LetterAtch WHERE Transactionno = ?"), Report);
    readAll(db, QStringLiteral("SELECT * FROM Assessment WHERE Transactionno = ? ORDER BY groupcode, srno"), Report);
    // A final report's two tax sets and its painting figures.
    for (const char* table : {"AssTaxTran", "FBCTaxTrn", "PaintCalc", "PaintCalcSummary"})
        readAll(db, QStringLiteral("SELECT * FROM %1 WHERE Transactionno = ?").arg(QLatin1String(table)), Report);
    return double(timer.nsecsElapsed()) / 1e6;
}

// The same fields written back, one UPDATE per table, in one transaction.
double plainWrite(sqlite3* db, const Fields& fields, const QMap<QString, QStringList>& values)
{
    QElapsedTimer timer;
    timer.start();
    check(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        QStringList sets;
        for (const QString& field : it.value())
            sets << field + QStringLiteral(" = ?");
        sqlite3_stmt* st = prepare(
            db, QStringLiteral("UPDATE %1 SET %2 WHERE Transactionno = ?").arg(it.key(), sets.join(QStringLiteral(", "))));
        const QStringList& row = values.value(it.key());
        for (int i = 0; i < it.value().size(); ++i) {
            const QString value = row.value(i);
            const QByteArray text = value.toUtf8();
            if (value.isNull())
                sqlite3_bind_null(st, i + 1);
            else
                sqlite3_bind_text(st, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        sqlite3_bind_int(st, int(it.value().size()) + 1, Report);
        check(db, sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
    }
    check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    return double(timer.nsecsElapsed()) / 1e6;
}

Fields writtenFields(const MotorReport& window)
{
    Fields fields;
    fields[QStringLiteral("PolicyMaster")] = {"ReportDate", "Reportno", "Reporttext", "Shiftto", "CompID",
                                              "PolicyCode", "Remark", "Enclose", "Subject"};
    fields[QStringLiteral("SpotFinalRegister")] = {"Plverify", "FinalSpotHed"};
    fields[QStringLiteral("FinalSheet2")] = {"intdep"};
    const QMap<QString, QString> tables{{"Pol", "PolicyMaster"}, {"SFR", "SpotFinalRegister"}, {"FIR", "FinalSheet2"}};
    const ParticularsModel& rows = window.fg()->model();
    for (int i = 0; i < rows.count(); ++i) {
        const ParticularsRow& row = rows.at(i);
        const QString table = tables.value(row.definition.recordsets);
        if (row.definition.saveData && !table.isEmpty() && !fields[table].contains(row.fieldName()))
            fields[table] << row.fieldName();
    }
    return fields;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = runsFromArgs(argc, argv, 15);
    BenchGoals goals(QStringLiteral("Motor report: opening a saved report and saving it again"));

    test::TestProgramFolder folder;
    OfficeData office;
    office.fill(folder.databasePath());
    folder.connect();
    goals.note(QStringLiteral("%1 reports; report %2, a final report").arg(office.reports).arg(Report));

    SavedMotorReport report(Report);
    MotorReport& window = report.window();
    window.Save_data(); // adds the second page the office's data lacks
    const Fields fields = writtenFields(window);
    int written = 0;
    for (const QStringList& list : fields)
        written += int(list.size());
    goals.note(QStringLiteral("the window writes %1 fields into %2 tables").arg(written).arg(fields.size()));

    Connection own;
    own.open(folder.databasePath());
    sqlite3* raw = sqliteHandleOf(own.database());
    LoadQueries load;
    if (const ParticularsRow* officeRow = window.fg()->field(QStringLiteral("Branchautocode")))
        load.officeList = officeRow->definition.sqlQuery;
    QMap<QString, QStringList> values;
    plainRead(raw, fields, &values, load);

    const PairedTimes open = alternate(
        runs, [&] { return timeMs([&] { window.Load_SavedReport(); }); },
        [&] { return plainRead(raw, fields, nullptr, load); });
    const PairedTimes save = alternate(
        runs, [&] { return timeMs([&] { window.Save_data(); }); },
        [&] { return plainWrite(raw, fields, values); });

    goals.note(QStringLiteral("open: window %1 ms, plain SQL %2 ms; save: window %3 ms, plain SQL %4 ms (medians of %5)")
                   .arg(open.firstMedian(), 0, 'f', 2)
                   .arg(open.secondMedian(), 0, 'f', 2)
                   .arg(save.firstMedian(), 0, 'f', 2)
                   .arg(save.secondMedian(), 0, 'f', 2)
                   .arg(runs));
    goals.atMost(QStringLiteral("opening the saved report, window / plain SQL"), 1.0 / open.ratio(), 3);
    goals.atMost(QStringLiteral("saving it again, window / plain SQL"), 1.0 / save.ratio(), 3);
    return goals.finish();
}
