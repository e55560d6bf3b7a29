#include "BillFixture.h"
#include "TestProgramFolder.h"

#include "platform/db/Connection.h"
#include "platform/reportengine/RenderedReport.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportDocument.h"
#include "platform/reportengine/ReportFormatter.h"
#include "printing/LayoutCatalog.h"
#include "printing/ReportLocation.h"

#include <QTest>

using namespace vesk;
using namespace vesk::report;

// What sets the fee bill's formats apart, on a saved motor final report's bill.
class TestFeeBillFormats : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        test::addBillReport();
    }
    void cleanup() { m_folder.reset(); }

    // Format 3 is a page of its own, not Format 1's: its letterhead blocks are no pair (the
    // left one keeps its half when the right one is empty), and its signature stands under
    // the amount in words, above the expense details, where Format 1 signs under them.
    void formatThreeIsLaidOutApartFromFormatOne_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("signedAboveExpenses");
        QTest::addColumn<bool>("leftTakesTheWidth");
        QTest::newRow("Format 1") << QStringLiteral("Billreport") << false << true;
        QTest::newRow("Format 3") << QStringLiteral("Billreport3") << true << false;
    }
    void formatThreeIsLaidOutApartFromFormatOne()
    {
        QFETCH(QString, name);
        QFETCH(bool, signedAboveExpenses);
        QFETCH(bool, leftTakesTheWidth);
        DbCon().execute(QStringLiteral("UPDATE TitelMaster SET HeaderRight = NULL"));
        std::unique_ptr<Report> layout = LayoutCatalog::makeFresh(name);
        SetReportLocation(*layout);
        layout->setRecordSelectionFormula(QStringLiteral(" {PolicyMaster.Transactionno} =%1").arg(test::BillReportNo));
        const RenderedReport r = ReportFormatter(*layout).run();
        QVERIFY(r.errors.empty());
        QCOMPARE(r.pageCount(), 1);
        const auto topOf = [&](const QString& name) {
            for (const PlacedObject& o : r.pages.front().objects)
                if (o.name == name && !o.text.isEmpty())
                    return o.rect.top();
            return -1;
        };
        const int sign = topOf(QStringLiteral("SignCompany"));
        const int words = topOf(QStringLiteral("AmountWords"));
        const int travelling = topOf(QStringLiteral("travel_from"));
        const int others = topOf(QStringLiteral("description"));
        QVERIFY(sign > 0 && words > 0 && travelling > 0 && others > 0);
        QVERIFY(words < travelling);
        QCOMPARE(sign < travelling, signedAboveExpenses);
        QCOMPARE(sign > others, !signedAboveExpenses);
        const PlacedObject* left = nullptr;
        for (const PlacedObject& o : r.pages.front().objects)
            if (o.name == QLatin1String("HeaderLeft"))
                left = &o;
        QVERIFY(left);
        QCOMPARE(left->rect.width() > layout->document().pageSize().width() / 2, leftTakesTheWidth);
    }

};

QTEST_MAIN(TestFeeBillFormats)
#include "tst_feebillformats.moc"
