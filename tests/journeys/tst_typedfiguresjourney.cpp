#include "JourneyMasters.h"
#include "ReceiptFixture.h"
#include "ReportJourney.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "letterpad/Letterpad.h"
#include "masters/Assessmentlabour.h"
#include "particulars/ParticularsDateEditor.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "platform/core/NumberText.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "valuation/ValuMachin.h"
#include "valuation/ValuationMotor.h"

#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QSet>
#include <QTabWidget>

#include <algorithm>

using namespace vesk;
using namespace vesk::test;

namespace {

// What a hurried typist types into a figure: a part's name, a reference one row too low, a
// number with letters after it, decimal commas, grouped digits; a day that does not exist
// where a date belongs.
const QStringList NumberTexts{QStringLiteral("Tail Lamp 2x LH 185/65"),
                              QStringLiteral("MOT/2026/VDR/00871"),
                              QStringLiteral("12abc"),
                              QStringLiteral("1250,50"),
                              QStringLiteral("2,5"),
                              QStringLiteral("1,25,000")};
const QString Grouped = QStringLiteral("1,25,000");
const QString MissingDay = QStringLiteral("31/02/2026");

// A box or cell of a window that holds a number or a date.
struct Entry
{
    enum Kind { NumberBox, DateBox, NumberCell, DateCell } kind;
    QPointer<QWidget> widget; // the box, or the grid
    int row = -1;
    int col = -1;
    QString field; // the name a refusal gives it; empty where the window names none
    QString where;
};

// A figure a person can reach: every widget above it shown, or the page of a tab that is shown
// and can be chosen.
bool reachable(const QWidget* w, const QWidget& window)
{
    for (const QWidget* child = w; child && child != &window; child = child->parentWidget()) {
        const QWidget* stack = child->parentWidget();
        if (auto* tabWidget = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            if (const int index = tabWidget->indexOf(const_cast<QWidget*>(child)); index >= 0) {
                if (!tabWidget->isTabVisible(index) || !tabWidget->isTabEnabled(index))
                    return false;
                continue;
            }
        if (child->isHidden())
            return false;
    }
    return true;
}

QString nameOf(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

// Every box and cell of the window that holds a number or a date and that a person can reach,
// found from its widgets: the boxes with a number check, the date boxes, the particulars rows
// of number and date kind, and each column of the other grids whose check refuses a text that
// is no number, or that holds dates.
QList<Entry> entriesOf(QWidget& window)
{
    QList<Entry> found;
    for (QObject* check : window.findChildren<QObject*>(QStringLiteral("NumberBox")))
        if (auto* box = qobject_cast<QLineEdit*>(check->parent());
            box && !box->isReadOnly() && !box->isHidden())
            found << Entry{Entry::NumberBox, box, -1, -1, {}, nameOf(box)};
    for (DatePicker* box : window.findChildren<DatePicker*>())
        if (!box->isReadOnly() && !box->isHidden() && box->isEnabled())
            found << Entry{Entry::DateBox, box, -1, -1, box->fieldName(), nameOf(box)};
    QSet<const VeskGrid*> particulars;
    for (ParticularsGrid* fg : window.findChildren<ParticularsGrid*>()) {
        VeskGrid* g = fg->grid();
        particulars.insert(g);
        for (int r = g->fixedRows(); r < g->rows(); ++r) {
            const ParticularsRow* row = fg->rowAt(r);
            if (!row || row->readOnly() || g->rowHidden(r) || !(row->is("Int") || row->is("Dtp")))
                continue;
            found << Entry{row->is("Int") ? Entry::NumberCell : Entry::DateCell,
                           g,
                           r,
                           ParticularsCol::Value,
                           row->caption(),
                           nameOf(g) + QLatin1Char(' ') + row->fieldName()};
        }
    }
    for (VeskGrid* g : window.findChildren<VeskGrid*>()) {
        if (particulars.contains(g) || !g->editable() || g->isHidden())
            continue;
        int row = g->fixedRows();
        while (row < g->rows() && g->isHeadingRow(row))
            ++row;
        if (row >= g->rows())
            continue;
        for (int c = g->fixedCols(); c < g->cols(); ++c) {
            if (g->colHidden(c))
                continue;
            const bool number = g->textCheck() && g->textCheck()(row, c, QStringLiteral("12abc")).refused;
            if (!number && g->colDataType(c) != GridDataType::Date)
                continue;
            // The field is the column's or, in a grid of one value a row, the row's: named by the
            // window, not known here.
            found << Entry{number ? Entry::NumberCell : Entry::DateCell,   g, row, c, {},
                           nameOf(g) + QStringLiteral(" column %1").arg(c)};
        }
    }
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&](const Entry& e) { return !reachable(e.widget, window); }),
                found.end());
    return found;
}

} // namespace

// Every box and cell that holds a number or a date, in every window, found from the window's
// widgets and typed key by key with a hurried typist's texts, then Enter: each text is one
// number, taken as it, or refused with one message naming the field, the value kept and the
// typed text back in its editor, selected. Never are the digits of a text strung together.
class TestTypedFiguresJourney : public QObject
{
    Q_OBJECT

    ReportJourney s{this, QStringLiteral("typedfigures-")};
    int m_found = 0;
    QStringList m_takeNoTyping;
    QSet<QString> m_unnamedDates;  // date boxes whose refusal names no field
    QSet<QString> m_otherMessages; // said by a window after an edit, besides a refusal

    QWidget* child() const { return s.f.m_main->activeChild(); }

    // The figure made current, as a person clicks into it.
    void enter(const Entry& e)
    {
        showTabsOf(e.widget);
        if (e.kind == Entry::NumberCell || e.kind == Entry::DateCell) {
            auto* g = static_cast<VeskGrid*>(e.widget.data());
            g->showCell(e.row, e.col);
            g->setCurrentCell(e.row, e.col);
            g->view()->setFocus();
        } else {
            click(e.widget);
            QTest::keyClick(e.widget, Qt::Key_A, Qt::ControlModifier);
        }
        QCoreApplication::processEvents();
    }

    // The same text, or the same figure where an empty cell and 0 are one.
    static bool sameFigure(const QString& a, const QString& b)
    {
        const auto figure = [](const QString& t) { return t.trimmed().isEmpty() || isNumberText(t); };
        return a == b || (figure(a) && figure(b) && leadingNumber(a) == leadingNumber(b));
    }

    QString shownValue(const Entry& e) const
    {
        if (e.kind == Entry::NumberCell || e.kind == Entry::DateCell)
            return static_cast<VeskGrid*>(e.widget.data())->textMatrix(e.row, e.col);
        if (e.kind == Entry::DateBox)
            return static_cast<DatePicker*>(e.widget.data())->date().toString(Qt::ISODate);
        return static_cast<QLineEdit*>(e.widget.data())->text();
    }

    // The typed text, refused, put away: Escape in a cell's editor, the value before in a box.
    void putAway(const Entry& e, const QString& before)
    {
        if (e.kind == Entry::NumberBox)
            static_cast<QLineEdit*>(e.widget.data())->setText(before);
        else if (e.kind == Entry::DateBox)
            static_cast<DatePicker*>(e.widget.data())->setDate(QDate::fromString(before, Qt::ISODate));
        else if (qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            press(Qt::Key_Escape);
        QCoreApplication::processEvents();
        s.f.m_script->clear();
    }

    // One text typed key by key and ended with Enter; false when the figure takes no typing.
    bool typeText(const Entry& e, const QString& text)
    {
        const bool number = e.kind == Entry::NumberBox || e.kind == Entry::NumberCell;
        const QString what = QStringLiteral("%1 typed \"%2\"").arg(e.where, text);
        enter(e);
        const QString before = shownValue(e);
        s.f.m_script->clear();
        if (!QApplication::focusWidget()) {
            s.miss(what + QStringLiteral(": nothing has the focus"));
            return false;
        }
        QTest::keyClick(QApplication::focusWidget(), text.at(0).toLatin1());
        if (!qobject_cast<QLineEdit*>(QApplication::focusWidget())) { // the first key began no edit
            putAway(e, before);
            return false;
        }
        // A number the program proposed keeps the key after it; it is typed over as in a box.
        if (auto* opened = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            e.kind == Entry::NumberCell && opened && opened->text() != text.left(1)) {
            s.expect(what + QStringLiteral(", the first key after the proposed number"), opened->text(),
                     before + text.left(1));
            QTest::keyClick(opened, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(opened, text.at(0).toLatin1());
        }
        for (const QChar c : text.mid(1))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        const QPointer<QWidget> editor = QApplication::focusWidget();
        auto* line = qobject_cast<QLineEdit*>(editor.data());
        // A box takes no more than its field holds, and shows that it is full.
        const QString kept = line && line->maxLength() < text.size() ? text.left(line->maxLength()) : text;
        s.expect(what + QStringLiteral(", the editor before Enter"), line ? line->text() : QString(), kept);
        QTest::keyClick(editor, Qt::Key_Return);
        // A grid's own editor goes once its edit has closed; the refusal is said after that.
        if (e.kind == Entry::NumberCell && !qobject_cast<ParticularsDateEditor*>(editor.data()))
            (void)QTest::qWaitFor([&] { return !editor; }, 3000);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QStringList said;
        for (const ShownMessage& m : s.f.m_script->shown()) {
            said << m.text;
            // A message of its own the window may say; an error it may not.
            s.expectTrue(what + QStringLiteral(", raises no error: ") + m.text,
                         m.title != QLatin1String("VESK ERROR"));
        }
        const auto isRefusal = [](const QString& m) {
            return m.contains(QLatin1String(" cannot hold ")) || m.contains(QLatin1String(" is not a date"));
        };
        // What else the window says after an edit is its own, noted here, not a refusal.
        for (const QString& m : said)
            if (!isRefusal(m))
                m_otherMessages.insert(e.where + QStringLiteral(": ") + m);
        said.erase(std::remove_if(said.begin(), said.end(), [&](const QString& m) { return !isRefusal(m); }),
                   said.end());
        const bool refused = !said.isEmpty();
        const QString value = shownValue(e);
        if (number && text == Grouped && !refused) {
            // Taken: the one number, or the window's own figure where it works the field out.
            if (!sameFigure(value, before))
                s.expect(what + QStringLiteral(", the figure taken"),
                         isNumberText(value) ? QString::number(leadingNumber(value)) : value,
                         QStringLiteral("125000"));
            putAway(e, before);
            return true;
        }
        s.expect(what + QStringLiteral(", the messages"), QString::number(said.size()), QStringLiteral("1"));
        const QString message = said.value(0);
        const bool namesField =
            e.field.isEmpty()
                ? message.startsWith(u'"') && message.contains(QLatin1String("\" cannot hold \""))
                : message.startsWith(QStringLiteral("\"%1\" cannot hold ").arg(e.field));
        s.expectTrue(what + QStringLiteral(", the refusal \"") + message +
                         QStringLiteral("\" names the field and the text"),
                     refused && message.contains(kept) && (namesField || e.kind == Entry::DateBox));
        if (e.kind == Entry::DateBox && !namesField)
            m_unnamedDates.insert(e.where);
        if (text == MissingDay)
            s.expectTrue(what + QStringLiteral(", the refusal names the missing day: ") + message,
                         message.contains(QLatin1String("31/02/2026 does not exist")));
        if (e.kind != Entry::NumberBox &&
            !sameFigure(value, before)) // a number box shows the typed text again
            s.expect(what + QStringLiteral(", the value kept"), value, before);
        auto* back = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        s.expect(what + QStringLiteral(", the typed text back, selected"),
                 back ? back->text() + QStringLiteral(" / ") + back->selectedText()
                      : QStringLiteral("(no editor)"),
                 kept + QStringLiteral(" / ") + kept);
        putAway(e, before);
        if (!sameFigure(shownValue(e), before))
            s.expect(what + QStringLiteral(", the value after Escape"), shownValue(e), before);
        return true;
    }

    void typeEverywhere(QWidget& window, const QString& name)
    {
        const QList<Entry> entries = entriesOf(window);
        int typed = 0;
        for (const Entry& e : entries) {
            if (!e.widget)
                continue;
            const bool date = e.kind == Entry::DateBox || e.kind == Entry::DateCell;
            bool takesTyping = true;
            for (const QString& text : date ? NumberTexts + QStringList{MissingDay} : NumberTexts) {
                takesTyping = typeText(e, text);
                if (!takesTyping || QTest::currentTestFailed())
                    break;
            }
            if (takesTyping)
                ++typed;
            else
                m_takeNoTyping << name + QStringLiteral(": ") + e.where;
            if (QTest::currentTestFailed())
                return;
        }
        m_found += typed;
        qInfo("%s: %d figures typed into", qPrintable(name), typed);
        s.expectTrue(name + QStringLiteral(" has figures to type into"), typed > 0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        s.start([] {
            addJourneyMasters();
            addPartLabour(QStringLiteral("Front bumper"), QStringLiteral("P"));
            for (const char* kind : {"MIS", "ENG", "FIR"})
                addKindHeading(QLatin1String(kind), 1, QStringLiteral("Occurrence"));
            ReceiptFolder::addOffice();
            ReceiptFolder::addReport(901, QStringLiteral("FIN/901"), QStringLiteral("Patel Motors"), 1180,
                                     180, {1180});
        });
    }
    void cleanupTestCase()
    {
        qInfo("%d figures in all; taking no typing: %s", m_found,
              qPrintable(m_takeNoTyping.join(QStringLiteral("; "))));
        qInfo("other messages after an edit: %s",
              qPrintable(
                  QStringList(m_otherMessages.cbegin(), m_otherMessages.cend()).join(QStringLiteral("; "))));
        qInfo("date boxes without a caption to name: %s",
              qPrintable(
                  QStringList(m_unnamedDates.cbegin(), m_unnamedDates.cend()).join(QStringLiteral("; "))));
        s.finish();
    }
    void cleanup() { s.closeChildren(); }

    void everyFigureOfAChildWindow_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("motor final") << Cmd::NewFinal;
        QTest::newRow("motor spot") << Cmd::NewSpot;
        QTest::newRow("re-inspection") << Cmd::NewReinspection;
        QTest::newRow("theft opinion") << Cmd::NewTheftOpinion;
        QTest::newRow("investigation") << Cmd::NewInvestigation;
        QTest::newRow("miscellaneous") << Cmd::NewMiscellaneous;
        QTest::newRow("engineering") << Cmd::NewEngineering;
        QTest::newRow("fire") << Cmd::NewFire;
        QTest::newRow("motor valuation") << Cmd::NewMotorValuation;
        QTest::newRow("machinery valuation") << Cmd::MachinaryValuation;
        QTest::newRow("letter pad") << Cmd::LetterPad;
        QTest::newRow("receipt") << Cmd::ReceiptForm;
        QTest::newRow("report submission") << Cmd::ReportSubmission;
    }
    void everyFigureOfAChildWindow()
    {
        QFETCH(int, command);
        s.clickRibbon(command);
        QWidget* w = child();
        QVERIFY(w);
        s.maximizeChild();
        storeWithJourneyInsurer(s, *w);
        typeEverywhere(*w, QString::fromLatin1(QTest::currentDataTag()));
        s.stageDone();
    }

    void everyFigureOfADialog_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("survey registers") << Cmd::SurveyRegisters;
        QTest::newRow("register print") << Cmd::RegisterPrint;
        QTest::newRow("reminder") << Cmd::Reminder;
        QTest::newRow("part labour") << Cmd::PartLabourShedule;
    }
    void everyFigureOfADialog()
    {
        QFETCH(int, command);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        s.whenShown<QDialog>([&](QDialog& d) {
            // The schedule of rates takes typing once a part and a make are chosen.
            if (auto* labour = qobject_cast<Assessmentlabour*>(&d)) {
                labour->fg1()->setEditText(QStringLiteral("Front bumper"));
                labour->fg2()->setEditText(QStringLiteral("Mahindra"));
            }
            typeEverywhere(d, name);
            d.reject();
        });
        s.f.m_main->dispatcher().execute(command);
        QVERIFY(s.waitSeen());
        s.stageDone();
    }
};

QTEST_MAIN(TestTypedFiguresJourney)
#include "tst_typedfiguresjourney.moc"
