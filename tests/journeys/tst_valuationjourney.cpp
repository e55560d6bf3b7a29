/*
 * Drives one valuation letter through four test slots that build on each other, in the declaration
 * order in which Qt Test runs them. The first slot opens the letter's window and fills the
 * template, the second types into the grid rows that come from it, and the last two reopen and
 * print the stored letter. The slots share that open window, looked up again through letter(), and
 * the ID kept in m_id. One table of items feeds both the template rows and the letter's values, so
 * a change to it also touches the literal results expected from the database and the PDF.
 */
#include "ReportJourney.h"
#include "app/CommandIds.h"
#include "claimreport/ReportHeadingLine.h"
#include "masters/GroupMaster.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "valuation/ValuationFormatPage.h"
#include "valuation/ValuationMotor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace vesk;
using namespace vesk::test;

namespace {
enum Tab { LetterTab = 0, FormatTab = 1 };

struct Item
{
    const char* group;
    const char* heading;
    const char* value1;
    const char* value2;
};
// Items of one group stand together, and the groups come in the order makeGroups creates them.
// Headings must be unique, because rowOfHeading finds rows by them, and group names must differ in
// their first letter, because only that letter is typed to choose one.
const Item items[] = {
    {"Particulars of the vehicle", "Registration No.", "GJ-05-AB-4455", "As per RC"},
    {"Particulars of the vehicle", "Make and model", "Mahindra Scorpio N", "Checked"},
    {"Condition of the vehicle", "Body", "Good", "Paint faded"},
    {"Condition of the vehicle", "Tyres", "Average", "Two replaced"},
};

// Returns the first row below the fixed ones whose text equals the heading exactly, or -1 when
// there is none.
int rowOfHeading(const VeskGrid& g, int col, const QString& heading)
{
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        if (g.textMatrix(r, col) == heading)
            return r;
    return -1;
}
} // namespace

// A motor valuation letter by keyboard and mouse through the main window: its groups made
// through F2 in the template's "Under Group" column, the template's rows typed, the items'
// two values and the letter's boxes typed; saved, closed, opened again and printed.
class TestValuationJourney : public QObject
{
    Q_OBJECT

    ReportJourney s{this, QStringLiteral("valuation-")};
    // Stays 0 until letterTyped has saved the letter; reopened then compares against it.
    qint32 m_id = 0;

    // Looked up on each call rather than kept, since reopening gives a new window. Callers check
    // the result for null.
    ValuationMotor* letter() const { return s.child<ValuationMotor>(); }

    static QMap<QString, QString> shownValues(ValuationMotor* w)
    {
        // Keyed by field name, so two snapshots can be compared field by field; each name must be
        // distinct or a later insert would replace an earlier value.
        QMap<QString, QString> values;
        ReportJourney::addHeading(values, *w->heading());
        clickTab(w->ValTab1(), LetterTab);
        for (auto [name, box] : {std::pair{"to", w->toname()}, std::pair{"to address", w->toadd()},
                                 std::pair{"from", w->fromnm()}, std::pair{"from address", w->fromadd()},
                                 std::pair{"total", w->NetAmount()}})
            values.insert(QLatin1String(name), box->text());
        values.insert(QStringLiteral("subject"), w->subjectbox()->toPlainText());
        values.insert(QStringLiteral("opening"), w->Description()->toPlainText());
        values.insert(QStringLiteral("closing"), w->Remark()->toPlainText());
        ReportJourney::addGrid(values, QStringLiteral("letter"), *w->valuationgrid(),
                              ValuationMotor::Value2Col);
        return values;
    }

    // The groups made in Group Master, opened by F2 in the new row's "Under Group" editor.
    void makeGroups(VeskGrid& f)
    {
        // Set up before F2 is pressed, because that key brings up the dialog this handler works in
        // and closes.
        s.whenShown<GroupMaster>([this](GroupMaster& groups) {
            for (const char* name : {"Particulars of the vehicle", "Condition of the vehicle"}) {
                click(groups.CmdNew());
                typeInto(groups.TxtGroupnm(), QLatin1String(name));
                click(groups.CmdSave());
            }
            s.grabDialog(groups, QStringLiteral("10-groups"));
            click(groups.CmdExit());
        });
        // F2 has to reach the cell's editor, so the row added by the caller must already be in
        // edit mode.
        QTRY_VERIFY(f.isEditing());
        press(Qt::Key_F2);
        QTRY_VERIFY(s.seen());
        // The inner query sorts by GroupID, so the names are joined in the order they were
        // created.
        s.expect(QStringLiteral("stored groups"),
                 scalar(QStringLiteral("SELECT group_concat(Groupnm, ', ') FROM (SELECT Groupnm FROM "
                                       "GroupMaster ORDER BY GroupID)")),
                 QStringLiteral("Particulars of the vehicle, Condition of the vehicle"));
    }

private Q_SLOTS:
    void initTestCase() { s.start(); }
    void cleanupTestCase() { s.finish(); }

    void templateTyped()
    {
        s.clickRibbon(Cmd::NewMotorValuation);
        ValuationMotor* w = letter();
        QVERIFY(w);
        s.maximizeChild();
        clickTab(w->ValTab1(), FormatTab);
        ValuationFormatPage& page = *w->formatPage();
        VeskGrid& f = *page.changeformatgrid();
        click(page.CmdAdrow());
        makeGroups(f);
        // The first row's editor closed for Group Master: opened again with Enter. A row
        // added after it opens its editor on the group copied from the row above.
        clickCell(f, f.rows() - 1, ValuationFormatPage::GroupCol);
        press(Qt::Key_Return);
        // Each pass starts with the last row's group editor already open: by Enter for the first
        // item, by adding a row for the later ones.
        for (const Item& item : items) {
            const int row = f.rows() - 1;
            QTRY_VERIFY(f.isEditing());
            // One letter picks the group: "P" for the particulars, "C" for the condition. On the
            // third row the "C" has to replace the "Particulars of the vehicle" copied from above.
            type(QString::fromLatin1(item.group).left(1));
            press(Qt::Key_Return);
            QTRY_VERIFY(!f.isEditing());
            s.expect(QStringLiteral("row %1 group").arg(row),
                     f.displayText(row, ValuationFormatPage::GroupCol), QLatin1String(item.group));
            clickCell(f, row, ValuationFormatPage::HeadingCol);
            type(QLatin1String(item.heading));
            press(Qt::Key_Return);
            QTRY_VERIFY(!f.isEditing());
            // Compares addresses, which works because item is a reference into the array. No row
            // is added after the last item, so no blank fifth row reaches the template.
            if (&item != &items[std::size(items) - 1])
                click(page.CmdAdrow());
        }
        // Each entry reads group number, serial number, heading. The serial restarts in each
        // group: "Make and model" is 1 2, and "Body" after it is 2 1.
        s.expect(QStringLiteral("stored template"),
                 scalar(QStringLiteral(
                     "SELECT group_concat(GrouPiD || ' ' || Srno || ' ' || Leftheading, ', ') FROM "
                     "(SELECT * FROM ValuationFormat ORDER BY IdHed)")),
                 QStringLiteral("1 1 Registration No., 1 2 Make and model, 2 1 Body, 2 2 Tyres"));
        s.grab(QStringLiteral("20-template"));
        s.stageDone();
    }

    void letterTyped()
    {
        ValuationMotor* w = letter();
        QVERIFY(w);
        clickTab(w->ValTab1(), LetterTab);
        // The digits are typed day first: 05032025 is 5 March 2025.
        s.typeReportDate(*w->heading(), QStringLiteral("05032025"), QDate(2025, 3, 5));
        VeskGrid& g = *w->valuationgrid();
        // Each value ended with Enter: the first value goes on to the second, the second to
        // the next item's first, over a group's heading.
        clickCell(g, rowOfHeading(g, ValuationMotor::HeadingCol, QLatin1String(items[0].heading)),
                  ValuationMotor::Value1Col);
        for (const Item& item : items) {
            const int row = rowOfHeading(g, ValuationMotor::HeadingCol, QLatin1String(item.heading));
            // Also stops on the -1 that rowOfHeading gives for a missing heading.
            QVERIFY2(row > 0, item.heading);
            for (auto [col, text] : {std::pair{ValuationMotor::Value1Col, item.value1},
                                     std::pair{ValuationMotor::Value2Col, item.value2}}) {
                // Only the first cell was clicked, so this checks where the previous Enter led.
                // After "Checked" it must be the first value of "Body", past the second group's
                // heading row.
                s.landOn(g, row, col, QStringLiteral("Enter before %1").arg(QLatin1String(text)));
                type(QLatin1String(text));
                press(Qt::Key_Return);
                QTRY_VERIFY(!g.isEditing());
                s.expect(QStringLiteral("%1 value in column %2").arg(QLatin1String(item.heading)).arg(col),
                         g.textMatrix(row, col), QLatin1String(text));
            }
        }
        typeInto(w->toname(), QStringLiteral("The Branch Manager"));
        typeInto(w->toadd(), QStringLiteral("National Insurance Co. Ltd., Surat"));
        typeInto(w->fromnm(), QStringLiteral("A. R. Mehta"));
        typeInto(w->fromadd(), QStringLiteral("12 Ring Road, Surat"));
        typeInto(w->subjectbox(), QStringLiteral("Valuation of vehicle GJ-05-AB-4455"));
        typeInto(w->Description(), QStringLiteral("As instructed we inspected the vehicle."));
        typeInto(w->Remark(), QStringLiteral("Issued without prejudice."));
        typeInto(w->NetAmount(), QStringLiteral("875000"));
        // Moves the focus out of the total box before the picture is taken and the letter saved.
        press(Qt::Key_Tab);
        s.grab(QStringLiteral("30-letter"));
        press(Qt::Key_S, Qt::ControlModifier);
        // The ID is read only once the letter no longer counts as new, that is, after the save has
        // gone through.
        QTRY_VERIFY(!w->isNewLetter());
        m_id = w->m_ValuationID;
        // One stored row per entry in items, hence 4.
        s.expectStored(QStringLiteral("stored items"),
                       QStringLiteral("SELECT COUNT(*) FROM ValuationTransaction WHERE ValuationID = ?"),
                       m_id, QStringLiteral("4"));
        s.stageDone();
    }

    void reopened()
    {
        ValuationMotor* w = letter();
        QVERIFY(w);
        // Taken before reopening, as w belongs to the earlier window and is not used afterwards.
        const QMap<QString, QString> before = shownValues(w);
        ValuationMotor* again = s.reopen<ValuationMotor>(5);
        QVERIFY(again);
        // Makes sure the same letter came back before its fields are compared.
        QCOMPARE(again->m_ValuationID, m_id);
        s.compareShown(before, shownValues(again));
        s.grab(QStringLiteral("40-reopened"));
        s.stageDone();
    }

    void printed()
    {
        ValuationMotor* w = letter();
        QVERIFY(w);
        const QString text = s.printToPdf(QStringLiteral("valuation"));
        // Samples the letter's boxes, a group heading and values from both columns, including the
        // last item's, so a dropped column or cut-off grid would show.
        s.expectHolds(text,
                      {QStringLiteral("The Branch Manager"), QStringLiteral("Particulars of the vehicle"),
                       QStringLiteral("GJ-05-AB-4455"), QStringLiteral("Mahindra Scorpio N"),
                       QStringLiteral("Paint faded"), QStringLiteral("Two replaced"),
                       QStringLiteral("As per RC"), QStringLiteral("875000")});
        s.stageDone();
    }
};

// Supplies main(). The .moc include below is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(TestValuationJourney)
#include "tst_valuationjourney.moc"
