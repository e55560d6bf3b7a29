#include "TestProgramFolder.h"
#include "TransferFiles.h"
#include "TransferRows.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"
#include "transfer/ImportListing.h"
#include "transfer/ImportReport.h"
#include "transfer/ReportExport.h"
#include "transfer/ReportImport.h"
#include "transfer/TransferCheck.h"
#include "transfer/TransferFile.h"
#include "transfer/TransferKinds.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vesk;

namespace {

QString valuesOf(Connection& db, const QString& sql, const QVariantList& params = {})
{
    return transferrows::queryRows(db, sql, params).join(QLatin1Char(';'));
}

ImportResult importInto(Connection& db, const QString& file, const ImportChoice& choice, qint32 update = 0)
{
    CheckedTransferFile attached(db, file);
    ImportResult r = update ? ReportImport::update(db, attached.contents(), choice, update)
                            : ReportImport::add(db, attached.contents(), choice);
    attached.detach();
    return r;
}

// The Transactionno of the local reports the import window lists as the file's own.
QStringList foundFor(Connection& db, const QString& file)
{
    CheckedTransferFile attached(db, file);
    const ImportListing listing = ImportStore::read(db, attached.contents());
    attached.detach();
    QStringList found;
    for (const QVariantList& row : listing.found)
        found << row.at(0).toString();
    return found;
}

const QString Origin = QStringLiteral("SELECT ExportOrigin, ExportId, IsExported FROM PolicyMaster WHERE Transactionno = ?");

void choose(QRadioButton* option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// Ticks the update candidate of that number, as a click on its box.
bool tick(ImportReport* window, qint32 transactionno)
{
    VeskGrid* grid = window->FgUpdate();
    for (int r = 1; r < grid->rows(); ++r) {
        if (grid->textMatrix(r, 2) != QString::number(transactionno))
            continue;
        const QRect box = grid->view()->visualRect(grid->view()->model()->index(r - 1, 1));
        if (!grid->isChecked(r, 1))
            QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, box.center());
        return grid->isChecked(r, 1);
    }
    return false;
}

} // namespace

// Two installations, the office (the shared connection) and the laptop (a database of its own),
// exchanging a motor final report. The laptop's numbers differ from the office's.
class TestReportOrigin : public QObject
{
    Q_OBJECT

    QTemporaryDir m_out;
    std::unique_ptr<test::TestProgramFolder> m_office;
    std::unique_ptr<Connection> m_laptop;
    const TransferKind m_kind = TransferKinds::motorFinal();
    const ImportChoice m_laptopMasters{5, 5, 5, 5};
    const ImportChoice m_officeMasters{1, 1, 1, 1};

    QString file(const QString& name) const { return m_out.filePath(name); }

private Q_SLOTS:
    void init()
    {
        m_office = std::make_unique<test::TestProgramFolder>();
        m_office->connect();
        TransferFile::createTemplate(TransferFile::templatePath());
        DbCon().execute("UPDATE Installation SET InstallationId = 'office'");
        transferrows::add(m_kind, 3, 1, 2, 1);
        transferrows::add(m_kind, 4, 1, 2, 1); // another claim, another insured and vehicle

        const QString laptop = m_out.filePath(QStringLiteral("laptop-%1.mdb").arg(QTest::currentDataTag()) + QTest::currentTestFunction());
        test::TestProgramFolder::makeDatabase(laptop);
        m_laptop = std::make_unique<Connection>();
        Schema::openDatabase(*m_laptop, laptop);
        Connection& l = *m_laptop;
        l.execute("UPDATE Installation SET InstallationId = 'laptop'");
        l.execute("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (5, 'INSURER 1')");
        l.execute("INSERT INTO Companysub (Branchautocode, CompanyCode, BranchCode, BRDIV, BranchAddress1) VALUES "
                  "(5, 5, 'DO', 'Divisional Office', 'Office 1')");
        l.execute("INSERT INTO Make (Makeno, Make) VALUES (5, 'Make 1')");
        l.execute("INSERT INTO Model (Modlno, Makeno, Model) VALUES (5, 5, 'Model 1')");
        // The laptop's own reports, one under a number the office uses too.
        l.execute("INSERT INTO PolicyMaster (Transactionno, Shiftto, PolicyCode, Reporttext, INSURED) VALUES "
                  "(3, 'MOT', 1, 'L-3', 'A laptop claim'), (40, 'MOT', 1, 'L-40', 'Another laptop claim')");
    }

    void cleanup()
    {
        ImportReport::setOpenReportCheck({});
        // The closed import windows go, with their working copies, before their folder.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_laptop.reset();
        m_office.reset();
    }

    // Office -> laptop -> office: the office finds its original and the report keeps its origin
    // on both sides, though the laptop files it under another number.
    void aReportSentBackFindsItsOriginal()
    {
        ReportExport::write(DbCon(), m_kind, 3, file("out.mdb"));
        QCOMPARE(valuesOf(DbCon(), Origin, {3}), QStringLiteral("office|3|1"));

        Connection& laptop = *m_laptop;
        QCOMPARE(foundFor(laptop, file("out.mdb")), QStringList());
        QCOMPARE(importInto(laptop, file("out.mdb"), m_laptopMasters).transactionno, 41);
        QCOMPARE(valuesOf(laptop, Origin, {41}), QStringLiteral("office|3|0"));
        laptop.execute("UPDATE PolicyMaster SET Assessed = 777 WHERE Transactionno = 41");
        ReportExport::write(laptop, m_kind, 41, file("back.mdb"));
        QCOMPARE(valuesOf(laptop, Origin, {41}), QStringLiteral("office|3|1"));
        // Sent out again from the office, the laptop finds its copy.
        QCOMPARE(foundFor(laptop, file("out.mdb")), QStringList{"41"});

        QCOMPARE(foundFor(DbCon(), file("back.mdb")), QStringList{"3"});
        QCOMPARE(importInto(DbCon(), file("back.mdb"), m_officeMasters, 3).transactionno, 3);
        QCOMPARE(valuesOf(DbCon(), Origin, {3}), QStringLiteral("office|3|1"));
        QCOMPARE(valuesOf(DbCon(), "SELECT Assessed FROM PolicyMaster WHERE Transactionno = 3"), QStringLiteral("777"));
        // The next export of either side leaves the origin as it is.
        ReportExport::write(DbCon(), m_kind, 3, file("again.mdb"));
        QCOMPARE(foundFor(laptop, file("again.mdb")), QStringList{"41"});
    }

    // A laptop's own report whose number the office uses too is no office report.
    void aReportOfAnotherInstallationFindsNothing()
    {
        ReportExport::write(*m_laptop, m_kind, 3, file("laptop3.mdb"));
        QCOMPARE(valuesOf(*m_laptop, Origin, {3}), QStringLiteral("laptop|3|1"));
        QCOMPARE(foundFor(DbCon(), file("laptop3.mdb")), QStringList());
    }

    // A file written before reports carried their origin imports as it did, found by its number.
    void aFileOfThePreviousVersionStillImports()
    {
        ReportExport::write(DbCon(), m_kind, 3, file("old.mdb"));
        test::execOnFile(file("old.mdb"), {"ALTER TABLE PolicyMaster DROP COLUMN ExportOrigin",
                                           "ALTER TABLE PolicyMaster DROP COLUMN PaidAtOrigin", "PRAGMA user_version = 22"});
        Connection& laptop = *m_laptop;
        QCOMPARE(foundFor(laptop, file("old.mdb")), QStringList{"3"});
        QCOMPARE(importInto(laptop, file("old.mdb"), m_laptopMasters).transactionno, 41);
        QCOMPARE(valuesOf(laptop, Origin, {41}), QStringLiteral("<null>|3|0"));
        // A copy of unknown origin keeps the number it came with when it is sent on.
        ReportExport::write(laptop, m_kind, 41, file("on.mdb"));
        QCOMPARE(valuesOf(laptop, Origin, {41}), QStringLiteral("<null>|3|1"));
        QCOMPARE(foundFor(DbCon(), file("on.mdb")), QStringList{"3"});
    }

    // The laptop took a copy of the office's report under the earlier version (its number, no
    // origin); the office sends it again, naming its origin: the copy is offered as its own, and
    // the update gives it the origin. A copy of unknown origin under another report number is not.
    void aCopyAnEarlierVersionTookIsFound_data()
    {
        QTest::addColumn<QString>("reportText");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("the same report number") << QString() << QStringList{"41"};
        QTest::newRow("another report number") << "MF-9/2025" << QStringList();
    }
    void aCopyAnEarlierVersionTookIsFound()
    {
        QFETCH(QString, reportText);
        QFETCH(QStringList, found);
        ReportExport::write(DbCon(), m_kind, 3, file("old.mdb"));
        test::execOnFile(file("old.mdb"), {"ALTER TABLE PolicyMaster DROP COLUMN ExportOrigin",
                                           "ALTER TABLE PolicyMaster DROP COLUMN PaidAtOrigin", "PRAGMA user_version = 22"});
        Connection& laptop = *m_laptop;
        QCOMPARE(importInto(laptop, file("old.mdb"), m_laptopMasters).transactionno, 41);
        QCOMPARE(valuesOf(laptop, Origin, {41}), QStringLiteral("<null>|3|0"));
        if (!reportText.isEmpty())
            laptop.execute("UPDATE PolicyMaster SET Reporttext = ? WHERE Transactionno = 41", {reportText});

        DbCon().execute("UPDATE PolicyMaster SET Assessed = 555 WHERE Transactionno = 3");
        ReportExport::write(DbCon(), m_kind, 3, file("again.mdb"));
        QCOMPARE(foundFor(laptop, file("again.mdb")), found);
        if (found.isEmpty())
            return;
        importInto(laptop, file("again.mdb"), m_laptopMasters, 41);
        QCOMPARE(valuesOf(laptop, Origin, {41}), QStringLiteral("office|3|0"));
        QCOMPARE(valuesOf(laptop, "SELECT Assessed FROM PolicyMaster WHERE Transactionno = 41"), QStringLiteral("555"));
    }

    // A file of unknown origin (an earlier version's, or a copy that came from one) found by its
    // number updates the report here, which keeps its own origin.
    void anUpdateOfUnknownOriginKeepsTheReportsOwn_data()
    {
        QTest::addColumn<QStringList>("made");
        QTest::newRow("the previous version's file")
            << QStringList{"ALTER TABLE PolicyMaster DROP COLUMN ExportOrigin", "ALTER TABLE PolicyMaster DROP COLUMN PaidAtOrigin",
                           "PRAGMA user_version = 22"};
        QTest::newRow("a copy of unknown origin") << QStringList{"UPDATE PolicyMaster SET ExportOrigin = NULL"};
    }
    void anUpdateOfUnknownOriginKeepsTheReportsOwn()
    {
        QFETCH(QStringList, made);
        ReportExport::write(DbCon(), m_kind, 3, file("unknown.mdb"));
        test::execOnFile(file("unknown.mdb"), made << "UPDATE PolicyMaster SET Assessed = 777");
        QCOMPARE(foundFor(DbCon(), file("unknown.mdb")), QStringList{"3"});
        importInto(DbCon(), file("unknown.mdb"), m_officeMasters, 3);
        QCOMPARE(valuesOf(DbCon(), "SELECT Assessed FROM PolicyMaster WHERE Transactionno = 3"), QStringLiteral("777"));
        QCOMPARE(valuesOf(DbCon(), Origin, {3}), QStringLiteral("office|3|1"));
        // Sent on, it is still the office's: the laptop's own report 3 is not taken for it.
        ReportExport::write(*m_laptop, m_kind, 3, file("laptop3.mdb"));
        ReportExport::write(DbCon(), m_kind, 3, file("known.mdb"));
        QCOMPARE(foundFor(*m_laptop, file("known.mdb")), QStringList());
    }

    // A copy of a report paid where it came from is not chased where it goes; back home the
    // report keeps its receipt.
    void aPaidReportIsNotOutstandingOnItsCopy()
    {
        DbCon().execute("UPDATE PolicyMaster SET Reciptno = 1, CloseReport = 1, Totalfees = 1050 WHERE Transactionno = 3");
        ReportExport::write(DbCon(), m_kind, 3, file("paid.mdb"));
        Connection& laptop = *m_laptop;
        importInto(laptop, file("paid.mdb"), m_laptopMasters);
        QCOMPARE(valuesOf(laptop, "SELECT Reciptno, CloseReport, PaidAtOrigin FROM PolicyMaster WHERE Transactionno = 41"),
                 QStringLiteral("0|1|1"));
        ReportExport::write(laptop, m_kind, 41, file("paidback.mdb"));
        importInto(DbCon(), file("paidback.mdb"), m_officeMasters, 3);
        QCOMPARE(valuesOf(DbCon(), "SELECT Reciptno, CloseReport, PaidAtOrigin FROM PolicyMaster WHERE Transactionno = 3"),
                 QStringLiteral("1|1|0"));
        // Sent out again, the laptop's copy stays paid.
        ReportExport::write(DbCon(), m_kind, 3, file("paid2.mdb"));
        importInto(laptop, file("paid2.mdb"), m_laptopMasters, 41);
        QCOMPARE(valuesOf(laptop, "SELECT Reciptno, PaidAtOrigin FROM PolicyMaster WHERE Transactionno = 41"),
                 QStringLiteral("0|1"));
    }

    // Before an update, the question names what the file does not hold as the report here does;
    // No writes nothing, and the report keeps its own office.
    void anUpdateSaysWhatItChanges_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QStringList>("billed"); // what the file's copy holds of a bill
        QTest::addColumn<QStringList>("named");
        QTest::newRow("a copy made before the bill")
            << 3
            << QStringList{"UPDATE PolicyMaster SET Totalfees = NULL, Servicetax = NULL", "DELETE FROM SurveyfeeBill",
                           "DELETE FROM travelling_details", "DELETE FROM halting_details", "DELETE FROM other_details"}
            << QStringList{"the fee bill of ₹ 1062.00 is removed (receipt 2 stays recorded against it)"};
        QTest::newRow("an older copy") << 3 << QStringList{}
                                       << QStringList{"the fee bill changes from ₹ 1062.00 to ₹ 21.00 (receipt 2 stays recorded against it)",
                                                      "the assessed total changes from ₹ 38500.00 to ₹ 1.00"};
        QTest::newRow("another claim") << 4 << QStringList{}
                                       << QStringList{"the insured changes from \"INSURED 4/0\" to \"INSURED 3/0\"",
                                                      "the vehicle changes from \"RegistereNo 4/0\" to \"RegistereNo 3/0\""};
    }
    void anUpdateSaysWhatItChanges()
    {
        QFETCH(int, target);
        QFETCH(QStringList, billed);
        QFETCH(QStringList, named);
        ReportExport::write(DbCon(), m_kind, 3, file("older.mdb"));
        if (!billed.isEmpty())
            test::execOnFile(file("older.mdb"), billed);
        // Since the export, the office filed the report under its Rajkot office and billed it.
        DbCon().execute("INSERT INTO Companysub (Branchautocode, CompanyCode, BranchCode, BRDIV, BranchAddress1) VALUES "
                        "(9, 1, 'DO', 'Divisional Office', 'Rajkot')");
        DbCon().execute("UPDATE PolicyMaster SET Branchautocode = 9, Totalfees = 900, Servicetax = 162, Reciptno = 2, "
                        "Assessed = 38500 WHERE Transactionno = 3");
        const QString before = transferfiles::rowCounts(DbCon());
        const QString bill = valuesOf(DbCon(), "SELECT Totalfees, INSURED FROM PolicyMaster WHERE Transactionno = ?", {target});

        MessageBoxScript script;
        ImportReport* window = ImportReport::open(nullptr, file("older.mdb"));
        QVERIFY(window);
        choose(window->updateOption());
        QVERIFY(tick(window, target));
        script.answer(MsgResult::No);
        QTest::mouseClick(window->ok(), Qt::LeftButton);
        QCOMPARE(script.shown().size(), 1);
        const QString question = script.shown().at(0).text;
        for (const QString& change : named)
            QVERIFY2(question.contains(change), qPrintable(question));
        QVERIFY2(!question.contains("office"), qPrintable(question));
        QVERIFY(question.endsWith(" Do you want to update this report ? "));
        QCOMPARE(transferfiles::rowCounts(DbCon()), before);
        QCOMPARE(valuesOf(DbCon(), "SELECT Totalfees, INSURED FROM PolicyMaster WHERE Transactionno = ?", {target}), bill);

        script.clear();
        QVERIFY(tick(window, target));
        QTest::mouseClick(window->ok(), Qt::LeftButton);
        QCOMPARE(script.shown().at(0).text, question);
        QCOMPARE(valuesOf(DbCon(), "SELECT INSURED FROM PolicyMaster WHERE Transactionno = ?", {target}),
                 QStringLiteral("INSURED 3/0"));
        // The report stays under the office it had here.
        const QString office = target == 3 ? QStringLiteral("9") : QStringLiteral("1");
        QCOMPARE(valuesOf(DbCon(), "SELECT Branchautocode FROM PolicyMaster WHERE Transactionno = ?", {target}), office);
        window->close();
    }

    // Another office picked by hand is named, and taken.
    void anotherOfficePickedIsNamed()
    {
        ReportExport::write(DbCon(), m_kind, 3, file("office.mdb"));
        DbCon().execute("INSERT INTO Companysub (Branchautocode, CompanyCode, BranchCode, BRDIV, BranchAddress1) VALUES "
                        "(9, 1, 'DO', 'Divisional Office', 'Rajkot')");
        MessageBoxScript script;
        ImportReport* window = ImportReport::open(nullptr, file("office.mdb"));
        QVERIFY(window);
        choose(window->updateOption());
        QComboBox* office = window->vfgadd();
        office->setFocus();
        QTest::keyClick(office, Qt::Key_R);
        QCOMPARE(office->currentText(), QStringLiteral("Rajkot"));
        QVERIFY(tick(window, 3));
        QTest::mouseClick(window->ok(), Qt::LeftButton);
        QVERIFY2(script.shown().at(0).text.contains("the office changes from \"Office 1\" to \"Rajkot\""),
                 qPrintable(script.shown().at(0).text));
        QCOMPARE(valuesOf(DbCon(), "SELECT Branchautocode FROM PolicyMaster WHERE Transactionno = 3"), QStringLiteral("9"));
        window->close();
    }

    // The same file imported again gives the same photo rows and files: no "Copy Of" and no
    // file left of a photograph the report no longer has; a picture changed takes its row's name.
    void anUpdateKeepsThePhotographsNames()
    {
        DbCon().execute("UPDATE phototransaction SET Pathname = 'FINAL_3', Filename1 = 'tyre_' || Idno || '.jpg' "
                        "WHERE Transactionno = 3");
        const QStringList names = valuesOf(DbCon(), "SELECT Filename1 FROM phototransaction WHERE Transactionno = 3 "
                                                    "ORDER BY Filename1").split(';');
        QCOMPARE(names.size(), 2);
        const auto picture = [&](const QString& name, Qt::GlobalColor colour) {
            QImage image(32, 24, QImage::Format_RGB32);
            image.fill(colour);
            QDir().mkpath(m_office->file("Photo/FINAL_3"));
            QVERIFY(image.save(m_office->file("Photo/FINAL_3/" + name), "JPG"));
        };
        for (const QString& name : names)
            picture(name, Qt::red);
        ReportExport::write(DbCon(), m_kind, 3, file("photos.mdb"));
        Connection& laptop = *m_laptop;
        QCOMPARE(importInto(laptop, file("photos.mdb"), m_laptopMasters).transactionno, 41);
        const QString rows = QStringLiteral("SELECT Pathname, Filename1 FROM phototransaction WHERE Transactionno = 41 ORDER BY 2");
        const QString placed = valuesOf(laptop, rows);
        const QDir folder(m_office->file("Photo/FINAL_41"));
        QCOMPARE(folder.entryList(QDir::Files, QDir::Name), names);

        for (int i = 0; i < 2; ++i) {
            importInto(laptop, file("photos.mdb"), m_laptopMasters, 41);
            QCOMPARE(valuesOf(laptop, rows), placed);
            QCOMPARE(folder.entryList(QDir::Files, QDir::Name), names);
        }

        // The office changes one picture and drops the other photograph.
        picture(names.at(0), Qt::blue);
        DbCon().execute("DELETE FROM phototransaction WHERE Transactionno = 3 AND Filename1 = ?", {names.at(1)});
        ReportExport::write(DbCon(), m_kind, 3, file("photos2.mdb"));
        importInto(laptop, file("photos2.mdb"), m_laptopMasters, 41);
        QCOMPARE(valuesOf(laptop, rows), QStringLiteral("FINAL_41|") + names.at(0));
        QCOMPARE(folder.entryList(QDir::Files, QDir::Name), QStringList{names.at(0)});
        QFile changed(folder.filePath(names.at(0)));
        QFile sent(m_office->file("Photo/FINAL_3/" + names.at(0)));
        QVERIFY(changed.open(QIODevice::ReadOnly) && sent.open(QIODevice::ReadOnly));
        QCOMPARE(changed.readAll(), sent.readAll());
    }

    // A photograph cut short in the file is refused with the file's other bad contents.
    void aCutPhotographIsRefused_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("cut");
        QTest::newRow("a whole JPEG") << QByteArray("JPG") << false;
        QTest::newRow("a cut JPEG") << QByteArray("JPG") << true;
        QTest::newRow("a cut PNG") << QByteArray("PNG") << true;
    }
    void aCutPhotographIsRefused()
    {
        QFETCH(QByteArray, format);
        QFETCH(bool, cut);
        ReportExport::write(DbCon(), m_kind, 3, file("cut.mdb"));
        QImage image(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, format.constData()));
        if (cut)
            bytes.truncate(bytes.size() * 2 / 3);
        test::execOnFile(file("cut.mdb"), {QStringLiteral("INSERT INTO TransferPhoto VALUES ('FINAL_3', 'tyre_laptop.%1', x'%2')")
                                               .arg(QString::fromLatin1(format.toLower()), QString::fromLatin1(bytes.toHex()))});
        Connection& laptop = *m_laptop;
        const QString before = transferfiles::rowCounts(laptop);
        try {
            importInto(laptop, file("cut.mdb"), m_laptopMasters);
            QVERIFY(!cut);
        } catch (const VeskError& e) {
            QVERIFY2(cut, qPrintable(e.description()));
            QVERIFY2(e.description().contains(QStringLiteral("its photograph tyre_laptop.%1 is cut short").arg(QString::fromLatin1(format.toLower()))),
                     qPrintable(e.description()));
            QCOMPARE(transferfiles::rowCounts(laptop), before);
        }
    }

    // A report open in a window is not replaced behind it.
    void anUpdateOfAReportOpenInAWindowIsRefused()
    {
        ReportExport::write(DbCon(), m_kind, 3, file("open.mdb"));
        ImportReport::setOpenReportCheck([](qint32 transactionno) { return transactionno == 3; });
        const QString before = transferfiles::rowCounts(DbCon());
        MessageBoxScript script;
        ImportReport* window = ImportReport::open(nullptr, file("open.mdb"));
        QVERIFY(window);
        choose(window->updateOption());
        QVERIFY(tick(window, 3));
        QTest::mouseClick(window->ok(), Qt::LeftButton);
        QCOMPARE(script.shown().size(), 1);
        QVERIFY2(script.shown().at(0).text.contains("Close its window first"), qPrintable(script.shown().at(0).text));
        QCOMPARE(transferfiles::rowCounts(DbCon()), before);
        // Report 4 is not open: its update goes ahead.
        script.clear();
        QVERIFY(tick(window, 4));
        QTest::mouseClick(window->ok(), Qt::LeftButton);
        QVERIFY(script.shown().at(0).text.endsWith(" Do you want to update this report ? "));
        QCOMPARE(valuesOf(DbCon(), "SELECT INSURED FROM PolicyMaster WHERE Transactionno = 4"), QStringLiteral("INSURED 3/0"));
        window->close();
    }
};

QTEST_MAIN(TestReportOrigin)
#include "tst_reportorigin.moc"
