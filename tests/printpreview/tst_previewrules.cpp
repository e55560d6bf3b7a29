/*
 * Checks the rules behind the preview's choices: the entries its lists offer, the layout name an
 * entry or index leads to, the selection texts and the zoom arithmetic. The functions are called
 * directly with plain values, without a window or database, so the test program needs no GUI. An
 * entry or index that fits nothing is expected to give an empty layout name.
 */
#include "printpreview/LayoutChoice.h"
#include "printpreview/ZoomRules.h"

#include <QTest>

using namespace vesk;

class TestPreviewRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lists()
    {
        // Entry texts are compared letter by letter. The final list has "Standerd" where the spot
        // list has "Standard", and layoutOfEntry looks entries up by exact text, so changing a
        // spelling in the list alone would break its lookup.
        const QStringList final = LayoutChoice::reportEntries(true);
        QCOMPARE(final.size(), 11);
        QCOMPARE(final.first(), QStringLiteral("Gujrat Format"));
        QCOMPARE(final.at(1), QStringLiteral("IRDA Standerd Format1"));
        QCOMPARE(final.at(5), QStringLiteral("TATA AIG"));
        QCOMPARE(final.last(), QStringLiteral("Standard Report2"));
        const QStringList spot = LayoutChoice::reportEntries(false);
        QCOMPARE(spot.size(), 8);
        QCOMPARE(spot.at(2), QStringLiteral("IRDA Standard Format1"));
        QCOMPARE(spot.last(), QStringLiteral("Classic 7"));
        // Order and length matter as much as the texts, because bill check layouts are chosen by
        // index: entry 2 here goes with billCheckLayout(2) in layoutOfIndex, and 11 entries make
        // 10 the last valid index.
        QCOMPARE(LayoutChoice::billCheckEntries().size(), 11);
        QCOMPARE(LayoutChoice::billCheckEntries().at(2), QStringLiteral("Banglore Maruti Claim"));
        QCOMPARE(LayoutChoice::feeBillEntries(),
                 QStringList({"Classic 1", "Classic 2", "Classic 3", "Classic 4", "Classic 5"}));
    }

    void layoutOfEntry_data()
    {
        QTest::addColumn<bool>("finalKind");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("layout");
        QTest::newRow("final IRDA1") << true << "IRDA Standerd Format1" << "MotorFinalReportIRDA1";
        QTest::newRow("final painting") << true << "Standard Report1" << "PaintingFinalReportIRDA1";
        // The final and spot lists share this entry but lead to different layouts, so the text
        // alone does not decide; the next row asks for the spot one.
        QTest::newRow("final HUB") << true << "HUB System Report" << "MotorFinalHUBSystem";
        QTest::newRow("spot HUB") << false << "HUB System Report" << "MotorSpotHUBSystem";
        QTest::newRow("spot Gujrat2") << false << "Gujrat Format2" << "MotorSpotReportGujrat2";
        QTest::newRow("letter case counts") << true << "irda standerd format1" << "";
        // "Classic 7" closes the spot list, yet with the final kind it must find nothing rather
        // than fall back to the spot layout.
        QTest::newRow("spot entry in final list") << true << "Classic 7" << "";
        QTest::newRow("empty") << false << "" << "";
    }
    void layoutOfEntry()
    {
        QFETCH(bool, finalKind);
        QFETCH(QString, entry);
        QFETCH(QString, layout);
        QCOMPARE(LayoutChoice::reportLayout(finalKind, entry), layout);
    }

    void layoutOfIndex()
    {
        QCOMPARE(LayoutChoice::billCheckLayout(2), QStringLiteral("BillcheckNewMaruti"));
        QCOMPARE(LayoutChoice::billCheckLayout(3), QStringLiteral("BillCheckForma3"));
        QCOMPARE(LayoutChoice::billCheckLayout(10), QStringLiteral("PaintBillCheckFormat2"));
        // One past the last entry gives an empty name, and so does -1, the index that storedIndex
        // returns for text it cannot read.
        QCOMPARE(LayoutChoice::billCheckLayout(11), QString());
        QCOMPARE(LayoutChoice::billCheckLayout(-1), QString());
        QCOMPARE(LayoutChoice::feeBillLayout(0), QStringLiteral("Billreport"));
        QCOMPARE(LayoutChoice::feeBillLayout(4), QStringLiteral("BillReport5"));
        QCOMPARE(LayoutChoice::feeBillLayout(5), QString());
        QCOMPARE(LayoutChoice::sharedLayout(QStringLiteral("Format 3")), QStringLiteral("Billreport3"));
        QCOMPARE(LayoutChoice::sharedLayout(QStringLiteral("Reinspection Format1")), QStringLiteral("reinspection"));
        QCOMPARE(LayoutChoice::sharedLayout(QStringLiteral("Format 6")), QString());
    }

    void selections()
    {
        QCOMPARE(LayoutChoice::reportSelection(42), QStringLiteral(" {PolicyMaster.Transactionno} =42"));
        // An id of 0 still gives a complete formula, not an empty one.
        QCOMPARE(LayoutChoice::letterSelection(0), QStringLiteral(" {LetterAtch.LeterId} =0"));
    }

    void storedIndex_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("index");
        // A stored null counts as index 0, the first entry, while text without a number, empty
        // text included, gives -1. The two cases must stay apart, since -1 leads to no layout.
        QTest::newRow("null") << QVariant() << 0;
        QTest::newRow("text") << QVariant(QStringLiteral("9")) << 9;
        QTest::newRow("blanks") << QVariant(QStringLiteral(" 2 ")) << 2;
        QTest::newRow("not a number") << QVariant(QStringLiteral("x")) << -1;
        QTest::newRow("empty text") << QVariant(QString(QLatin1String(""))) << -1;
    }
    void storedIndex()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, index);
        QCOMPARE(LayoutChoice::storedIndex(stored), index);
    }

    void slider_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("result");
        using namespace ZoomRules;
        // The line steps fit a move of ten followed by rounding down to a multiple of ten: 95 out
        // goes to 85 and then 80, 95 in to 105 and then 100.
        QTest::newRow("95 out") << 95 << int(LineLeft) << 0 << 80;
        QTest::newRow("95 in") << 95 << int(LineRight) << 0 << 100;
        QTest::newRow("105 out") << 105 << int(LineLeft) << 0 << 90;
        QTest::newRow("0 out") << 0 << int(LineLeft) << 0 << 0;
        QTest::newRow("195 in") << 195 << int(LineRight) << 0 << 200;
        // Page moves from near either end stop at 0 and 200, the same values the two end commands
        // give.
        QTest::newRow("10 page left") << 10 << int(PageLeft) << 0 << 0;
        QTest::newRow("190 page right") << 190 << int(PageRight) << 0 << 200;
        // Only tracking takes over the thumb position. On release the zoom stays at 130 although
        // the position passed is 70.
        QTest::newRow("thumb released") << 130 << int(ThumbPosition) << 70 << 130;
        QTest::newRow("thumb track") << 130 << int(ThumbTrack) << 70 << 70;
        QTest::newRow("left end") << 130 << int(ToLeft) << 0 << 0;
        QTest::newRow("right end") << 130 << int(ToRight) << 0 << 200;
        // A command the rules do not handle leaves the zoom as it was.
        QTest::newRow("other code") << 130 << 8 << 0 << 130;
    }
    void slider()
    {
        QFETCH(int, zoom);
        QFETCH(int, command);
        QFETCH(int, position);
        QFETCH(int, result);
        QCOMPARE(ZoomRules::sliderZoom(zoom, command, position), result);
    }

    void leadingZoom_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zoom");
        // The number at the start of the text counts and what follows is dropped, so "150%" gives
        // 150. Text that starts with no number gives 0.
        QTest::newRow("percent") << "150%" << 150;
        QTest::newRow("plain") << "75" << 75;
        QTest::newRow("no number") << "Zoom" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void leadingZoom()
    {
        QFETCH(QString, text);
        QFETCH(int, zoom);
        QCOMPARE(ZoomRules::leadingZoom(text), zoom);
    }
};

QTEST_GUILESS_MAIN(TestPreviewRules)
#include "tst_previewrules.moc"
