#pragma once

#include "JourneyChecks.h"
#include "JourneySteps.h"
#include "MainMenuFixture.h"
#include "UserInput.h"
#include "ModalSteps.h"
#include "app/CommandIds.h"

#include <QAbstractItemView>
#include <QMap>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

class QTabWidget;

namespace vesk {
class FeeBillPage;
class ReportHeadingLine;
class ParticularsGrid;
class VeskGrid;
} // namespace vesk

namespace vesk::test {

struct JourneyConfirm;

QString scalar(const QString& sql, const QVariantList& params = {});

// One journey through the main window: the fixture, the checks that let a stage go on and
// the steps every report kind shares. A stage lists every value not as it should be.
class ReportJourney
{
public:
    explicit ReportJourney(QObject* owner, QString prefix);
    ~ReportJourney();

    // The main window over a fresh database, the masters' rows written by seed first.
    void start(const std::function<void()>& seed = {});
    void finish();

    MainMenuFixture f;

    // ---- checks ----------------------------------------------------------------------------
    void expect(const QString& what, const QString& actual, const QString& expected);
    void expectTrue(const QString& what, bool ok);
    void miss(const QString& what) { m_checks.miss(what); }
    // The first value the query reads for the key, as its text.
    void expectStored(const QString& what, const QString& sql, const QVariant& key, const QString& expected);
    // Every text wanted among the text read back from a PDF.
    void expectHolds(const QString& text, const QStringList& wanted);
    // Fails the test function with the misses listed, and logs the messages shown.
    void stageDone();

    template <class T> void whenShown(std::function<void(T&)> steps)
    {
        whenModalShown<T>(m_owner, m_seen, steps);
    }
    bool seen() const { return m_seen; }
    bool waitSeen(int ms = 10000);

    void grab(const QString& name);
    void grabDialog(QWidget& dialog, const QString& name);

    // ---- the main window -----------------------------------------------------------------
    // A ribbon button clicked, the tab that holds it shown first.
    void clickRibbon(int id);
    template <class W> W* child() const { return qobject_cast<W*>(f.m_main->activeChild()); }
    void maximizeChild();
    // Every child window closed, and the messages said forgotten: a test's clean-up.
    void closeChildren();
    // Open Report (Ctrl+O): the kind's list, its last report double-clicked.
    void openReport(int kind);
    // The active report closed from the ribbon and opened again through Open Report.
    template <class W> W* reopen(int kind)
    {
        clickRibbon(Cmd::Close);
        if (!QTest::qWaitFor([this] { return !child<W>(); }, 5000))
            miss(QStringLiteral("the report stayed open after Close"));
        openReport(kind);
        maximizeChild();
        return child<W>();
    }
    // Print from the ribbon, Export To PDF in the shared preview; the text of the PDF.
    QString printToPdf(const QString& name);

    // The report's date typed into its date box, with or without its slashes, then Tab.
    void typeReportDate(ReportHeadingLine& heading, const QString& keys, const QDate& expected);
    // The heading line's number, text and date as shown.
    static void addHeading(QMap<QString, QString>& values, const ReportHeadingLine& heading);

    // ---- the particulars grid -------------------------------------------------------------
    // The value cell of the field reached with the arrow keys from where the grid is.
    void goTo(ParticularsGrid& fg, const QString& field);
    // Typed on the field's cell and ended with Enter.
    void enterText(ParticularsGrid& fg, const QString& field, const QString& text);
    // A date typed into its date editor, opened with Enter, with or without its slashes; typed
    // again in the other form when the editor did not take it as typed.
    void enterDate(ParticularsGrid& fg, const QString& field, const QString& typed);
    // The entry of a drop-down row picked by typing its first letters.
    void pickEntry(ParticularsGrid& fg, const QString& field, const QString& start, const QString& expected);
    // A number the field's column cannot hold typed and ended with Enter: refused with one
    // message, the value before it kept and the typed text back in the editor; Escape then.
    void enterRefused(ParticularsGrid& fg, const QString& field, const QString& typed);
    // Typed on a "Memo" row, which opens its editor; a click on the row's caption leaves it.
    void enterMemo(ParticularsGrid& fg, const QString& field, const QString& text);
    // A field typed as its row's kind asks: a date, a memo, a drop-down picked by its first
    // letters (shown: the entry expected), else text. An empty shown is the typed text.
    struct Typed
    {
        QString field;
        QString typed;
        QString shown = {};
    };
    void enterField(ParticularsGrid& fg, const Typed& value);
    void enterFields(ParticularsGrid& fg, const QList<Typed>& values);
    // F2 in the field's editor: the master opens and the steps pick in it; Enter then takes
    // the entry handed back.
    template <class T>
    void pickWithF2(ParticularsGrid& fg, const QString& field, std::function<void(T&)> steps)
    {
        openEditor(fg, field);
        whenShown<T>(steps);
        press(Qt::Key_F2);
        QTRY_VERIFY(m_seen);
        closeEditor(fg);
    }
    // Every field's value and key as shown.
    static void addParticulars(QMap<QString, QString>& values, const ParticularsGrid& fg);

    // ---- the fee bill ----------------------------------------------------------------------
    // The fee (none: the one shown is kept), one travel line with its date typed (Enter
    // through its cells), the photos' count; the fee bill's shown values.
    void typeFeeBill(FeeBillPage& bill, const QString& fee) { test::typeFeeBill(m_checks, bill, fee); }
    static void addFeeBill(QMap<QString, QString>& values, const FeeBillPage& bill);

    // Where a grid's cursor should be after a key; found elsewhere, it is noted and the
    // cell meant is clicked, as a user would.
    void landOn(VeskGrid& g, int row, int col, const QString& after) { test::landOn(m_checks, g, row, col, after); }

    // ---- shown values -----------------------------------------------------------------------
    static void addGrid(QMap<QString, QString>& values, const QString& name, const VeskGrid& grid,
                        int lastCol = -1);
    // The values before closing and after opening again, compared as figures (an empty cell
    // and 0 the same).
    void compareShown(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
    {
        m_checks.expectSame(before, after);
    }

private:
    void openEditor(ParticularsGrid& fg, const QString& field);
    void closeEditor(ParticularsGrid& fg);

    QObject* m_owner;
    QString m_prefix;
    std::unique_ptr<JourneyConfirm> m_confirm;
    bool m_seen = false;
    JourneyChecks m_checks;
};

} // namespace vesk::test
