/*
 * Saves a cheque receipt against two reports, prints it through the catalog's layout and looks for
 * the expected texts in the PDF. The data rows vary the amount typed and whether the stored texts
 * are rich text. The steps depend on their order: the reports are there before the receipt that
 * settles them, texts are turned into rich text before the layout runs, and the layout has its
 * location and selection formula before it is rendered.
 */
#include "LayoutRuns.h"
#include "ReceiptFixture.h"
#include "StoredRtf.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportFormatter.h"
#include "printing/LayoutCatalog.h"
#include "printing/ReportLocation.h"
#include "receipts/ReceiptStore.h"

#include <QTemporaryDir>
#include <QTest>

using namespace vesk;
using namespace vesk::report;
using test::ReceiptFolder;

// The printed receipt: the payment with its amount in words and the reports it settled.
class TestReceiptPrint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Also where its texts are stored as rich text.
    void receiptPrintsThePaymentInWords_data()
    {
        QTest::addColumn<bool>("rich");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("words");
        // The double space after RUPEES plays no part in the match, since both sides go through
        // simplified() before they are compared.
        const QString whole = QStringLiteral("RUPEES  ONE LAC FIFTY THOUSAND SEVEN HUNDRED TWENTY ONLY");
        QTest::newRow("as typed") << false << "1,50,720" << "150720.00" << whole;
        QTest::newRow("rich text") << true << "1,50,720" << "150720.00" << whole;
        // The receipt holds whole rupees: the words are those of the figure it prints.
        QTest::newRow("typed with paise") << false << "1559.96" << "1560.00"
                                          << "RUPEES  ONE THOUSAND FIVE HUNDRED SIXTY ONLY";
    }
    void receiptPrintsThePaymentInWords()
    {
        QFETCH(bool, rich);
        QFETCH(QString, received);
        QFETCH(QString, figure);
        QFETCH(QString, words);
        ReceiptFolder folder;
        ReceiptFolder::addReport(101, QStringLiteral("FIN/101"), QStringLiteral("Patel Motors"), 1180, 180, {1000, 180});
        // The two totals make 1180 + 540.5 = 1720.5, a half that goes to the even rupee: the
        // receipt has to show 1720.00.
        ReceiptFolder::addReport(102, QStringLiteral("FIN/102"), QStringLiteral("Shah Transport"), 540.5, 40.5, {500});
        const qint64 number = ReceiptStore::saveReceipt(ReceiptFolder::cheque(received), {101, 102});
        // Report 101 keeps its plain texts, so this row prints both kinds on one receipt. An empty
        // result fails the row, which would otherwise pass as a second plain one.
        if (rich) {
            QVERIFY(!test::storeTextsAsRtf(number, QStringLiteral("Reciptno")).isEmpty());
            QVERIFY(!test::storeTextsAsRtf(102).isEmpty());
        }

        std::unique_ptr<Report> layout = LayoutCatalog::makeFresh(QStringLiteral("ReceiptReport"));
        QVERIFY(layout);
        SetReportLocation(*layout);
        layout->setRecordSelectionFormula(QStringLiteral(" {Receipt.Reciptno} =%1").arg(number));
        const RenderedReport r = test::runLayout(*layout);
        QVERIFY(r.errors.empty());
        QCOMPARE(r.pageCount(), 1);
        QCOMPARE(test::textsCovering(r), QString());
        QTemporaryDir dir;
        const QString text = test::pdfText(r, dir.filePath(QStringLiteral("receipt.pdf")), QStringLiteral("ReceiptReport.pdf"));
        // Line breaks become single spaces here, so an amount in words that wraps on the page is
        // still found.
        const QString plain = text.simplified();
        QCOMPARE(test::rtfCodesIn(text), QStringList());
        QVERIFY2(plain.contains(words.simplified()), qPrintable(text));
        QVERIFY2(plain.contains(figure), qPrintable(text));
        for (const char* shown : {"RECEIPT", "State Bank of India", "004512", "17/12/2026", "10/12/2026",
                                  "FIN/101", "FIN/102", "Patel Motors", "1720.00", "172.00"})
            QVERIFY2(plain.contains(QLatin1String(shown)), shown);
    }
};

// The .moc file is included below because a class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestReceiptPrint)
#include "tst_receiptprint.moc"
