#include "LayoutRuns.h"
#include "PdfText.h"
#include "ValuationFixture.h"

#include "common/AmountInWords.h"
#include "platform/reportengine/Report.h"
#include "printing/LayoutCatalog.h"
#include "printing/ReportLocation.h"
#include "valuation/MachineLetterStore.h"
#include "platform/db/Connection.h"

#include <QTemporaryDir>
#include <QTest>

using namespace vesk;
using namespace vesk::report;
using test::ValuationFolder;
namespace Machine = MachineLetterStore;

namespace {

Machine::Letter machineLetter()
{
    Machine::Letter l;
    l.reportLeft = QStringLiteral("VAL/M/12/2026");
    l.reportNo = QStringLiteral("12");
    l.fors = QStringLiteral("The Divisional Manager");
    l.reportDate = QDate(2026, 12, 17);
    l.valutaerName = QStringLiteral("New India Assurance Co. Ltd., Divisional Office 3");
    l.valutaerAdd1 = QStringLiteral("Ashram Road, Ahmedabad 380009");
    l.instruction = QStringLiteral("As instructed by you, we inspected the machinery of the party named above at its "
                                   "works and valued it as under, on the basis of its present condition and market rates.");
    l.remark = QStringLiteral("The values are the present market values of the machines in their condition as seen "
                              "on the date of inspection.");
    l.froms = QStringLiteral("Patel Engineering Works");
    l.fromsAddress = QStringLiteral("Plot 42, GIDC Vatva, Ahmedabad 382445");
    return l;
}

// Ten machines in three groups, 18,55,500 in all.
QList<Machine::Line> tenMachines()
{
    const int plant = ValuationFolder::addGroup(QStringLiteral("Plant and machinery"));
    const int utilities = ValuationFolder::addGroup(QStringLiteral("Utilities"));
    const int office = ValuationFolder::addGroup(QStringLiteral("Office equipment"));
    const QList<std::tuple<const char*, const char*, int, int>> machines{
        {"CNC lathe LT-20, 2019, with tooling", "1 No.", 650000, plant},
        {"Radial drill RD-40", "1 No.", 180000, plant},
        {"Surface grinder SG-6", "1 No.", 240000, plant},
        {"Air compressor 10 HP", "1 No.", 95000, utilities},
        {"Diesel generator 62.5 kVA", "1 No.", 410000, utilities},
        {"Overhead crane 5 t", "1 No.", 120000, utilities},
        {"Welding set 400 A", "2 Nos.", 38000, utilities},
        {"Hydraulic pallet truck", "1 No.", 22500, utilities},
        {"Computer with printer", "2 Sets", 65000, office},
        {"Office furniture", "Lot", 35000, office}};
    QList<Machine::Line> lines;
    int serial = 0;
    for (const auto& [name, qty, amount, group] : machines)
        lines.append({0, QString::number(++serial), QString::fromLatin1(name), QString::fromLatin1(name),
                      QString::fromLatin1(qty), QString::number(amount), QString::number(group)});
    return lines;
}

} // namespace

class TestValuationPrint : public QObject
{
    Q_OBJECT

    RenderedReport run(const QString& layoutName, const QString& selection)
    {
        m_layout = LayoutCatalog::makeFresh(layoutName);
        if (!m_layout)
            return {};
        SetReportLocation(*m_layout);
        m_layout->setRecordSelectionFormula(selection);
        return test::runLayout(*m_layout);
    }

private Q_SLOTS:
    void init() { m_folder = std::make_unique<ValuationFolder>(); }
    void cleanup()
    {
        m_layout.reset();
        m_folder.reset();
    }

    void machineryLetterPrintsItsGroupsTotalAndWords()
    {
        const qint32 id = Machine::save(machineLetter(), tenMachines()).id;
        const RenderedReport r = run(QStringLiteral("ValuationMachnERY"),
                                     QStringLiteral("{ValuationMachinTran.ValuationID} = %1").arg(id));
        QVERIFY(r.errors.empty());
        QTemporaryDir dir;
        const QString text =
            test::pdfText(r, dir.filePath(QStringLiteral("machinery.pdf")), QStringLiteral("ValuationMachnERY.pdf"));
        QCOMPARE(r.pageCount(), 1);
        QCOMPARE(test::textsCovering(r), QString());
        const QString plain = text.simplified();
        QVERIFY2(plain.contains(AmountInWords(1855500).simplified()), qPrintable(text));
        for (const char* shown : {"MACHINERY VALUATION REPORT", "SAMPLE SURVEYORS & VALUERS", "VAL/M/12/2026",
                                  "17/12/2026", "M/s Patel Engineering Works", "Plant and machinery", "Utilities",
                                  "Office equipment", "1070000.00", "685500.00", "100000.00", "1855500.00"})
            QVERIFY2(plain.contains(QLatin1String(shown)), shown);
        // The letter's opening is on its only page: no continuation reference.
        QVERIFY(!plain.contains(QLatin1String("(continued)")));
        QString diff = test::compareWithGolden(QStringLiteral("ValuationMachnERY.txt"), text);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        diff = test::compareWithGolden(QStringLiteral("ValuationMachnERYObjects.txt"), test::describedPages(r));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // Pages after the one carrying the letter's opening name the letter at their foot.
    void continuationPagesCarryTheReference()
    {
        QList<Machine::Line> lines;
        for (int i = 1; i <= 60; ++i)
            lines.append({0, QString::number(i), QStringLiteral("Machine %1").arg(i), {}, QStringLiteral("1"),
                          QStringLiteral("1000"), {}});
        const qint32 id = Machine::save(machineLetter(), lines).id;
        const RenderedReport r = run(QStringLiteral("ValuationMachnERY"),
                                     QStringLiteral("{ValuationMachinTran.ValuationID} = %1").arg(id));
        QVERIFY(r.errors.empty());
        QVERIFY(r.pageCount() >= 2);
        for (int p = 0; p < r.pageCount(); ++p) {
            bool continued = false;
            for (const PlacedObject& o : r.pages[size_t(p)].objects)
                continued = continued || o.name == QLatin1String("ContinuedRef");
            QCOMPARE(continued, p > 0);
        }
    }

    void aLetterWithoutAmountsPrintsNoWords()
    {
        const qint32 id = Machine::save(machineLetter(), {{0, "1", "Scrap", {}, "Lot", "", {}}}).id;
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
        QVERIFY(found);
    }

private:
    std::unique_ptr<ValuationFolder> m_folder;
    std::unique_ptr<Report> m_layout;
};

QTEST_MAIN(TestValuationPrint)
#include "tst_valuationprint.moc"
