/*
 * Gives assessment tests a working sheet without the real report window. setUp() connects a new
 * program folder, stores one report with two tax rows, opens its two recordsets and lets
 * makeSheet() wire the controls to a controller whose host logs the save and fill calls it
 * receives. The static helpers reach the tables by SQL, past the sheet, so a test can prepare or
 * check rows independently of the code it tests. tearDown() releases the window before the
 * recordsets and the folder.
 */
#pragma once

#include "TestProgramFolder.h"
#include "assessment/AssessmentController.h"
#include "assessment/AssessmentHost.h"
#include "assessment/AssessmentSettings.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/HintLabel.h"
#include "platform/ui/MessageBoxScript.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSqlQuery>
#include <QStringList>

#include <memory>

namespace vesk::test {

// A host that records what the sheet asked of its window.
class RecordingHost : public AssessmentHost
{
public:
    // A test may change these values at any time; the overrides below read them again on the next
    // call.
    qint32 m_transactionno = 0;
    qint32 m_model = 0;
    int m_intDep = 0;
    bool m_new = false;
    // Handed out by reference and opened by setUp(), so the sheet and the test work on the same
    // recordset.
    Recordset m_policy;
    Recordset m_page2;
    QStringList m_calls; // "heading", "estimate", "totals", "taxset", "addless:<field>=<value>"

    qint32 transactionno() const override { return m_transactionno; }
    qint32 model() const override { return m_model; }
    int intDep() const override { return m_intDep; }
    bool isNewReport() const override { return m_new; }
    Recordset& policyRecord() override { return m_policy; }
    Recordset& finalPage2Record() override { return m_page2; }
    void saveHeading() override { m_calls << QStringLiteral("heading"); }
    void saveEstimateTotals() override { m_calls << QStringLiteral("estimate"); }
    void fillTotals() override { m_calls << QStringLiteral("totals"); }
    void saveTaxSet() override { m_calls << QStringLiteral("taxset"); }
    void addLessStored(const QString& field, double value) override
    {
        // The number is written in short form: LessExcess with 1500.0 gives
        // "addless:LessExcess=1500", without decimals.
        m_calls << QStringLiteral("addless:%1=%2").arg(field).arg(value);
    }
};

// A program folder with a fresh database, message boxes answered by a script, a saved
// final report (transaction 7, model 42) with its tax set, and a sheet on a grid of its own.
struct AssessmentFixture
{
    static constexpr qint32 Report = 7;
    static constexpr qint32 Model = 42;

    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<MessageBoxScript> m_script;
    std::unique_ptr<QWidget> m_window;
    RecordingHost m_host;
    // These pointers are not deleted here: the widgets get the window, or the grid inside it, as
    // parent and go with it. After tearDown() they are stale until makeSheet() sets them again.
    VeskGrid* m_grid = nullptr;
    RichTextBox* m_descrip = nullptr;
    QComboBox* m_find = nullptr;
    HintLabel* m_mesg = nullptr;
    QProgressBar* m_progress = nullptr;
    AssessmentSettings* m_settings = nullptr;
    AssessmentController* m_sheet = nullptr;

    void setUp()
    {
        m_folder = std::make_unique<TestProgramFolder>();
        m_folder->connect();
        m_script = std::make_unique<MessageBoxScript>();
        DbCon().execute(QStringLiteral("INSERT INTO PolicyMaster (Transactionno, PolicyCode) VALUES (?, 1)"), {Report});
        DbCon().execute(QStringLiteral("INSERT INTO FinalSheet2 (Transactionno) VALUES (?)"), {Report});
        addTax(1, QStringLiteral("VAT on parts"), 12.5, 0);
        addTax(3, QStringLiteral("Service tax on labour"), 14, 0.5);
        // One fixture object serves many tests, so what an earlier test left in the host is reset
        // here.
        m_host.m_new = false;
        m_host.m_calls.clear();
        m_host.m_transactionno = Report;
        m_host.m_model = Model;
        m_host.m_intDep = 15;
        // Opened after the inserts above, so that both recordsets find the report's row.
        Rssetopen(m_host.m_policy, QStringLiteral("SELECT * FROM PolicyMaster WHERE Transactionno = ?"), {Report});
        Rssetopen(m_host.m_page2, QStringLiteral("SELECT * FROM FinalSheet2 WHERE Transactionno = ?"), {Report});
        makeSheet();
    }

    // Needs the host filled and its recordsets open. A second call destroys the previous window
    // with its child widgets but leaves the database and the host as they are.
    void makeSheet()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(1200, 600);
        m_grid = new VeskGrid(m_window.get());
        m_grid->setGeometry(0, 0, 1200, 500);
        m_descrip = new RichTextBox(m_grid);
        m_find = new QComboBox(m_window.get());
        m_find->setEditable(true);
        m_mesg = new HintLabel(m_window.get());
        m_progress = new QProgressBar(m_window.get());
        m_progress->setGeometry(0, 520, 300, 20);
        m_settings = new AssessmentSettings(m_window.get());
        AssessmentControls controls;
        controls.grid = m_grid;
        controls.descrip = m_descrip;
        controls.find = m_find;
        controls.mesg = m_mesg;
        controls.progress = m_progress;
        m_sheet = new AssessmentController(controls, m_host, *m_settings, m_window.get());
        m_sheet->Init_NewSheet();
        m_sheet->Open_Assessment();
        m_sheet->Init_AssessmentTab();
    }

    // The window goes first, as its controller was given the host; the recordsets close before the
    // folder is released.
    void tearDown()
    {
        m_window.reset();
        m_host.m_policy.close();
        m_host.m_page2.close();
        m_script.reset();
        m_folder.reset();
    }

    static void addTax(int type, const QString& description, double tax1, double tax2)
    {
        DbCon().execute(QStringLiteral("INSERT INTO AssTaxTran (Transactionno, TaxType, TaxDescription, tax1, tax2) "
                                       "VALUES (?, ?, ?, ?, ?)"),
                        {Report, type, description, tax1, tax2});
    }

    // A stored line of the report.
    static qint64 addLine(int subgroup, int group, int srno, const QString& part, bool addendum = false,
                          double estimate = 0, bool delitm = false, const QString& description = {})
    {
        DbCon().execute(QStringLiteral("INSERT INTO Assessment (Transactionno, Subgroupcode, groupcode, srno, PartLabour, "
                                       "AddedDum, Estimated, DELITM, DescriptionRtf) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {Report, subgroup, group, srno, part, addendum, estimate, delitm, description});
        // Takes the highest key as that of the row just inserted, which relies on keys that grow
        // with each insert.
        return DbCon().scalar(QStringLiteral("SELECT MAX(Auttran) FROM Assessment")).toLongLong();
    }

    // Reads the table itself, not an open recordset. A missing row gives an invalid QVariant,
    // which toBool() turns into false and toString() into an empty text.
    static QVariant stored(qint64 auttran, const QString& field)
    {
        QSqlQuery q = DbCon().query(QStringLiteral("SELECT * FROM Assessment WHERE Auttran = ?"), {auttran});
        return q.next() ? q.value(field) : QVariant();
    }

    // Counts the lines of all reports, not just those of Report.
    static int lineCount()
    {
        return DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM Assessment")).toInt();
    }
};

} // namespace vesk::test
