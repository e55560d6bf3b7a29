#include "MiscFixture.h"
#include "PacedTyping.h"
#include "UserInput.h"
#include "claimreport/ReportHeadingLine.h"
#include "miscreport/LossPage.h"
#include "platform/db/Recordset.h"
#include "platform/richtext/RichTextBox.h"
#include "valuation/ValuMachin.h"

#include <QLineEdit>
#include <QTabWidget>

using namespace vesk;

namespace {

// One window's item lines, ready to be typed along from the box above them.
struct ItemLines
{
    VeskGrid* grid = nullptr;
    RichTextBox* above = nullptr; // the text above the grid
    int srnoCol = 0;
    int firstCol = 0; // the first cell a line's user fills
    QLineEdit* number = nullptr;
    QWidget* total = nullptr; // a label or box showing the lines' total
    std::function<void()> save;
    QString storedLines; // each stored line's serial and typed cells, in order
    QString storedNumber;
};

QStringList stored(const QString& sql)
{
    Recordset rs;
    RssetopenReadOnly(rs, sql);
    QStringList rows;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList cells;
        for (int c = 0; c < rs.fieldCount(); ++c)
            cells << rs.value(c).toString();
        rows << cells.join(u'|');
    }
    return rows;
}

} // namespace

// The item lines of the fire and engineering reports' assessment and of the machinery
// valuation, typed along by a typist at 15 ms a key.
class TestItemLines : public QObject
{
    Q_OBJECT

    test::MiscFixture f;

    ItemLines open(const QString& kind)
    {
        ItemLines lines;
        ReportWindow* opened = ReportOpening::SurveyRepor(*f.m_area, kind, 0);
        QApplication::setActiveWindow(f.m_area.get());
        if (auto* w = qobject_cast<ValuMachin*>(opened)) {
            test::typeInto(w->Fors()->lineEdit(), QStringLiteral("The Divisional Manager"));
            test::typeInto(w->Froms(), QStringLiteral("Patel Engineering Works"));
            lines = {w->fg(),
                     w->Instruction(),
                     ValuMachin::SrnoCol,
                     ValuMachin::ParticularCol,
                     w->heading()->reporttext(),
                     w->NeetAmount(),
                     [w] { w->Save_data(); },
                     QStringLiteral("SELECT Srno, Description, Qty, Amount FROM ValuationMachinTran ORDER BY trid"),
                     QStringLiteral("SELECT ReportLeft FROM ValuationMain")};
        } else if (auto* w = qobject_cast<Macelepolicy*>(opened)) {
            test::MiscFixture::fillInsurer(w);
            w->C1Tab1()->setCurrentIndex(2);
            LossPage* page = w->loss();
            lines = {page->FgAs(),
                     page->AssDesc(),
                     LossPage::Srno,
                     LossPage::Description,
                     w->headingLine()->reporttext(),
                     page->Esti(),
                     [w] { w->Save_data(); },
                     QStringLiteral("SELECT Srno, Details, Claimed, Assessed, xdep FROM MMEEBAssessment ORDER BY ID"),
                     QStringLiteral("SELECT Reporttext FROM PolicyMaster")};
        }
        if (lines.above)
            test::click(lines.above->viewport());
        return lines;
    }

    static constexpr std::pair<const char*, const char*> kinds[] = {
        {"fire", "FIR"}, {"engineering", "ENG"}, {"machinery valuation", "MAC"}};

private Q_SLOTS:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    // Two items typed in one go from the text above, Tab between the cells and past each item's
    // last, then Tab on the new line: each item in a line of its own, the first beginning with
    // a figure; the empty line left is neither stored nor counted, the keyboard goes on past the
    // grid and the report number stays as proposed.
    void itemsTypedAlongWithTab_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("storedLines");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("next"); // where the keyboard goes on to
        const QString loss = QStringLiteral("40 Cotton yarn bales\t120000\t96000\t90000\t"
                                            "Dyed yarn cones\t5000\t4000\t3000\t\t");
        const QStringList lossLines{"1|40 Cotton yarn bales|120000|96000|90000", "2|Dyed yarn cones|5000|4000|3000"};
        QTest::newRow("fire") << "FIR" << loss << lossLines << "125000" << "NetlossTExt";
        QTest::newRow("engineering") << "ENG" << loss << lossLines << "125000" << "NetlossTExt";
        QTest::newRow("machinery valuation")
            << "MAC" << "40 HP motor pump\t2 Nos.\t65000\tRadial drill\t1 No.\t180000\t\t"
            << QStringList{"1|40 HP motor pump|2 Nos.|65000", "2|Radial drill|1 No.|180000"} << "245000.00"
            << "Command1";
    }
    void itemsTypedAlongWithTab()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QStringList, storedLines);
        QFETCH(QString, total);
        QFETCH(QString, next);
        const ItemLines lines = open(kind);
        QVERIFY(lines.grid);
        const QString number = lines.number->text();
        f.m_script->clear();
        test::typeAtPace(QStringLiteral("As seen\t") + typed);
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), next);
        QVERIFY(f.m_script->shown().isEmpty());
        QCOMPARE(lines.grid->rows(), 4);
        QCOMPARE(lines.grid->textMatrix(3, lines.srnoCol), QStringLiteral("3"));
        QCOMPARE(lines.number->text(), number);
        lines.save();
        QVERIFY(f.m_script->shown().isEmpty());
        QCOMPARE(stored(lines.storedLines), storedLines);
        QCOMPARE(stored(lines.storedNumber), QStringList{number});
        QCOMPARE(lines.total->property("text").toString(), total);
    }

    // Sr No reached from the line's first cell by Shift+Tab, or by a click, takes the keys
    // after the number it proposed, never over it.
    void aProposedSerialIsTypedAfter_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("byClick");
        for (const auto& [name, kind] : kinds) {
            QTest::addRow("%s, Shift+Tab", name) << kind << false;
            QTest::addRow("%s, click", name) << kind << true;
        }
    }
    void aProposedSerialIsTypedAfter()
    {
        QFETCH(QString, kind);
        QFETCH(bool, byClick);
        const ItemLines lines = open(kind);
        QVERIFY(lines.grid);
        f.m_script->clear();
        test::typeAtPace(QStringLiteral("As seen\tLathe"));
        if (byClick)
            test::clickCell(*lines.grid, 1, lines.srnoCol);
        else
            test::press(Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(lines.grid->col(), lines.srnoCol);
        test::typeAtPace(QStringLiteral("0\r"));
        QTRY_VERIFY(!lines.grid->isEditing());
        QVERIFY(f.m_script->shown().isEmpty());
        QCOMPARE(lines.grid->textMatrix(1, lines.srnoCol), QStringLiteral("10"));
        QCOMPARE(lines.grid->textMatrix(1, lines.firstCol), QStringLiteral("Lathe"));
        lines.save();
        QVERIFY(f.m_script->shown().isEmpty());
        QVERIFY(stored(lines.storedLines).value(0).startsWith(QLatin1String("10|Lathe|")));
    }
};

QTEST_MAIN(TestItemLines)
#include "tst_itemlines.moc"
