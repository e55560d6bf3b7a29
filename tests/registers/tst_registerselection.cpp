/*
 * Checks which reports the registers and the outstanding-bills letter pick, once as formula text
 * and once as printed output. The formula tests compare strings built by the selection objects and
 * run no layout. The printing tests open a test folder, put a selection on a layout, run it and
 * compare the REG numbers found in the rendered text, in order. Both printing tests give the
 * selection twice, the wanted one last, so that anything kept from the first would show in the
 * result.
 */
#include "LayoutRuns.h"
#include "RegisterFixture.h"
#include "platform/reportengine/RenderedReport.h"
#include "printing/ReportLocation.h"
#include "registers/OutstandingSelection.h"
#include "registers/RegisterLayouts.h"
#include "registers/RegisterPrint.h"
#include "registers/RegisterSelection.h"

#include <QRegularExpression>
#include <QTest>

using namespace vesk;
using Register = RegisterSelection::Register;

// QTest data columns carry their values by meta type; these declarations make the two enums known
// to it for addColumn and QFETCH.
Q_DECLARE_METATYPE(Register)
Q_DECLARE_METATYPE(RegisterScope)

namespace {

// The report numbers a pass printed, in print order.
QStringList printedReports(const report::RenderedReport& r)
{
    QStringList reports;
    // Takes exactly two digits, so "REG-123" would count as "REG-12". Matches are kept in text
    // order and repeats stay in, so a report printed twice fails the comparison.
    const QRegularExpression number(QStringLiteral("REG-\\d\\d"));
    for (auto it = number.globalMatch(test::allText(r)); it.hasNext();)
        reports << it.next().captured();
    return reports;
}

// The formulas spell this day as Date(2014,07,01) and the headings as 01/07/2014.
const QDate July1(2014, 7, 1);
const QDate July31(2014, 7, 31);

} // namespace

// The registers and the outstanding-bills letter select exactly the reports they name.
class TestRegisterSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The strings are compared character for character, odd spacing included: "=7" has no space
    // after the sign, and the All row expects two spaces before its second "and".
    void registerFormulas_data()
    {
        QTest::addColumn<Register>("kind");
        QTest::addColumn<RegisterScope>("scope");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("heading");
        // Ends in a space that belongs to the expected formula.
        const QString range = QStringLiteral(
            "{PolicyMaster.ReportDate} >= Date(2014,07,01) and {PolicyMaster.ReportDate} <= Date(2014,07,31) ");
        QTest::newRow("issued, all") << Register::BillIssued << RegisterScope::All
                                     << QStringLiteral("{PolicyMaster.Reciptno} = 0 and {PolicyMaster.PaidAtOrigin} = 0  and ") + range
                                     << QStringLiteral("Survey Report Bill Issued From 01/07/2014 To 31/07/2014");
        QTest::newRow("issued, insurer 7")
            << Register::BillIssued << RegisterScope::Company
            << QStringLiteral("{PolicyMaster.Reciptno} = 0 and {PolicyMaster.PaidAtOrigin} = 0 and "
                              "{PolicyMaster.Companycode} =7 and ") + range
            << QStringLiteral("Survey Report Bill Issued From 01/07/2014 To 31/07/2014");
        // Received bills ask for a receipt number above 0 and, unlike issued ones, have no
        // PaidAtOrigin condition.
        QTest::newRow("received, office 80")
            << Register::BillReceived << RegisterScope::Branch
            << QStringLiteral("{PolicyMaster.Reciptno} > 0 and {PolicyMaster.Branchautocode} =80 and ") + range
            << QStringLiteral("Survey Report Bill Received From 01/07/2014 To 31/07/2014");
        // Company scope is passed on purpose: no Companycode term may appear. What remains is the
        // date range behind a single leading space.
        QTest::newRow("IRDA ignores the scope") << Register::Irda << RegisterScope::Company << u' ' + range
                                                << QStringLiteral("Survey Report in IRDA Format From  01/07/2014 To 31/07/2014");
        QTest::newRow("range print") << Register::IrdaRange << RegisterScope::All << range
                                     << QStringLiteral("Survey Report From 01/07/2014 To 31/07/2014");
    }
    void registerFormulas()
    {
        QFETCH(Register, kind);
        QFETCH(RegisterScope, scope);
        // Insurer 7 and office 80 are fixed for every row, so the 7 and 80 in the expected
        // formulas come from here.
        const RegisterSelection selection(kind, scope, 7, 80, July1, July31);
        QTEST(selection.formula(), "formula");
        QTEST(selection.heading(), "heading");
    }

    void registersSelectTheirReports_data()
    {
        QTest::addColumn<Register>("kind");
        QTest::addColumn<RegisterScope>("scope");
        QTest::addColumn<int>("company");
        QTest::addColumn<int>("office");
        QTest::addColumn<QStringList>("reports");
        // Both ends of the range are included; the registers do not look at the fee total.
        QTest::newRow("issued, all") << Register::BillIssued << RegisterScope::All << 7 << 70
                                     << QStringList{"REG-02", "REG-03", "REG-04"};
        // Office 70 is passed as well but must not count under Company scope; otherwise REG-03
        // would go missing, as it does in the office 70 row.
        QTest::newRow("issued, insurer 7") << Register::BillIssued << RegisterScope::Company << 7 << 70
                                           << QStringList{"REG-02", "REG-03"};
        QTest::newRow("issued, office 70") << Register::BillIssued << RegisterScope::Branch << 7 << 70
                                           << QStringList{"REG-02"};
        // Office 0 is compared like any other number and matches no report; it does not mean every
        // office.
        QTest::newRow("issued, no office") << Register::BillIssued << RegisterScope::Branch << 7 << 0 << QStringList{};
        QTest::newRow("received, all") << Register::BillReceived << RegisterScope::All << 7 << 70
                                       << QStringList{"REG-05", "REG-07"};
        QTest::newRow("received, insurer 8") << Register::BillReceived << RegisterScope::Company << 8 << 80
                                             << QStringList{"REG-07"};
        // Lists the issued and the received reports together, although Branch scope and office 70
        // are given. The order is that of printing, not of the numbers.
        QTest::newRow("IRDA") << Register::Irda << RegisterScope::Branch << 7 << 70
                              << QStringList{"REG-02", "REG-05", "REG-03", "REG-07", "REG-04"};
        QTest::newRow("range print") << Register::IrdaRange << RegisterScope::All << 0 << 0
                                     << QStringList{"REG-02", "REG-05", "REG-03", "REG-07", "REG-04"};
    }
    void registersSelectTheirReports()
    {
        QFETCH(Register, kind);
        QFETCH(RegisterScope, scope);
        QFETCH(int, company);
        QFETCH(int, office);
        // Made before any layout is prepared and kept until the test returns, so the run falls
        // within its lifetime.
        test::RegisterFolder folder;
        // An earlier print of another scope changes nothing of this one.
        prepareRegister(RegisterSelection(Register::BillIssued, RegisterScope::Branch, 8, 80, July1, July31), {});
        RegisterLayout& layout =
            prepareRegister(RegisterSelection(kind, scope, company, office, July1, July31), QStringLiteral("scope"));
        const report::RenderedReport r = test::runLayout(layout);
        // Must come before the list is compared: a failed run that printed nothing would otherwise
        // pass the row that expects no reports.
        QVERIFY(r.errors.empty());
        QTEST(printedReports(r), "reports");
    }

    void outstandingFormulas_data()
    {
        QTest::addColumn<RegisterScope>("scope");
        QTest::addColumn<int>("office");
        QTest::addColumn<QString>("formula");
        // Unlike the registers, this asks for a fee total above 0 and sets no date limits.
        const QString base = QStringLiteral("{PolicyMaster.Reciptno} = 0 and {PolicyMaster.PaidAtOrigin} = 0 and {PolicyMaster.Totalfees} > 0");
        QTest::newRow("all") << RegisterScope::All << 80 << base;
        QTest::newRow("insurer 12") << RegisterScope::Company << 80 << base + " and {PolicyMaster.Companycode} =12";
        // Without an office the condition is still written, as "=0". Leaving it out would select
        // the bills of all offices.
        QTest::newRow("no office") << RegisterScope::Branch << 0 << base + " and {PolicyMaster.Branchautocode} =0";
    }
    void outstandingFormulas()
    {
        QFETCH(RegisterScope, scope);
        QFETCH(int, office);
        // Insurer 12 is fixed here and shows up only in the Company row.
        QTEST(OutstandingSelection(scope, 12, office).formula(), "formula");
    }

    // The letter column says whether the opening and closing words must be printed; it is true
    // just for the Branch rows.
    void outstandingSelectsUnpaidBills_data()
    {
        QTest::addColumn<RegisterScope>("scope");
        QTest::addColumn<int>("company");
        QTest::addColumn<int>("office");
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<bool>("letter");
        // No receipt and a positive fee total, whatever the date.
        QTest::newRow("all") << RegisterScope::All << 7 << 70 << QStringList{"REG-01", "REG-02", "REG-04", "REG-06"}
                             << false;
        QTest::newRow("insurer 7") << RegisterScope::Company << 7 << 70 << QStringList{"REG-01", "REG-02"} << false;
        QTest::newRow("office 80") << RegisterScope::Branch << 8 << 80 << QStringList{"REG-04", "REG-06"} << true;
        QTest::newRow("no office") << RegisterScope::Branch << 7 << 0 << QStringList{} << true;
    }
    void outstandingSelectsUnpaidBills()
    {
        QFETCH(RegisterScope, scope);
        QFETCH(int, company);
        QFETCH(int, office);
        QFETCH(bool, letter);
        test::RegisterFolder folder;
        auto layout = report::makeLayout<OutstandingBillReport>();
        SetReportLocation(*layout);
        // The first pass always sets the Branch sections, which bring the letter. For the "all"
        // row the second pass must replace them, or the letter words would still print where false
        // is expected.
        for (const RegisterScope earlier : {RegisterScope::Branch, scope}) {
            const OutstandingSelection selection(earlier, company, office);
            layout->setSections(selection.sections());
            layout->setRecordSelectionFormula(selection.formula());
        }
        // The words are set in every row, so the sections alone decide whether they appear.
        layout->setLetter(QStringLiteral("Opening words"), QStringLiteral("Closing words"), QDate(2014, 8, 5));
        const report::RenderedReport r = test::runLayout(*layout);
        QVERIFY(r.errors.empty());
        QTEST(printedReports(r), "reports");
        const QString text = test::allText(r);
        // The "no office" row prints no report, so its letter words are not checked either way.
        if (!printedReports(r).isEmpty()) {
            QCOMPARE(text.contains(QLatin1String("Opening words")), letter);
            QCOMPARE(text.contains(QLatin1String("Closing words")), letter);
        }
    }
};

// The Q_OBJECT class is defined in this source file, so its generated moc code has to be included
// after it.
QTEST_MAIN(TestRegisterSelection)
#include "tst_registerselection.moc"
