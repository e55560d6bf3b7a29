/*
 * Runs the loss assessment of a miscellaneous report: loss lines in a grid and, below them,
 * deductions on two bases side by side. The texts in cells and boxes are the working data:
 * inputs() reads them, LossAdjustment computes, and the results go out as label texts, from which
 * writeValues() later takes the header's totals. Descriptions pass through one editor laid over
 * the grid, so its text must be taken into the row before lines are stored. Load_Report() only
 * fills the page; its caller runs Calc_AssessmentTotals() afterwards. Row 0 holds the headings, so
 * the first line is row 1 but entry 0 of inputs().lines.
 */
#include "miscreport/LossPage.h"

#include "common/GuardedStep.h"
#include "common/NumberBox.h"
#include "common/RollbackUndo.h"
#include "miscreport/LossLineStore.h"
#include "particulars/ParticularsMemoEditor.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/db/Recordset.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MessageBox.h"
#include "textservices/RtfFieldConvention.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

namespace {

// Set by hand on each line row where it is made, in resetLines(), Load_Report() and addLine(); new
// code that adds rows has to do the same.
constexpr int lossLineHeight = 1000;

// A number box's stored value as the box shows it; empty for none.
QString storedNumber(const Recordset& rs, const QString& field)
{
    // A missing row and a null field both give an empty box, which keeps "no value" apart from a
    // stored zero.
    if (rs.recordCount() == 0 || rs.isNull(field))
        return {};
    return doubleText(rs.value(field).toDouble());
}

} // namespace

// The adjustment is built before the signals are connected: buildAdjustment() fills m_boxes, and
// box("Dep") would be null any earlier.
LossPage::LossPage(const QString& kind, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AssessmentPage"));
    m_assDesc = new RichTextBox(this);
    m_assDesc->setObjectName(QStringLiteral("AssDesc"));
    m_assDesc->setMaximumHeight(90);
    RtfFieldOptions options;
    // Offers the descriptions stored in reports of the same kind; the kind is bound to the ?
    // through zoomParams.
    options.zoomSql = QStringLiteral("SELECT MachEleMast.AssDesc FROM MachEleMast INNER JOIN PolicyMaster ON "
                                     "MachEleMast.Transactionno = PolicyMaster.Transactionno "
                                     "WHERE PolicyMaster.Shiftto = ?");
    options.zoomParams = {kind};
    options.tabMovesOn = true;
    RtfFieldConvention::attach(m_assDesc, options);

    m_grid = new VeskGrid(this);
    m_grid->setObjectName(QStringLiteral("FgAs"));
    m_grid->setCaptionsWhole(true);
    m_grid->setCols(ColCount);
    // Only the heading row for now; the lines come with Prepare_NewReport() or Load_Report().
    m_grid->setRows(1);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(0);
    m_grid->setEditable(true);
    m_grid->setWordWrap(true);
    // Widths and headings are matched to the Col values by position. A new column needs an entry
    // at the same place in both, or it gets width 0 and an empty heading.
    const int widths[ColCount] = {765, 3240, 1290, 1425, 1410, 960, 960, 960};
    const char* const headings[ColCount] = {"Srno",    "Description", "Claimed", "Assessed  0%Dep",
                                            "%0 Dep Amount", "Details2", "ID", "Add Tax"};
    for (int c = 0; c < ColCount; ++c) {
        m_grid->setColWidth(c, widths[c]);
        m_grid->setTextMatrix(0, c, QString::fromLatin1(headings[c]));
    }
    for (int c : {int(Claimed), int(Assessed), int(Depreciable)})
        m_grid->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    // Hidden but in use: Details2 holds the description's rich text and Id the stored line's key,
    // by which a save or a delete finds the line.
    for (int c : {int(Details2), int(Id), int(AddTax)})
        m_grid->setColHidden(c, true);
    m_grid->setStretchCol(Description);
    // Tab goes along the lines from their descriptions, an edit open or not, onto a new line past
    // the last; an empty last line is left for the adjustment.
    m_grid->setTabLines(Description, [this] { addLine(); });
    // The lines' numbers and amounts, named by their columns' headings; an amount must leave
    // the report's totals within what they hold.
    checkNumberCells(
        *m_grid,
        [this](int, int col) -> std::optional<NumberCell> {
            // Indexed by column. The null at Description takes that column out of the number
            // check, and the range test takes out the hidden ones; column 4, for instance, is
            // checked as xdep.
            const char* const fields[] = {"Srno", nullptr, "Claimed", "Assessed", "xdep"};
            if (col < Srno || col > Depreciable || !fields[col])
                return std::nullopt;
            // The heading is read when the check runs, so a message about the depreciable amount
            // names the percentage shown at that moment.
            return NumberCell{QStringLiteral("MMEEBAssessment"), QString::fromLatin1(fields[col]),
                              m_grid->textMatrix(0, col).trimmed()};
        },
        [this](int row, int col, const QVariant& stored) { refuseBeyondTotals(row, col, stored.toDouble()); });
    // One editor serves all rows. It is a child of the grid, placed over a cell by that cell's
    // rectangle, and m_editRow tells whose text it holds.
    m_editor = new ParticularsMemoEditor(m_grid);
    m_editor->setObjectName(QStringLiteral("RichTextBox3"));
    // Its visibility is the sign of an open description edit throughout this class, so it has to
    // start hidden.
    m_editor->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(m_assDesc);
    layout->addWidget(m_grid, 1);
    layout->addWidget(buildAdjustment());

    // Slots whose step can throw run through this, since an exception must not escape into Qt's
    // event loop. The lambdas below copy it, as this local is gone by the time a signal comes.
    const auto guarded = [this](auto step) { runGuarded(QStringLiteral("VESK ERROR"), this, step); };
    connect(m_grid, &VeskGrid::startEdit, this, [this](int row, int col, bool* cancel) { startEdit(row, col, cancel); });
    connect(m_grid, &VeskGrid::keyPressEdit, this, [this](int, int, int* key) { m_lastKey = *key; });
    connect(m_grid, &VeskGrid::afterEdit, this, [this, guarded](int row, int col, GridEditEnd how) {
        guarded([&] { afterEdit(row, col, how == GridEditEnd::Enter); });
    });
    // Gives a line its number when the cursor arrives, for instance the unnumbered line shown for
    // a report without lines.
    connect(m_grid, &VeskGrid::rowColChange, this, [this] { numberRow(m_grid->row()); });
    // One click on a description opens its editor, as typing on it does.
    connect(m_grid, &VeskGrid::clicked, this, [this](int row, int col) {
        // Row 0 is the heading. The clicked cell must also be the current one, because editCell()
        // is given no cell of its own, and an edit already open is left alone.
        if (col == Description && row >= 1 && row == m_grid->row() && col == m_grid->col() && !m_editor->isVisible() &&
            !m_grid->isEditing())
            m_grid->editCell();
    });
    // The editor does not scroll with the cells; without this it would lie over another line's
    // description.
    connect(m_grid, &VeskGrid::afterScroll, this, [this] {
        if (m_editor->isVisible())
            m_editor->setGeometry(m_grid->cellRect(m_editRow, Description));
    });
    // While the description editor is open, Delete belongs to its text and must not remove the
    // line.
    connect(m_grid, &VeskGrid::keyDown, this, [this, guarded](int* keyCode, Qt::KeyboardModifiers) {
        if (*keyCode == KeyCode::Delete && !m_editor->isVisible())
            guarded([this] { deleteCurrentLine(); });
    });
    connect(m_editor, &ParticularsMemoEditor::left, this, [this] { editorLeft(); });
    // Tab leaves the description as the grid's Tab leaves its cell; the grid's focus closes the
    // editor first.
    connect(m_editor, &ParticularsMemoEditor::tabbed, this, [this](bool forward) {
        // The order matters: the edited row becomes current, the focus change closes the editor,
        // and only then does the key reach the grid, which moves on from this description.
        m_grid->setCurrentCell(m_editRow, Description);
        m_grid->setFocus();
        // sendEvent delivers before it returns, so the event may live on the stack; postEvent
        // would need one on the heap.
        QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier);
        QCoreApplication::sendEvent(m_grid->view(), &tab);
    });
    // textChanged comes for setText as well as for typing, so a loaded percentage also reaches the
    // heading: 25 gives "25% Dep amount".
    connect(box(QStringLiteral("Dep")), &QLineEdit::textChanged, this, [this](const QString& text) {
        m_grid->setTextMatrix(0, Depreciable, text + QStringLiteral("% Dep amount"));
    });
    // editingFinished comes when the user presses Enter or leaves the box, not from setText, so
    // filling the boxes in a load does not compute the adjustment once per box.
    for (QLineEdit* e : std::as_const(m_boxes))
        connect(e, &QLineEdit::editingFinished, this, [this, guarded] { guarded([this] { Calc_LossAdjustment(); }); });
}

// Lays the repair basis in columns 0 to 2 and the total-loss basis in columns 4 to 6, from one
// table of lines each. A new box needs its line here and also its place in inputs(), Load_Report()
// and writeValues().
QWidget* LossPage::buildAdjustment()
{
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    m_netlossText = new RichTextBox(panel);
    m_netlossText->setObjectName(QStringLiteral("NetlossTExt"));
    m_totallossText = new RichTextBox(panel);
    m_totallossText->setObjectName(QStringLiteral("Totallosstext"));
    // Plain texts, as a form's text box: Tab moves on, Ctrl+Tab types a tab.
    for (RichTextBox* box : {m_netlossText, m_totallossText}) {
        box->setAcceptRichText(false);
        box->setTabMovesOn(true);
        box->setEnteredAtEnd(true);
        box->setMaximumHeight(50);
    }
    m_totalLoss = new QCheckBox(QStringLiteral("Total Loss"), panel);
    m_totalLoss->setObjectName(QStringLiteral("Totallloss"));
    m_esti = new QLabel(QStringLiteral("0"), panel);
    m_esti->setObjectName(QStringLiteral("Esti"));
    m_assesstot = new QLabel(QStringLiteral("0"), panel);
    m_assesstot->setObjectName(QStringLiteral("Assesstot"));

    const auto caption = [panel](const char* text) { return new QLabel(QString::fromLatin1(text), panel); };
    grid->addWidget(caption("Estimate"), 0, 0);
    grid->addWidget(m_esti, 0, 2);
    grid->addWidget(m_netlossText, 1, 0, 1, 3);
    grid->addWidget(caption("Loss Assessed  for"), 2, 0);
    grid->addWidget(m_assesstot, 2, 2);
    // A null box or result leaves that place empty: salvage and excess have only a box, the Net
    // Liability lines only a result.
    struct Line
    {
        const char* caption;
        const char* box;
        const char* initial;
        const char* result;
        const char* table; // where the box's number is stored
        const char* column;
    };
    // The box names are the keys other methods pass to box(), and the result names those
    // Calc_LossAdjustment() passes to label(); a rename has to reach both ends.
    const Line repair[] = {{"Less Depreciation", "Dep", "0", "Deptot", "MachEleMast", "Dep"},
                           {"Less Salvage", "LessSalvage", "0.00", nullptr, "PolicyMaster", "LessSalvage"},
                           {"Less Under Insurance", "UIPercentage", "0", "TotUndeinsu", "MachEleMast", "UIPercentage"},
                           {"Less Excess", "LessExcess", "0.00", nullptr, "PolicyMaster", "LessExcess"},
                           {"Net Liability", nullptr, nullptr, "Netliablity", nullptr, nullptr}};
    // Box and column share a name except for LessDep1, which is stored in LEssDep.
    const Line totalLoss[] = {
        {"Replacement Value for Damage Item", "TotallosValue", "", nullptr, "MachEleMast", "TotallosValue"},
        {"Less Deprecation", "LessDep1", "0", "TotDep2", "MachEleMast", "LEssDep"},
        {"Less Salvage", "LessSalvageTotalloss", "", nullptr, "MachEleMast", "LessSalvageTotalloss"},
        {"Less Under Insurance", "LessUIPercentage", "0", "TotUnderInsu", "MachEleMast", "LessUIPercentage"},
        {"Less Excess", "LEssExcessTotlos", "", nullptr, "MachEleMast", "LEssExcessTotlos"},
        {"Net Liability", nullptr, nullptr, "Netkib2", nullptr, nullptr}};
    // A box named in messages by its caption, on the total-loss side with the basis.
    const auto addLineBox = [this](const Line& line, const QString& field) {
        QLineEdit* e = addBox(QString::fromLatin1(line.box), QString::fromLatin1(line.initial));
        NumberBox::attach(*e, {QString::fromLatin1(line.table), QString::fromLatin1(line.column), field});
        return e;
    };
    // Five repair lines from row 3 end in row 7.
    int row = 3;
    for (const Line& line : repair) {
        grid->addWidget(caption(line.caption), row, 0);
        if (line.box)
            grid->addWidget(addLineBox(line, QString::fromLatin1(line.caption)), row, 1);
        if (line.result)
            grid->addWidget(addResult(QString::fromLatin1(line.result)), row, 2);
        ++row;
    }
    grid->addWidget(m_totalLoss, 0, 4);
    grid->addWidget(m_totallossText, 1, 4, 1, 3);
    // Six total-loss lines from row 2 also end in row 7, so the two Net Liability figures stand
    // level.
    row = 2;
    for (const Line& line : totalLoss) {
        grid->addWidget(caption(line.caption), row, 4);
        // Both sides use captions such as "Less Salvage"; the added words let a message tell which
        // of the two boxes it means.
        if (line.box)
            grid->addWidget(addLineBox(line, QString::fromLatin1(line.caption) + QStringLiteral(" on Total Loss Basis")),
                            row, 5);
        if (line.result)
            grid->addWidget(addResult(QString::fromLatin1(line.result)), row, 6);
        ++row;
    }
    grid->setColumnMinimumWidth(3, 24);
    // Tab goes down the repair basis, then down the total-loss basis beside it.
    QList<QWidget*> order{m_netlossText};
    for (const Line& line : repair)
        if (line.box)
            order << box(QString::fromLatin1(line.box));
    order << m_totalLoss << m_totallossText;
    for (const Line& line : totalLoss)
        if (line.box)
            order << box(QString::fromLatin1(line.box));
    // Each call links one pair, so the list's order becomes the Tab order.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    return panel;
}

// The start text is kept as a property for Prepare_NewReport() to put back. Being in m_boxes is
// what lets box() find the field and gets it connected to the recalculation.
QLineEdit* LossPage::addBox(const QString& name, const QString& text)
{
    auto* e = new QLineEdit(text, this);
    e->setObjectName(name);
    e->setProperty("initialText", text);
    m_boxes.append(e);
    return e;
}

// Being in m_results lets label() find it and Prepare_NewReport() clear it.
QLabel* LossPage::addResult(const QString& name)
{
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setMinimumWidth(90);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_results.append(l);
    return l;
}

// Searches by exact, case-sensitive name and gives null when there is none. Callers here use the
// result at once, so a name must match buildAdjustment() to the letter, as in LEssExcessTotlos.
QLineEdit* LossPage::box(const QString& name) const
{
    for (QLineEdit* e : m_boxes)
        if (e->objectName() == name)
            return e;
    return nullptr;
}

// The two totals are looked up apart from m_results because a new report sets them to 0, while the
// other results are cleared.
QLabel* LossPage::label(const QString& name) const
{
    if (name == QLatin1String("Esti"))
        return m_esti;
    if (name == QLatin1String("Assesstot"))
        return m_assesstot;
    for (QLabel* l : m_results)
        if (l->objectName() == name)
            return l;
    return nullptr;
}

// Leaves the heading and one empty line numbered 1. With the editor hidden, a later
// commitOpenEditor() finds nothing to write into the cleared row.
void LossPage::resetLines()
{
    m_editor->hide();
    m_grid->setRows(2);
    // The hidden cells are cleared too: an ID left in this row would make the next save write over
    // that stored line.
    for (int c = 0; c < ColCount; ++c)
        m_grid->setTextMatrix(1, c, QString());
    m_grid->setTextMatrix(1, Srno, QStringLiteral("1"));
    m_grid->setRowHeight(1, lossLineHeight);
}

void LossPage::Prepare_NewReport()
{
    resetLines();
    for (QLineEdit* e : std::as_const(m_boxes))
        e->setText(e->property("initialText").toString());
    // The start texts of LessExcess and LessSalvage are "0.00"; on a new report they show a plain
    // 0 like the percentages.
    for (const char* name : {"UIPercentage", "Dep", "LessExcess", "LessSalvage"})
        box(QString::fromLatin1(name))->setText(QStringLiteral("0"));
    m_netlossText->setPlainText(QStringLiteral("Loss Adjustment :\n"));
    m_totallossText->setPlainText(QStringLiteral("Loss Adjustment on Total Loss Basis :\n"));
    m_totalLoss->setChecked(false);
    m_assDesc->setTextRtf(QString());
    m_esti->setText(QStringLiteral("0"));
    m_assesstot->setText(QStringLiteral("0"));
    for (QLabel* l : std::as_const(m_results))
        l->clear();
}

// Excess and salvage on the repair basis come from the policy row, the other boxes from mem.
// Without a mem row those keep what they show, so Prepare_NewReport() has to run before this.
void LossPage::Load_Report(const Recordset& policy, const Recordset& mem, qint32 transactionno)
{
    box(QStringLiteral("LessExcess"))->setText(storedNumber(policy, QStringLiteral("LessExcess")));
    box(QStringLiteral("LessSalvage"))->setText(storedNumber(policy, QStringLiteral("LessSalvage")));
    if (mem.recordCount() > 0) {
        const std::pair<const char*, const char*> numbers[] = {
            {"Dep", "Dep"},
            {"UIPercentage", "UIPercentage"},
            {"TotallosValue", "TotallosValue"},
            {"LessDep1", "LEssDep"},
            {"LessSalvageTotalloss", "LessSalvageTotalloss"},
            {"LessUIPercentage", "LessUIPercentage"},
            {"LEssExcessTotlos", "LEssExcessTotlos"}};
        for (const auto& [boxName, field] : numbers)
            box(QString::fromLatin1(boxName))->setText(storedNumber(mem, QString::fromLatin1(field)));
        m_netlossText->setPlainText(mem.text(QStringLiteral("NetlossTExt")));
        m_totallossText->setPlainText(mem.text(QStringLiteral("Totallosstext")));
        m_totalLoss->setChecked(mem.value(QStringLiteral("Totallloss")).toBool());
        m_assDesc->setTextRtf(mem.text(QStringLiteral("AssDesc")));
    }
    const QList<QStringList> lines = LossLineStore::lines(transactionno);
    if (lines.isEmpty()) {
        resetLines();
        // The line stays unnumbered until the cursor reaches it, when numberRow() fills in 1.
        m_grid->setTextMatrix(1, Srno, QString());
        return;
    }
    // One row more than there are lines, for the heading: three lines make four rows, and line i
    // goes to row i + 1.
    m_grid->setRows(int(lines.size()) + 1);
    for (int i = 0; i < lines.size(); ++i) {
        // value() gives an empty text for a cell the list lacks. The columns up to Id are the ones
        // a line is stored with; AddTax is not among them and is cleared.
        for (int c = 0; c <= Id; ++c)
            m_grid->setTextMatrix(i + 1, c, lines.at(i).value(c));
        m_grid->setTextMatrix(i + 1, AddTax, QString());
        m_grid->setRowHeight(i + 1, lossLineHeight);
    }
}

// Estimate and Assessed are read back from the labels, so what is stored is what was last shown;
// the totals must be up to date before this runs. A blank box is written as 0, not as null.
void LossPage::writeValues(Recordset& policy, Recordset& mem) const
{
    const auto number = [this](const char* name) { return leadingNumber(box(QString::fromLatin1(name))->text()); };
    policy.setValue(QStringLiteral("LessExcess"), number("LessExcess"));
    policy.setValue(QStringLiteral("LessSalvage"), number("LessSalvage"));
    policy.setValue(QStringLiteral("Estimate"), wholeOfText(m_esti->text()));
    policy.setValue(QStringLiteral("Assessed"), wholeOfText(m_assesstot->text()));
    mem.setValue(QStringLiteral("UIPercentage"), number("UIPercentage"));
    mem.setValue(QStringLiteral("Dep"), number("Dep"));
    mem.setValue(QStringLiteral("NetlossTExt"), m_netlossText->toPlainText());
    mem.setValue(QStringLiteral("Totallloss"), m_totalLoss->isChecked());
    mem.setValue(QStringLiteral("Totallosstext"), m_totallossText->toPlainText());
    mem.setValue(QStringLiteral("TotallosValue"), number("TotallosValue"));
    mem.setValue(QStringLiteral("LEssDep"), number("LessDep1"));
    mem.setValue(QStringLiteral("LessSalvageTotalloss"), number("LessSalvageTotalloss"));
    mem.setValue(QStringLiteral("LessUIPercentage"), number("LessUIPercentage"));
    mem.setValue(QStringLiteral("LEssExcessTotlos"), number("LEssExcessTotlos"));
    // The rich text of an empty box still contains markup, so emptiness is judged by the plain
    // text and stored as an empty value.
    mem.setValue(QStringLiteral("AssDesc"), m_assDesc->toPlainText().isEmpty() ? QString() : m_assDesc->textRtf());
}

// Goes through the rows in grid order and leaves each in step with the database: stored, updated,
// or removed when it has no content.
void LossPage::Save_Lines(qint32 transactionno, int policyCode)
{
    // Must come first: text still in the open editor is not yet in the cells read below.
    commitOpenEditor();
    for (int r = 1; r < m_grid->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c <= Id; ++c)
            cells << m_grid->textMatrix(r, c);
        // A positive key marks a line that is already in the database.
        const qint64 storedId = keyOfText(cells.at(Id));
        const bool stored = storedId > 0;
        // A line without a description or an amount is not kept: never stored, or removed.
        const bool hasContent = !cells.at(Description).trimmed().isEmpty() || leadingNumber(cells.at(Claimed)) != 0 ||
                                leadingNumber(cells.at(Assessed)) != 0 || leadingNumber(cells.at(Depreciable)) != 0;
        // The line number does not count as content, because addLine() and numberRow() fill it by
        // themselves; a row holding only "3" is not stored.
        if (!hasContent) {
            if (stored) {
                LossLineStore::deleteLine(storedId);
                // Without its key the row counts as new, so text typed into it later is inserted
                // and not written to the deleted line.
                setRowKey(*m_grid, r, Id, 0);
            }
            continue;
        }
        const qint64 id = LossLineStore::saveLine(transactionno, policyCode, cells);
        // With the key in its row, the next save updates this line where it would otherwise add it
        // a second time.
        if (!stored)
            setRowKey(*m_grid, r, Id, id);
    }
}

// Takes the same way as leaving the editor, so the conditions in editorLeft() hold here too.
void LossPage::commitOpenEditor()
{
    if (m_editor->isVisible())
        editorLeft();
}

// Every grid row gives an entry, empty ones included, which keeps row r at entry r - 1;
// refuseBeyondTotals() relies on that.
LossAdjustmentInputs LossPage::inputs() const
{
    LossAdjustmentInputs in;
    for (int r = 1; r < m_grid->rows(); ++r)
        in.lines.append({leadingNumber(m_grid->textMatrix(r, Claimed)), leadingNumber(m_grid->textMatrix(r, Assessed)),
                         leadingNumber(m_grid->textMatrix(r, Depreciable))});
    const auto number = [this](const char* name) { return leadingNumber(box(QString::fromLatin1(name))->text()); };
    in.depreciation = number("Dep");
    in.salvage = number("LessSalvage");
    in.underInsurance = number("UIPercentage");
    in.excess = number("LessExcess");
    in.totalLossValue = number("TotallosValue");
    in.totalLossDepreciation = number("LessDep1");
    in.totalLossSalvage = number("LessSalvageTotalloss");
    in.totalLossUnderInsurance = number("LessUIPercentage");
    in.totalLossExcess = number("LEssExcessTotlos");
    return in;
}

void LossPage::Calc_AssessmentTotals()
{
    if (m_grid->rows() < 2)
        return;
    const LossAdjustmentResult r = LossAdjustment::compute(inputs());
    m_esti->setText(LossAdjustment::totalText(r.estimate));
    m_assesstot->setText(LossAdjustment::totalText(r.assessed));
    // Sent before the adjustment, because Calc_LossAdjustment() writes Assesstot again in its own
    // format; receivers get the text made by totalText().
    Q_EMIT totalsChanged(m_esti->text(), m_assesstot->text());
    Calc_LossAdjustment();
}

// Changes neither Esti nor sends totalsChanged, so a new deduction updates this panel without
// touching the fee bill.
void LossPage::Calc_LossAdjustment()
{
    const LossAdjustmentResult r = LossAdjustment::compute(inputs());
    m_assesstot->setText(LossAdjustment::resultText(r.assessed));
    const std::pair<const char*, double> shown[] = {{"Deptot", r.depreciation},
                                                    {"TotUndeinsu", r.underInsurance},
                                                    {"Netliablity", r.netLiability},
                                                    {"TotDep2", r.totalLossDepreciation},
                                                    {"TotUnderInsu", r.totalLossUnderInsurance},
                                                    {"Netkib2", r.totalLossNetLiability}};
    for (const auto& [name, value] : shown)
        label(QString::fromLatin1(name))->setText(LossAdjustment::resultText(value));
}

void LossPage::Calc_UnderInsurancePercent(double sumInsured, double reinstatementValue)
{
    // Replaces whatever the box holds; whether a typed percentage is to be kept is decided by the
    // caller beforehand.
    box(QStringLiteral("UIPercentage"))
        ->setText(LossAdjustment::percentText(LossAdjustment::underInsurancePercent(sumInsured, reinstatementValue)));
}

// Cancels the grid's own edit for descriptions and opens the rich-text editor in its place; other
// columns are edited by the grid itself.
void LossPage::startEdit(int row, int col, bool* cancel)
{
    if (col != Description)
        return;
    *cancel = true;
    // Remembered because the current row may have changed by the time the editor closes.
    m_editRow = row;
    // Scrolling moves the cell, so it has to be brought into view before its rectangle is taken.
    m_grid->showCell(row, col);
    m_editor->setGeometry(m_grid->cellRect(row, col));
    // Opens the stored rich text, not the plain Description cell, so the formatting survives the
    // edit. The text that started the edit is put in afterwards, once the stored text is there.
    m_editor->open(m_grid->textMatrix(row, Details2), {});
    m_editor->insertPlainText(m_grid->editStartText());
}

// Computes the totals as they would be with the new amount and throws if one no longer fits,
// before the amount counts.
void LossPage::refuseBeyondTotals(int row, int col, double value) const
{
    if (col < Claimed || col > Depreciable || row < 1 || row >= m_grid->rows())
        return;
    // A copy, so the trial amount leaves the grid as it is. The row test above keeps the index row
    // - 1 within the lines.
    LossAdjustmentInputs in = inputs();
    LossLineAmounts& line = in.lines[row - 1];
    double& amount = col == Claimed ? line.claimed : col == Assessed ? line.assessed : line.depreciable;
    amount = value;
    const LossAdjustmentResult r = LossAdjustment::compute(in);
    // A depreciable amount counts towards the assessed total, so both it and Assessed are measured
    // against that; only Claimed is measured against the estimate.
    const bool claimed = col == Claimed;
    if (LossAdjustment::totalFits(claimed ? r.estimate : r.assessed))
        return;
    // The limit is written with format 'f' and no decimals, so that a large one appears as digits
    // and not with an exponent.
    throw VeskError(ErrNo::Overflow,
                    QStringLiteral("\"%1\" cannot hold %2: the report's %3 total holds at most %4.")
                        .arg(m_grid->textMatrix(0, col).trimmed(), doubleText(value),
                             claimed ? QStringLiteral("claimed") : QStringLiteral("assessed"),
                             QString::number(LossAdjustment::MostTotal, 'f', 0)));
}

// Does nothing when the editor is already closed, while it is zooming, or when its row no longer
// exists.
void LossPage::editorLeft()
{
    if (!m_editor->isVisible() || m_editor->isZooming() || m_editRow < 1 || m_editRow >= m_grid->rows())
        return;
    // Once hidden, a repeated call returns at the test above; otherwise it would write the cleared
    // editor's empty text over the row.
    m_editor->hide();
    const QString text = m_editor->toPlainText();
    // Rich and plain text are written together: the plain one is shown and tested for content, the
    // rich one is opened at the next edit.
    m_grid->setTextMatrix(m_editRow, Details2, text.isEmpty() ? QString() : m_editor->textRtf());
    m_grid->setTextMatrix(m_editRow, Description, text);
    m_editor->clear();
}

void LossPage::afterEdit(int row, int col, bool enter)
{
    // Only the amount columns enter the totals.
    if (col > Description)
        Calc_AssessmentTotals();
    if (!enter)
        return;
    // Enter moves right as far as Assessed and then to the next line's description, so Depreciable
    // is passed over. Enter in Assessed on the last row, say row 5, adds row 6 and goes to its
    // description.
    if (col < Assessed) {
        m_grid->setCurrentCell(row, col + 1);
        return;
    }
    if (row == m_grid->rows() - 1)
        addLine();
    m_grid->setCurrentCell(row + 1, Description);
}

void LossPage::addLine()
{
    // The old row count is the new row's index and its number at once, as row 0 is the heading:
    // with three lines there are four rows, and the new one is row 4, numbered 4.
    const int row = m_grid->rows();
    m_grid->setRows(row + 1);
    m_grid->setRowHeight(row, lossLineHeight);
    m_grid->setTextMatrix(row, Srno, QString::number(row));
}

void LossPage::numberRow(int row)
{
    // Only a blank or zero number is filled in; one typed by the user stays.
    if (row >= 1 && row < m_grid->rows() && leadingNumber(m_grid->textMatrix(row, Srno)) == 0)
        m_grid->setTextMatrix(row, Srno, QString::number(row));
}

void LossPage::deleteCurrentLine()
{
    const int row = m_grid->row();
    if (row < 1 || row >= m_grid->rows())
        return;
    // The second button, No, is the default, so a hasty Enter deletes nothing.
    if (messageBox(QStringLiteral("Are you sure do you want to delete this record ? "), QStringLiteral("Delete ?"),
                   MsgIcon::Question, MsgButtons::YesNo, this, MsgDefault::Second) != MsgResult::Yes)
        return;
    const qint64 id = keyOfText(m_grid->textMatrix(row, Id));
    // The stored line goes before the grid row, so if the delete throws, the line is still on
    // screen.
    if (id > 0)
        LossLineStore::deleteLine(id);
    // Two rows mean a heading and the last line: it is emptied, not removed, so that there is
    // still a line to type in.
    if (m_grid->rows() == 2) {
        resetLines();
        m_grid->setCurrentCell(1, Description);
    } else {
        m_grid->removeItem(row);
    }
    // The removed amounts must leave the totals and the fee bill as well.
    Calc_AssessmentTotals();
}

} // namespace vesk
