/*
 * Values three machines in a letter, in slots that depend on their order: typed and saved, closed
 * and opened again, printed. The first slot leaves the letter's number in m_id and the texts of
 * its boxes in m_shown, and the second holds both against the window it gets back. The third
 * prints that window. The typing is fed from the table of lines, but the expected total, stored
 * text and words are written out by hand, so a change to a line has to be carried over to them.
 */
#include "JourneyChecks.h"
#include "JourneySteps.h"
#include "MainMenuFixture.h"
#include "UserInput.h"
#include "ValuationFixture.h"
#include "app/CommandIds.h"
#include "claimreport/ReportHeadingLine.h"
#include "platform/db/Connection.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "valuation/ValuMachin.h"

#include <QComboBox>
#include <QLineEdit>

using namespace vesk;
using namespace vesk::test;

namespace {

// Plain C strings that are typed and compared through QLatin1String, so the texts have to stay
// within Latin-1.
struct Line
{
    const char* particular;
    const char* qty;
    const char* amount;
};

// The amounts add up to 650000 + 180000 + 240000 = 1070000, which the window has to show as
// 1070000.00.
const Line lines[] = {
    {"CNC lathe LT-20", "1 No.", "650000"},
    {"Radial drill RD-40", "1 No.", "180000"},
    {"Transformer 500 kVA", "1 No.", "240000"},
};

} // namespace

// A machinery valuation letter by key and mouse through the main window: its names typed,
// the machines' lines typed with their amounts, saved with Ctrl+S, closed, opened again from
// Open Report, printed and read back: its items stand under no group heading.
class TestMachineryJourney : public QObject
{
    Q_OBJECT

    MainMenuFixture f;
    JourneyChecks m_checks;
    // Kept between two slots because the window it was read from is closed in the second.
    QMap<QString, QString> m_shown;
    qint32 m_id = 0;

    ValuMachin* letter() const { return qobject_cast<ValuMachin*>(f.m_main->activeChild()); }

    // Reads the boxes and the filled grid lines into one map, so that a letter can be compared
    // with itself after the reopening. No tab is clicked, as the texts can be read from boxes that
    // are not in front.
    static QMap<QString, QString> shown(const ValuMachin& w)
    {
        QMap<QString, QString> values{{QStringLiteral("number"), w.heading()->reporttext()->text()},
                                      {QStringLiteral("date"), w.heading()->ReportDate()->text()},
                                      {QStringLiteral("to"), w.Fors()->currentText()},
                                      {QStringLiteral("valuer"), w.ValutaerName()->text()},
                                      {QStringLiteral("valuer address"), w.ValutaerAdd1()->text()},
                                      {QStringLiteral("for"), w.Froms()->text()},
                                      {QStringLiteral("for address"), w.FromsAddress()->text()},
                                      {QStringLiteral("instruction"), w.Instruction()->toPlainText()},
                                      {QStringLiteral("remark"), w.Remark()->toPlainText()},
                                      {QStringLiteral("total"), w.NeetAmount()->text()}};
        const VeskGrid& g = *w.fg();
        // Row 0 holds the headers. A row without a particular, such as the empty one waiting below
        // the last line, is left out.
        for (int r = 1; r < g.rows(); ++r) {
            if (g.textMatrix(r, ValuMachin::ParticularCol).isEmpty())
                continue;
            QStringList cells;
            // Starting at the serial number passes over the Trnid column before it, and the
            // RtfDesc column is left out as well.
            for (int c = ValuMachin::SrnoCol; c < g.cols(); ++c)
                if (c != ValuMachin::RtfCol)
                    cells << g.displayText(r, c);
            // The key holds the row, so a line that comes back in another place counts as a
            // difference even when its texts are the same.
            values.insert(QStringLiteral("line %1").arg(r), cells.join(u'|'));
        }
        return values;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The letter uses neither group. They are there so that printed() can tell that their
        // names stay out of the PDF even when the folder has groups.
        startOnMainWindow(f, [] {
            ValuationFolder::addGroup(QStringLiteral("Plant and machinery"));
            ValuationFolder::addGroup(QStringLiteral("Electrical installation"));
        });
    }

    void cleanupTestCase() { f.tearDown(); }

    void letterTyped()
    {
        clickRibbon(0, Cmd::MachinaryValuation);
        ValuMachin* w = letter();
        QVERIFY(w);
        typeInto(w->heading()->ReportDate(), QStringLiteral("05032026"));
        press(Qt::Key_Tab);
        m_checks.expect(QStringLiteral("date typed without slashes"), w->heading()->ReportDate()->text(),
                        QStringLiteral("05/03/2026"));
        typeInto(w->Fors()->lineEdit(), QStringLiteral("The Divisional Manager"));
        typeInto(w->ValutaerName(), QStringLiteral("New India Assurance, DO 3"));
        typeInto(w->ValutaerAdd1(), QStringLiteral("Ashram Road, Ahmedabad"));
        typeInto(w->Froms(), QStringLiteral("Patel Engineering Works"));
        typeInto(w->FromsAddress(), QStringLiteral("GIDC Vatva"));
        typeInto(w->Instruction(), QStringLiteral("As instructed we valued the machinery of the works."));

        VeskGrid& g = *w->fg();
        // Counts grid rows and not lines: row 1 takes the first entry of the table, because row 0
        // is the header.
        int row = 1;
        for (const Line& line : lines) {
            // Particular, Enter, Qty, Enter, Amount, Enter: each Enter moves on to the next cell.
            clickCell(g, row, ValuMachin::ParticularCol);
            for (const auto& [col, text] : {std::pair{int(ValuMachin::ParticularCol), line.particular},
                                            std::pair{int(ValuMachin::QtyCol), line.qty},
                                            std::pair{int(ValuMachin::AmountCol), line.amount}}) {
                // Right after the click this holds for the first cell; for the other two it tests
                // where Enter went. A wrong move is recorded and then put right with a click, so
                // the remaining texts still reach their own cells.
                if (g.row() != row || g.col() != col) {
                    m_checks.miss(QStringLiteral("line %1: Enter left the cursor on row %2 column %3, not column %4")
                                      .arg(row)
                                      .arg(g.row())
                                      .arg(g.col())
                                      .arg(col));
                    clickCell(g, row, col);
                }
                type(QLatin1String(text));
                press(Qt::Key_Return);
                // The grid is read only after the editor has closed, since until then the typed
                // text may be in the editor alone.
                QTRY_VERIFY(!g.isEditing());
                m_checks.expect(QStringLiteral("line %1 column %2").arg(row).arg(col), g.textMatrix(row, col),
                                QLatin1String(text));
            }
            // The header, the lines typed so far and one empty line make row + 2: 3 rows after the
            // first line, 5 after the third.
            m_checks.expect(QStringLiteral("line %1: a line waits after it").arg(row), QString::number(g.rows()),
                            QString::number(row + 2));
            ++row;
        }
        // The lines have the letter's own columns, none for a group.
        QStringList headers;
        // Takes in the columns that shown() passes over too, so that one added, removed or moved
        // changes the joined text.
        for (int c = 0; c < g.cols(); ++c)
            headers << g.textMatrix(0, c);
        m_checks.expect(QStringLiteral("line columns"), headers.join(u'|'),
                        QStringLiteral("Trnid|Sr No|Particular|Qty|Amount|RtfDesc"));
        // The remark is on the second tab, which has to be in front before the box can take keys.
        clickTab(w->tabs(), 1);
        typeInto(w->Remark(), QStringLiteral("The values are of the date of the survey."));
        clickTab(w->tabs(), 0);

        press(Qt::Key_S, Qt::ControlModifier);
        // open_id is read only once the letter is stored, as the query below and the next slot
        // look the letter up by it.
        QTRY_VERIFY(w->isStored());
        m_id = w->open_id;
        m_checks.expect(QStringLiteral("total"), w->NeetAmount()->text(), QStringLiteral("1070000.00"));
        // The inner query sorts by trid, so that the lines are joined in that order. A line whose
        // description or amount is NULL would be missing from the result, because || with NULL
        // gives NULL and group_concat skips it. The amounts are expected without the two decimals
        // of the total.
        m_checks.expect(QStringLiteral("stored lines"),
                        DbCon()
                            .scalar(QStringLiteral("SELECT group_concat(Description || ':' || Amount, '|')"
                                                   " FROM (SELECT * FROM ValuationMachinTran WHERE ValuationID = ?"
                                                   " ORDER BY trid)"),
                                    {m_id})
                            .toString(),
                        QStringLiteral("CNC lathe LT-20:650000|Radial drill RD-40:180000|Transformer 500 kVA:240000"));
        // Taken after the save, when the total has been worked out, so the reopened letter has to
        // show the same sum.
        m_shown = shown(*w);
        m_checks.stageDone(*f.m_script);
    }

    void reopened()
    {
        QVERIFY(letter());
        clickRibbon(0, Cmd::Close);
        // The old letter has to be gone first, or the checks below could be met by the window that
        // was never closed.
        QTRY_VERIFY(!letter());
        QVERIFY(openFromList(6));
        ValuMachin* w = letter();
        QVERIFY(w);
        // Ends the slot if another letter was opened, before its boxes are compared.
        QCOMPARE(w->open_id, m_id);
        m_checks.expectSame(m_shown, shown(*w));
        m_checks.stageDone(*f.m_script);
    }

    void printed()
    {
        QVERIFY(letter());
        const QString text = printedText([] { clickRibbon(0, Cmd::Print); },
                                         f.m_folder->file(QStringLiteral("machinery.pdf")), m_checks);
        // Each text is looked for anywhere in the PDF, so the layout is not tested here.
        for (const QString& wanted :
             {QStringLiteral("CNC lathe LT-20"), QStringLiteral("Radial drill RD-40"), QStringLiteral("Transformer 500 kVA"),
              QStringLiteral("Patel Engineering Works"), QStringLiteral("05/03/2026")})
            m_checks.expectTrue(QStringLiteral("PDF holds ") + wanted, text.contains(wanted));
        // The items are the letter's, under no heading of a group.
        for (const QString& unwanted :
             {QStringLiteral("Other items"), QStringLiteral("Plant and machinery"), QStringLiteral("Electrical installation")})
            m_checks.expectTrue(QStringLiteral("PDF without ") + unwanted, !text.contains(unwanted));
        // 1070000 is ten times 100000, a lac, and seventy times 1000. Upper or lower case on the
        // print makes no difference.
        m_checks.expectTrue(QStringLiteral("PDF holds the total in words"),
                            text.contains(QStringLiteral("Ten Lac Seventy Thousand"), Qt::CaseInsensitive));
        m_checks.stageDone(*f.m_script);
    }
};

QTEST_MAIN(TestMachineryJourney)
#include "tst_machineryjourney.moc"
