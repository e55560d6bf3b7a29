/*
 * Saves sample valuation letters to a store made fresh for each test, renders them through the
 * machinery and motor layouts, and checks what lands on the pages. In each test a stored letter's
 * number goes into a selection formula, run() loads the layout and applies the formula, and the
 * RenderedReport that comes back is searched by object name, section or page. Some tests also
 * write the report to a PDF and check the text read back, so they cover the printed output as well
 * as the placed objects. The fixture holds the data folder and the current layout. The layout is
 * let go before the folder.
 */
#include "LayoutRuns.h"
#include "PdfText.h"
#include "StoredRtf.h"
#include "ValuationFixture.h"

#include "common/AmountInWords.h"
#include "platform/reportengine/Report.h"
#include "printing/LayoutCatalog.h"
#include "printing/ReportLocation.h"
#include "valuation/MachineLetterStore.h"
#include "valuation/MotorLetterStore.h"
#include "platform/db/Connection.h"

#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace vesk;
using namespace vesk::report;
using test::machineLetter;
using test::motorLetter;
using test::motorLetterHeader;
using test::tenMachines;
using test::ValuationFolder;
namespace Machine = MachineLetterStore;

namespace {

// Works in two passes: first it finds the heading, then the named object whose top edge equals the
// heading's. Lines are told apart by height alone, whatever the page, so it suits a letter that
// fits on one page. The pointer leads into `r`, which must outlive it; nullptr means that the
// heading or the object was not found.
const PlacedObject* placedIn(const RenderedReport& r, const QString& name, const QString& near)
{
    // The object of that name on the line whose heading is `near`.
    const PlacedObject* heading = nullptr;
    // The search does not stop at a match, so with two headings of the same text the last one
    // counts.
    for (const RenderedPage& page : r.pages)
        for (const PlacedObject& o : page.objects)
            if (o.name == QLatin1String("LeftHeading") && o.text == near)
                heading = &o;
    if (!heading)
        return nullptr;
    // The tops are compared exactly, so this finds only objects laid at the very height of their
    // heading. Here the first match wins.
    for (const RenderedPage& page : r.pages)
        for (const PlacedObject& o : page.objects)
            if (o.name == name && o.rect.top() == heading->rect.top())
                return &o;
    return nullptr;
}

} // namespace

// Qt Test calls init() and cleanup() around each test slot, and around each row of a slot that has
// a _data() partner, so no row sees the letters of another.
class TestValuationPrint : public QObject
{
    Q_OBJECT

    RenderedReport run(const QString& layoutName, const QString& selection)
    {
        // The layout is kept in the fixture, not in a local, so it lives on after run() returns,
        // until the next run() replaces it or cleanup() drops it.
        m_layout = LayoutCatalog::makeFresh(layoutName);
        // A layout that could not be made gives the caller a default-built report instead of a
        // null dereference.
        if (!m_layout)
            return {};
        // The location and the selection are both settings of the layout, so they have to be in
        // place before runLayout() renders it.
        SetReportLocation(*m_layout);
        m_layout->setRecordSelectionFormula(selection);
        return test::runLayout(*m_layout);
    }

private Q_SLOTS:
    void init() { m_folder = std::make_unique<ValuationFolder>(); }
    void cleanup()
    {
        // The layout goes first, so that no report object is left when the folder it was run
        // against is removed.
        m_layout.reset();
        m_folder.reset();
    }

    // The items in the order they were stored, under no heading of a group, also those of a
    // letter stored with a group's number.
    void machineryLetterPrintsItsItemsTotalAndWords()
    {
        const int group = ValuationFolder::addGroup(QStringLiteral("Plant and machinery"));
        const qint32 id = Machine::save(machineLetter(), tenMachines()).id;
        // The group number is written straight into the stored rows after the save. Three of the
        // ten items then belong to a real group and the others do not, which is the mix that would
        // bring out group headings if the layout printed them.
        DbCon().execute(QStringLiteral("UPDATE ValuationMachinTran SET GrouPiD = ? WHERE Srno <= 3"), {group});
        const RenderedReport r = run(QStringLiteral("ValuationMachnERY"),
                                     QStringLiteral("{ValuationMachinTran.ValuationID} = %1").arg(id));
        QVERIFY(r.errors.empty());
        QTemporaryDir dir;
        const QString text =
            test::pdfText(r, dir.filePath(QStringLiteral("machinery.pdf")), QStringLiteral("ValuationMachnERY.pdf"));
        QCOMPARE(r.pageCount(), 1);
        QCOMPARE(test::textsCovering(r), QString());
        // simplified() turns each run of spaces and line breaks into one space, so a phrase that
        // wraps in the PDF is still found. The amount in words gets the same treatment, because it
        // holds double spaces of its own.
        const QString plain = text.simplified();
        QVERIFY2(plain.contains(AmountInWords(1855500).simplified()), qPrintable(text));
        for (const char* shown : {"MACHINERY VALUATION REPORT", "SAMPLE SURVEYORS & VALUERS", "VAL/M/12/2026",
                                  "17/12/2026", "M/s Patel Engineering Works", "CNC lathe LT-20, 2019, with tooling",
                                  "650000.00", "35000.00", "1855500.00"})
            QVERIFY2(plain.contains(QLatin1String(shown)), shown);
        // Neither a group's heading nor this figure may show up; the only sum expected is the
        // letter's total, 1855500.00.
        for (const char* grouped : {"Other items", "Plant and machinery", "1070000.00"})
            QVERIFY2(!plain.contains(QLatin1String(grouped)), grouped);
        QVERIFY(plain.indexOf(QLatin1String("Radial drill RD-40")) < plain.indexOf(QLatin1String("Office furniture")));
        // The letter's opening is on its only page: no continuation reference.
        QVERIFY(!plain.contains(QLatin1String("(continued)")));
        // Two stored results are compared: the text read from the PDF, then the description of the
        // placed objects. The second can catch a change that leaves the words alone. An empty diff
        // means agreement, and any other diff becomes the failure message.
        QString diff = test::compareWithGolden(QStringLiteral("ValuationMachnERY.txt"), text);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        diff = test::compareWithGolden(QStringLiteral("ValuationMachnERYObjects.txt"), test::describedPages(r));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // Pages after the one carrying the letter's opening name the letter at their foot.
    void continuationPagesCarryTheReference()
    {
        QList<Machine::Line> lines;
        // Sixty short items are meant to overflow one page; the check on the page count below
        // confirms that they do.
        for (int i = 1; i <= 60; ++i)
            lines.append({0, QString::number(i), QStringLiteral("Machine %1").arg(i), {}, QStringLiteral("1"),
                          QStringLiteral("1000")});
        const qint32 id = Machine::save(machineLetter(), lines).id;
        const RenderedReport r = run(QStringLiteral("ValuationMachnERY"),
                                     QStringLiteral("{ValuationMachinTran.ValuationID} = %1").arg(id));
        QVERIFY(r.errors.empty());
        // With a single page the loop would only see page 0, where the reference must be absent,
        // and would prove nothing about the later pages.
        QVERIFY(r.pageCount() >= 2);
        for (int p = 0; p < r.pageCount(); ++p) {
            bool continued = false;
            for (const PlacedObject& o : r.pages[size_t(p)].objects)
                continued = continued || o.name == QLatin1String("ContinuedRef");
            // Page 0 must lack the reference and every page from 1 on must have it, so the flag is
            // compared with p > 0 on each page.
            QCOMPARE(continued, p > 0);
        }
    }

    // The only item has a quantity but an empty amount. The object for the words must still be
    // placed, with no text in it, rather than state a sum that was never given.
    void aLetterWithoutAmountsPrintsNoWords()
    {
        const qint32 id = Machine::save(machineLetter(), {{0, "1", "Scrap", {}, "Lot", ""}}).id;
        const RenderedReport r = run(QStringLiteral("ValuationMachnERY"),
                                     QStringLiteral("{ValuationMachinTran.ValuationID} = %1").arg(id));
        QVERIFY(r.errors.empty());
        const std::vector<const PlacedObject*> words = r.objectsOf(QStringLiteral("Section9"));
        bool found = false;
        for (const PlacedObject* o : words)
            if (o->name == QLatin1String("AmountWords")) {
                found = true;
                QCOMPARE(o->text, QString());
            }
        // The comparison in the loop runs only if the object exists, so this keeps a report
        // without it from passing.
        QVERIFY(found);
    }

    // Checks the figure and its words as one phrase, so that the words stand in brackets directly
    // behind the amount they state.
    void motorLetterPrintsItsGroupsAndTheValueInWords()
    {
        const qint32 id = motorLetter(QStringLiteral("450000"));
        const RenderedReport r = run(QStringLiteral("MotorValu"), QStringLiteral(" {ValuationMaster.ValuationID} =%1").arg(id));
        QVERIFY(r.errors.empty());
        QCOMPARE(r.pageCount(), 1);
        QCOMPARE(test::textsCovering(r), QString());
        QTemporaryDir dir;
        const QString text = test::pdfText(r, dir.filePath(QStringLiteral("motor.pdf")), QStringLiteral("MotorValu.pdf"));
        const QString plain = text.simplified();
        // Built with the double spaces of the layout's text, then simplified before the search,
        // because the text from the PDF was simplified too.
        const QString line = QStringLiteral("value Rs.  450000.00  (") + AmountInWords(450000) + u')';
        QVERIFY2(plain.contains(line.simplified()), qPrintable(text));
        for (const char* shown : {"MOTOR VALUATION REPORT", "SAMPLE SURVEYORS & VALUERS", "VAL/MOT/7/2026", "17/12/2026",
                                  "Particulars of the vehicle", "Condition of the vehicle", "For : Shri R. K. Patel",
                                  "Maruti Suzuki Swift VXi", "MA3FJEB1S00452188", "Valuation of vehicle GJ-01-AB-1234"})
            QVERIFY2(plain.contains(QLatin1String(shown)), shown);
        QString diff = test::compareWithGolden(QStringLiteral("MotorValu.txt"), text);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        diff = test::compareWithGolden(QStringLiteral("MotorValuObjects.txt"), test::describedPages(r));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // Both letters print their total's words as the total prints (their amounts are whole
    // rupees); the machinery total also past the 32-bit whole numbers.
    void wordsStateTheTotal_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QString>("words");
        // 2147483647 + 1 = 2147483648, one more than a signed 32-bit number holds. In Indian
        // grouping that is 214,74,83,648: 214 crore, 74 lac, 83 thousand, 648. A total kept in 32
        // bits could not give these words.
        const QString big = QStringLiteral(
            "RUPEES  TWO HUNDRED FOURTEEN CRORE  SEVENTY FOUR LAC EIGHTY THREE THOUSAND SIX HUNDRED FORTY EIGHT ONLY");
        QTest::newRow("machinery, past 2147483647") << "ValuationMachnERY" << QStringList{"2147483647", "1"} << big;
        // 1000 + 560 = 1560, so the words must come from the sum and not from either item.
        QTest::newRow("machinery, whole") << "ValuationMachnERY" << QStringList{"1000", "560"}
                                          << "RUPEES  ONE THOUSAND FIVE HUNDRED SIXTY ONLY";
        // The motor letter's total is whole rupees (a 32-bit field refuses more).
        QTest::newRow("motor") << "MotorValu" << QStringList{"1560"} << "RUPEES  ONE THOUSAND FIVE HUNDRED SIXTY ONLY";
    }
    // The motor letter takes only the first amount, as its total. The machinery letter spreads the
    // amounts over as many items and leaves the adding to the report.
    void wordsStateTheTotal()
    {
        QFETCH(QString, layout);
        QFETCH(QStringList, amounts);
        QFETCH(QString, words);
        qint32 id = 0;
        QString selection;
        if (layout == QLatin1String("MotorValu")) {
            id = motorLetter(amounts.first());
            selection = QStringLiteral(" {ValuationMaster.ValuationID} =%1").arg(id);
        } else {
            // Takes as many sample items as there are amounts, so the index below is valid in both
            // lists.
            QList<MachineLetterStore::Line> lines = tenMachines().mid(0, int(amounts.size()));
            for (int i = 0; i < lines.size(); ++i)
                lines[i].amount = amounts.at(i);
            id = Machine::save(machineLetter(), lines).id;
            selection = QStringLiteral("{ValuationMachinTran.ValuationID} = %1").arg(id);
        }
        const RenderedReport r = run(layout, selection);
        QVERIFY(r.errors.empty());
        // The words are looked for under both object names, so one loop serves both layouts. The
        // bar after each text keeps a match from running across two objects. Nothing is simplified
        // here, so the double spaces in the expected words count.
        QString printed;
        for (const RenderedPage& page : r.pages)
            for (const PlacedObject& o : page.objects)
                if (o.name == QLatin1String("AmountWords") || o.name == QLatin1String("AmountLine"))
                    printed += o.text + u'|';
        QVERIFY2(printed.contains(words), qPrintable(printed));
    }

    // An item's second value stands beside its first; an item without one has the width alone.
    void anItemsSecondValueStandsBesideItsFirst()
    {
        const qint32 id = motorLetter(QStringLiteral("450000"));
        const RenderedReport r = run(QStringLiteral("MotorValu"), QStringLiteral(" {ValuationMaster.ValuationID} =%1").arg(id));
        QVERIFY(r.errors.empty());
        const PlacedObject* bodyFirst = placedIn(r, QStringLiteral("DefaultValue"), QStringLiteral("Body"));
        const PlacedObject* bodySecond = placedIn(r, QStringLiteral("DefaultValue2"), QStringLiteral("Body"));
        const PlacedObject* tyres = placedIn(r, QStringLiteral("DefaultValue"), QStringLiteral("Tyres"));
        // placedIn() returns nullptr for a line that was not printed, so all three are checked
        // before their rectangles are read.
        QVERIFY(bodyFirst && bodySecond && tyres);
        // The second value must start beyond the right edge of the first, which rules out overlap
        // as well as a wrong order.
        QVERIFY(bodySecond->rect.left() > bodyFirst->rect.right());
        // Tyres has no second value, so its first takes the room of both: more than twice the
        // width of a value that shares its line.
        QVERIFY(tyres->rect.width() > 2 * bodyFirst->rect.width());
    }

    // A total of 0 must print as Nil in the amount line, not as 0.00, and must not make the line
    // disappear. The section's text is searched as it stands, double space included.
    void aMotorLetterWithoutTotalKeepsTheAmountLine()
    {
        const qint32 id = motorLetter(QStringLiteral("0"));
        const RenderedReport r = run(QStringLiteral("MotorValu"), QStringLiteral(" {ValuationMaster.ValuationID} =%1").arg(id));
        QVERIFY(r.errors.empty());
        QVERIFY2(test::sectionText(r, QStringLiteral("Section17")).contains(QLatin1String("value Rs.  Nil")),
                 qPrintable(test::sectionText(r, QStringLiteral("Section17"))));
    }

    // The letter prints what it holds also without items or with items of no known group.
    void aMotorLetterPrintsItsHeaderWhateverItsItems_data()
    {
        QTest::addColumn<QString>("items");
        // "none" is a mark for the test body, which then saves the header with an empty item list.
        // The other two values are handed to motorLetter() as the items' group.
        QTest::newRow("no items") << "none";
        QTest::newRow("items without a group") << "";
        QTest::newRow("items of a removed group") << "999";
    }
    void aMotorLetterPrintsItsHeaderWhateverItsItems()
    {
        QFETCH(QString, items);
        const qint32 id = items == QLatin1String("none")
                              ? MotorLetterStore::save(motorLetterHeader(QStringLiteral("450000")), {}).id
                              : motorLetter(QStringLiteral("450000"), items);
        const RenderedReport r = run(QStringLiteral("MotorValu"), QStringLiteral(" {ValuationMaster.ValuationID} =%1").arg(id));
        QVERIFY(r.errors.empty());
        const QString plain = test::allText(r).simplified();
        const QString line = QStringLiteral("value Rs.  450000.00  (") + AmountInWords(450000) + u')';
        for (const QString& shown : {QStringLiteral("VAL/MOT/7/2026"), QStringLiteral("17/12/2026"),
                                     QStringLiteral("The Branch Manager, Oriental Insurance Co. Ltd."),
                                     QStringLiteral("Branch Office 2, FC Road, Pune 411004"),
                                     QStringLiteral("Valuation of vehicle GJ-01-AB-1234"),
                                     QStringLiteral("As instructed by you, we inspected the vehicle"), line.simplified()})
            QVERIFY2(plain.contains(shown), qPrintable(shown + QStringLiteral(" in ") + plain));
        // The vehicle's name comes from an item, so it must print exactly when items were stored,
        // even if their group is empty or unknown.
        QCOMPARE(plain.contains(QLatin1String("Maruti Suzuki Swift VXi")), items != QLatin1String("none"));
        // Without items the layout must not leave a blank item line: a heading that is placed has
        // to have text.
        for (const PlacedObject* o : r.objectsOf(QStringLiteral("Section6")))
            if (o->name == QLatin1String("LeftHeading"))
                QVERIFY(!o->text.isEmpty());
        // The same rule holds for group names: items without a known group may print without the
        // name object, but not with an empty one.
        for (const PlacedObject* o : r.objectsOf(QStringLiteral("Section5")))
            if (o->name == QLatin1String("Groupnm"))
                QVERIFY(!o->text.isEmpty());
    }

    // A letter's texts stored as rich text print as their words.
    void richTextsPrintAsTheirWords_data()
    {
        QTest::addColumn<bool>("motor");
        QTest::newRow("machinery") << false;
        QTest::newRow("motor") << true;
    }
    // The letter is saved in the usual way first and its stored texts are then rewritten as RTF,
    // so the report meets the markup only when it reads them back.
    void richTextsPrintAsTheirWords()
    {
        QFETCH(bool, motor);
        const qint32 id = motor ? motorLetter(QStringLiteral("450000")) : Machine::save(machineLetter(), tenMachines()).id;
        // An empty answer would mean that no text was converted, and the checks below would then
        // pass on plain text.
        QVERIFY(!test::storeTextsAsRtf(id, QStringLiteral("ValuationID")).isEmpty());
        const RenderedReport r =
            motor ? run(QStringLiteral("MotorValu"), QStringLiteral(" {ValuationMaster.ValuationID} =%1").arg(id))
                  : run(QStringLiteral("ValuationMachnERY"), QStringLiteral("{ValuationMachinTran.ValuationID} = %1").arg(id));
        QVERIFY(r.errors.empty());
        QTemporaryDir dir;
        const QString text = test::pdfText(r, dir.filePath(QStringLiteral("rich.pdf")), QString());
        QCOMPARE(test::rtfCodesIn(text), QStringList());
        // A known item must still be readable: finding no RTF codes would also be true of a page
        // that had lost its texts.
        QVERIFY2(text.simplified().contains(motor ? QLatin1String("Maruti Suzuki Swift VXi") : QLatin1String("Radial drill RD-40")),
                 qPrintable(text));
    }

    void anUnsavedMotorLetterPrintsNoLetter()
    {
        // The number returned is not used. The letter is stored so that there is one that could
        // wrongly print when the selection asks for number 0.
        motorLetter(QStringLiteral("1000"));
        const RenderedReport r = run(QStringLiteral("MotorValu"), QStringLiteral(" {ValuationMaster.ValuationID} =0"));
        QVERIFY(r.errors.empty());
        QVERIFY(!test::allText(r).contains(QLatin1String("VAL/MOT/7/2026")));
    }

private:
    // Members are destroyed in reverse order, so the layout, declared last, goes before the folder
    // here too, as in cleanup().
    std::unique_ptr<ValuationFolder> m_folder;
    std::unique_ptr<Report> m_layout;
};

// The class has Q_OBJECT in a .cpp file, so the output of moc for it is included at the end of
// this same file.
QTEST_MAIN(TestValuationPrint)
#include "tst_valuationprint.moc"
