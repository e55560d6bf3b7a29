// Opens a full saved final report of an office with 150,000 reports (500 assessment lines, 20
// photo rows, letters, a bill check and a fee bill) into a new, shown motor report window, the
// window's construction included, and saves it again after a change typed on each tab that
// holds what the save writes (the first page, the assessment heading, the loss basis, the bill
// check, the End Remark, the open letter and the fee bill); against the plain SQL a minimal
// program needs for the same: the report's rows read, and the changed values written in one
// transaction. The two sides run in alternating runs on the same database.
// Goals: the window's open and its save each at most 3 times their plain SQL.
#include "BenchGoals.h"
#include "OfficeData.h"
#include "SavedMotorReport.h"
#include "TestProgramFolder.h"
#include "motor/EndRemarkPage.h"
#include "motor/HeadingTextBox.h"
#include "billcheck/BillCheckPage.h"
#include "feebill/FeeBillPage.h"
#include "lossbasis/LossBasisPage.h"
#include "motor/AttachLetterPage.h"
#include "motor/MotorReport.h"
#include "motor/MotorTabs.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsModel.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteHandle.h"
#include "platform/db/Transaction.h"
#include "platform/richtext/RichTextBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QElapsedTimer>
#include <QMap>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::bench;

namespace {

constexpr qint32 Report = 15001; // a final report in the middle of the office's numbers
constexpr int Lines = 500;
constexpr int PhotoRows = 20;
constexpr int BillCheckLines = 120;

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

// What makes the report full beyond its assessment lines: photo rows, two letters, a bill
// check and a fee bill with its travelling.
void fillReport(Connection& db)
{
    Transaction tx(db);
    for (int i = 1; i <= PhotoRows; ++i)
        db.execute("INSERT INTO phototransaction (Transactionno, Pathname, Filename1) VALUES (?, '\\FINAL_15001', ?)",
                   {Report, QStringLiteral("IMG_%1.jpg").arg(i, 3, 10, QChar('0'))});
    for (int i = 1; i <= 2; ++i)
        db.execute("INSERT INTO LetterAtch (Transactionno, LetDate, Tothe, Name, Address, Subject, LetterDesc, Ccto, Tos) "
                   "VALUES (?, '2020-06-0' || ?, 'The Manager', 'Sri Balaji Motors', 'Station Road, Pune', ?, ?, 'Insured', 'Workshop')",
                   {Report, i, QStringLiteral("Survey of MH12 AB %1").arg(4400 + i), wordProcessorRtf(i, 4)});
    for (int i = 1; i <= BillCheckLines; ++i)
        db.execute("INSERT INTO FinalBillcheck (Subgroupcode, groupcode, srno, PartLabour, NilDep, AssessedXdep, Labour, "
                   "Transactionno, TaxType, EQty, AQty, Tax1, Tax2, Billno) VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?, '1', '1', 18, 0, 'B-77')",
                   {i % 3 == 0 ? 2 : 1, i % 3 == 0 ? 2 : 1, i, QStringLiteral("Bill line %1").arg(i), i % 3 == 0 ? 0.0 : 410.0 + i,
                    i % 3 == 0 ? 220.0 + i : 0.0, Report, i % 3 == 0 ? 3 : 1});
    db.execute("INSERT INTO SurveyfeeBill (ShowId, Sequence, LeftHeading, Field1, GroupFields, Transactionno, Rs) "
               "SELECT ShowId, Sequence, LeftHeading, Field1, GroupFields, ?, 500 + ShowId FROM BillShowMaster",
               {Report});
    for (int i = 1; i <= 3; ++i)
        db.execute("INSERT INTO travelling_details (srno, Transactionno, travel_from, travel_date, travel_to, dist_km, "
                   "mode_of_travel, no_of_visit, per_km, total_amount, person_travelled) "
                   "VALUES (?, ?, 'Pune', '2020-06-02', 'Hadapsar', 18, 'Car', 1, 8, 144, 'Surveyor')",
                   {i, Report});
    tx.commit();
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
    for (const char* table : {"LetterAtch", "phototransaction", "FinalBillcheck", "SurveyfeeBill", "travelling_details",
                              "halting_details", "other_details", "LossAssess"})
        readAll(db, QStringLiteral("SELECT * FROM %1 WHERE Transactionno = ?").arg(QLatin1String(table)), Report);
    readAll(db, QStringLiteral("SELECT * FROM Assessment WHERE Transactionno = ? ORDER BY groupcode, srno"), Report);
    // A final report's two tax sets and its painting figures.
    for (const char* table : {"AssTaxTran", "FBCTaxTrn", "PaintCalc", "PaintCalcSummary"})
        readAll(db, QStringLiteral("SELECT * FROM %1 WHERE Transactionno = ?").arg(QLatin1String(table)), Report);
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
    const int runs = runsFromArgs(argc, argv, 41);
    BenchGoals goals(QStringLiteral("Motor report: opening a saved report and saving it again"));

    test::TestProgramFolder folder;
    OfficeData office;
    office.reports = 150000;
    office.fill(folder.databasePath());
    folder.connect();
    office.fillAssessment(DbCon(), Report, Lines);
    fillReport(DbCon());
    goals.note(QStringLiteral("%1 reports; report %2, a final report with %3 assessment lines, %4 photo rows, 2 letters, "
                              "%5 bill-check lines and a fee bill")
                   .arg(office.reports)
                   .arg(Report)
                   .arg(Lines)
                   .arg(PhotoRows)
                   .arg(BillCheckLines));

    Fields fields;
    LoadQueries load;
    {
        SavedMotorReport first(Report);
        first.window().Save_data(); // adds the second page the office's data lacks
        fields = writtenFields(first.window());
        if (const ParticularsRow* officeRow = first.window().fg()->field(QStringLiteral("Branchautocode")))
            load.officeList = officeRow->definition.sqlQuery;
    }

    Connection own;
    own.open(folder.databasePath());
    sqlite3* raw = sqliteHandleOf(own.database());
    plainRead(raw, fields, nullptr, load);

    // The open: a new window made, the report loaded into it and the window shown and painted.
    const PairedTimes open = alternate(
        runs,
        [&] {
            QElapsedTimer timer;
            timer.start();
            auto window = std::make_unique<SavedMotorReport>(Report, QSize(1200, 760));
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            window.reset();
            QCoreApplication::processEvents();
            return ms;
        },
        [&] { return plainRead(raw, fields, nullptr, load); });

    // The save: one value changed on each tab that holds what the save writes, put into the
    // tab's box after the tab was shown, as a user's typing leaves it. (Import Estimate and
    // Attach Photos hold nothing the save writes: each stores its own work.)
    SavedMotorReport report(Report, QSize(1200, 760));
    MotorReport& window = report.window();
    if (!window.fg()->field(QStringLiteral("PlaceofAccident")))
        return 2;
    const qint64 letter = window.attachLetter()->leterId();
    if (letter <= 0) {
        std::fprintf(stderr, "the report's letter did not open\n");
        return 2;
    }
    const auto show = [&](int tab) {
        window.C1Tab1()->setCurrentIndex(tab);
        QCoreApplication::processEvents();
    };
    const auto remark = [](int n) {
        return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Remark of visit %1.\\par }").arg(n);
    };
    int change = 0;
    const auto typeOnEachTab = [&] {
        ++change;
        show(MotorTabs::Assessment);
        window.finalSpotHed()->box()->setPlainText(QStringLiteral("Assessment of loss, visit %1").arg(change));
        show(MotorTabs::LossBasis);
        window.lossBasis()->TotallossHeader()->setPlainText(QStringLiteral("Basis of loss, visit %1").arg(change));
        show(MotorTabs::BillCheck);
        window.billCheck()->fbcremark()->setPlainText(QStringLiteral("Bills checked at visit %1").arg(change));
        show(MotorTabs::EndRemark);
        window.endRemark()->Remark()->setTextRtf(remark(change));
        show(MotorTabs::AttachLetter);
        window.attachLetter()->Subject()->setPlainText(QStringLiteral("Survey of MH12 AB 4401, visit %1").arg(change));
        show(MotorTabs::SurveyBill);
        window.feeBill()->txtbillto()->setPlainText(QStringLiteral("The Manager, visit %1").arg(change));
        show(MotorTabs::Particulars);
        window.fg()->setValue(QStringLiteral("PlaceofAccident"), QStringLiteral("Katraj bypass, km %1").arg(change));
    };
    // What the save writes, seen at its second run (the first stores what the office's data
    // lacks): its statements that change rows.
    typeOnEachTab();
    window.Save_data();
    {
        typeOnEachTab();
        QStringList writes;
        sqlite3* program = sqliteHandleOf(DbCon().database());
        sqlite3_trace_v2(
            program, SQLITE_TRACE_STMT,
            [](unsigned, void* seen, void* st, void*) {
                const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(st));
                if (sql && !sqlite3_stmt_readonly(static_cast<sqlite3_stmt*>(st)))
                    static_cast<QStringList*>(seen)->append(QString::fromUtf8(sql).simplified().left(48));
                return 0;
            },
            &writes);
        window.Save_data();
        sqlite3_trace_v2(program, 0, nullptr, nullptr);
        goals.note(QStringLiteral("the save runs %1 statements that write: %2").arg(writes.size()).arg(writes.join(QStringLiteral("; "))));
    }
    const auto storedText = [](const QString& sql, qint64 key) { return DbCon().scalar(sql, {key}).toString(); };
    bool windowStored = true;
    const PairedTimes save = alternate(
        runs,
        [&] {
            typeOnEachTab();
            const double ms = timeMs([&] { window.Save_data(); });
            windowStored = windowStored &&
                           storedText(QStringLiteral("SELECT PlaceofAccident FROM SpotFinalRegister WHERE Transactionno = ?"),
                                      Report) == QStringLiteral("Katraj bypass, km %1").arg(change);
            return ms;
        },
        [&] {
            // A change of the same rows, one UPDATE per row, in one transaction: the texts as
            // the window's boxes give them, taken before the clock starts, with the visit's
            // number made another, so every row really changes as the window's save changes
            // it (SQLite leaves a row written with its own bytes untouched).
            const QString visit = QStringLiteral("visit %1").arg(change);
            const QString other = QStringLiteral("visit -%1").arg(change);
            const auto changed = [&](QString text) { return text.replace(visit, other); };
            const QString place = QStringLiteral("Katraj bypass, km -%1").arg(change);
            const QString heading = changed(window.finalSpotHed()->box()->textRtf());
            const QString billTo = changed(window.feeBill()->txtbillto()->textRtf());
            const QString lossHeader = changed(window.lossBasis()->TotallossHeader()->textRtf());
            const QString billCheckRemark = changed(window.billCheck()->fbcremark()->textRtf());
            const QString endRemark = changed(window.endRemark()->Remark()->textRtf());
            const QString subject = changed(window.attachLetter()->Subject()->textRtf());
            QElapsedTimer timer;
            timer.start();
            const auto update = [&](const char* sql, const QStringList& values, qint64 key) {
                sqlite3_stmt* st = prepare(raw, QString::fromLatin1(sql));
                QList<QByteArray> texts;
                for (int i = 0; i < values.size(); ++i) {
                    texts << values.at(i).toUtf8();
                    sqlite3_bind_text(st, i + 1, texts.last().constData(), int(texts.last().size()), SQLITE_TRANSIENT);
                }
                sqlite3_bind_int64(st, int(values.size()) + 1, key);
                check(raw, sqlite3_step(st), SQLITE_DONE);
                sqlite3_finalize(st);
            };
            check(raw, sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
            update("UPDATE SpotFinalRegister SET PlaceofAccident = ?, FinalSpotHed = ? WHERE Transactionno = ?",
                   {place, heading}, Report);
            update("UPDATE PolicyMaster SET Remark = ?, Billto = ? WHERE Transactionno = ?", {endRemark, billTo}, Report);
            update("UPDATE FinalSheet2 SET TotallossHeader = ?, FbCRemark = ? WHERE Transactionno = ?",
                   {lossHeader, billCheckRemark}, Report);
            update("UPDATE LetterAtch SET Subject = ? WHERE LeterId = ?", {subject}, letter);
            check(raw, sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
            return double(timer.nsecsElapsed()) / 1e6;
        });
    if (!windowStored || storedText(QStringLiteral("SELECT PlaceofAccident FROM SpotFinalRegister WHERE Transactionno = ?"),
                                    Report) != QStringLiteral("Katraj bypass, km -%1").arg(change)) {
        std::fprintf(stderr, "a save did not store its changes\n");
        return 2;
    }
    goals.note(QStringLiteral("open (window made, loaded, shown): window %1 ms, plain SQL %2 ms; save of a change on each tab: "
                              "window %3 ms, plain SQL %4 ms (medians of %5)")
                   .arg(open.firstMedian(), 0, 'f', 2)
                   .arg(open.secondMedian(), 0, 'f', 2)
                   .arg(save.firstMedian(), 0, 'f', 2)
                   .arg(save.secondMedian(), 0, 'f', 2)
                   .arg(runs));
    goals.atMost(QStringLiteral("opening the saved report, window / plain SQL"), 1.0 / open.ratio(), 3);
    goals.atMost(QStringLiteral("saving it again, window / plain SQL"), 1.0 / save.ratio(), 3);
    return goals.finish();
}
