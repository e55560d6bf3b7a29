/*
 * Runs the motor valuation letter: its heading, parties, texts, item grid and total on one tab,
 * the template page on the other. Form_Load either lays out a new letter from the template or
 * opens a stored one, and m_isNewLetter then decides whether a row edit is stored at once or waits
 * for save(), and whether template changes are taken over. The item grid is the only holder of the
 * rows: hidden columns carry their keys, showRows fills them, rowOf reads them back and save()
 * writes the new keys in. Save_as makes the shown letter a new one while it is stored.
 */
#include "valuation/ValuationMotor.h"

#include "claimreport/ReportHeadingLine.h"
#include "common/AppState.h"
#include "common/NumberBox.h"
#include "platform/core/NumberText.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenEdit.h"
#include "printing/ReportLocation.h"
#include "textservices/RichField.h"
#include "valuation/ValuationFormatPage.h"
#include "valuation/ValuationNumbers.h"
#include "valuation/ValuationPrint.h"
#include "valuation/ValuationTemplate.h"
#include "valuation/ValuationWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {

constexpr int ItemRowHeight = 350;
// These indexes have to match the order of the addTab calls in build().
constexpr int ValuationTab = 0;
constexpr int FormatTab = 1;

// The tooltip ends in a space because Form_Activate appends the number text to it. The tips left
// out stay empty, so the heading line's boxes keep their own.
const ValuationLetterKind MotorKind{
    .objectName = "ValuationMotor",
    .caption = QStringLiteral("Valuation Motor"),
    .reportTypeNo = 5,
    .saveTooltip = QStringLiteral("Save Motor Valuation Report "),
    .numberPrefix = ValuationNumbers::MotorPrefix,
    .size = {1100, 720},
    .numberCaption = QStringLiteral("Report No:-"),
    .dateCaption = QStringLiteral("Date"),
    .reportTextName = "reporttxt",
    .reportNoName = "valid",
    .reportDateName = "dtpick",
    .reportNoShown = true,
};

// For "Subject" the text becomes " SELECT ValuationMaster.Subject From ValuationMaster ". The
// column is pasted in as it is, so it has to be a fixed name, not input.
RtfFieldOptions zoomOver(const char* column)
{
    RtfFieldOptions options;
    options.zoomSql = QStringLiteral(" SELECT ValuationMaster.%1 From ValuationMaster ").arg(QLatin1String(column));
    return options;
}

} // namespace

using namespace ValuationWidgets;
namespace Motor = MotorLetterStore;

// Only the widgets are made here; the data waits for Form_Load at the first show.
ValuationMotor::ValuationMotor(QWidget* parent) : ValuationLetterWindow(MotorKind, parent)
{
    build();
}

void ValuationMotor::build()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("ValTab1"));
    auto* page = new QWidget(m_tabs);
    m_format = new ValuationFormatPage(m_tabs);
    m_tabs->addTab(page, QStringLiteral("&Valuation"));
    m_tabs->addTab(m_format, QStringLiteral("&Change Format"));

    // This has to come before the first use of heading(), which is null until then.
    buildHeading(page);
    m_cmdsaveas = button(page, "cmdsaveas", QStringLiteral("SAVE AS"));
    heading()->addTrailing(m_cmdsaveas);

    m_toname = box(page, "toname", 120);
    setFirstField(m_toname);
    m_toadd = box(page, "toadd", 120);
    m_fromnm = box(page, "fromnm", 120);
    m_fromadd = box(page, "fromadd", 120);
    QGridLayout* parties = partiesGrid(page, {{QStringLiteral("To,"), m_toname}, {QStringLiteral("Address"), m_toadd}},
                                       {{QStringLiteral("For,"), m_fromnm}, {QStringLiteral("Address"), m_fromadd}});

    m_subject = makeRichField(page, QStringLiteral("subjectbox"), zoomOver("Subject"));
    m_description = makeRichField(page, QStringLiteral("Description"), zoomOver("OtherDesc"));
    // The subject is held to about three lines: a line spacing of 16 pixels gives 48.
    m_subject->setMaximumHeight(m_subject->fontMetrics().lineSpacing() * 3);

    m_grid = new VeskGrid(page);
    m_grid->setObjectName(QStringLiteral("valuationgrid"));
    m_grid->setCols(10);
    m_grid->setRows(1);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(0);
    const QStringList headers{QStringLiteral("Group Name"), QStringLiteral("Sr.No"), QStringLiteral("Heading"),
                              QString(), QString(), QStringLiteral("Sno"), QStringLiteral("Serial"),
                              QStringLiteral("Groupid"), QStringLiteral("ValTrnid"), QStringLiteral("Valuation ID")};
    const QList<int> widths{60, 585, 2970, 4230, 4230, 0, 0, 0, 0, 0};
    for (int c = 0; c < headers.size(); ++c) {
        m_grid->setTextMatrix(0, c, headers.at(c));
        m_grid->setColWidth(c, widths.at(c));
    }
    // The hidden columns keep the keys beside the texts, so a row can be saved from the grid
    // alone.
    for (int c = IdHedCol; c <= ValuationIdCol; ++c)
        m_grid->setColHidden(c, true);
    m_grid->setEditable(true);
    m_grid->setWordWrap(true);
    checkNumberCells(*m_grid, [](int, int col) -> std::optional<NumberCell> {
        if (col != SrnoCol)
            return std::nullopt;
        return NumberCell{QStringLiteral("ValuationTransaction"), QStringLiteral("Srno"),
                          QStringLiteral("Sr.No")};
    });

    // Made after the items: Tab goes down the letter as it stands.
    m_remark = makeRichField(page, QStringLiteral("Remark"), zoomOver("remark"));
    // The format's proposed texts are written on.
    m_description->setEnteredAtEnd(true);
    m_remark->setEnteredAtEnd(true);

    // The list is made hidden and put in no layout here; Requery_LetterList fills it.
    m_letterList = new VeskGrid(m_format);
    m_letterList->setObjectName(QStringLiteral("OpenRecordgrid"));
    m_letterList->setEditable(false);
    m_letterList->hide();
    const QStringList listHeaders{QStringLiteral(" No"),           QStringLiteral("Valuation ID"),
                                  QStringLiteral("Report No."),    QStringLiteral("Report Date"),
                                  QStringLiteral("Valuater Name "), QStringLiteral("Valuater Address"),
                                  QStringLiteral("Froms Name"),    QStringLiteral("Froms Address")};
    m_letterList->setCols(int(listHeaders.size()));
    m_letterList->setRows(1);
    m_letterList->setFixedRows(1);
    m_letterList->setFixedCols(0);
    for (int c = 0; c < listHeaders.size(); ++c)
        m_letterList->setTextMatrix(0, c, listHeaders.at(c));
    m_letterList->setColHidden(0, true);
    m_letterList->setCaptionsWhole(true);

    m_netAmount = box(page, "NetAmount");
    // New_Letter does not touch this box, so this is the total a new letter starts with.
    m_netAmount->setText(QStringLiteral("0.00"));
    m_netAmount->setAlignment(Qt::AlignRight);
    NumberBox::attach(*m_netAmount, {QStringLiteral("ValuationMaster"), QStringLiteral("Valuate"),
                                     QStringLiteral("Total Valuation"), TypedFigure::Rupees});

    auto* subjectLine = new QHBoxLayout;
    subjectLine->addWidget(label(page, QStringLiteral("Subject,"), m_subject));
    subjectLine->addWidget(m_subject, 1);
    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(label(page, QStringLiteral("Total Valuation"), m_netAmount));
    foot->addWidget(m_netAmount);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(heading());
    layout->addLayout(parties);
    layout->addLayout(subjectLine);
    // Spare height goes 1 to 4 to 1 to the description, the items and the remark.
    layout->addWidget(m_description, 1);
    layout->addWidget(m_grid, 4);
    layout->addWidget(m_remark, 1);
    layout->addLayout(foot);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(m_tabs);

    // Tab and Shift+Tab go from value to value down the particulars, an edit open or not; the
    // grid is left past its last value (before its first).
    m_grid->setTabBehavior(GridTabBehavior::CellsThenControls);
    m_grid->setTabStep([this](bool forward) {
        // The value cells are numbered in one line: row * 2 for Value1Col and one more for
        // Value2Col. From row 3, Value1Col, at is 6 and Tab goes to 7, which is row 3, Value2Col.
        // From a column before Value1Col, Tab first takes 1 off, so 5 leads to 6, the first value
        // of the same row.
        const int at = m_grid->row() * 2 + (m_grid->col() >= Value2Col ? 1 : 0) -
                       (m_grid->col() < Value1Col && forward ? 1 : 0);
        // The lowest step is 2, the first value of row 1, as row 0 holds the captions. Heading
        // rows use up their two steps: from 7 with a heading in row 4, steps 8 and 9 are passed
        // over and 10 is row 5, Value1Col.
        for (int step = at + (forward ? 1 : -1); step >= 2 && step < m_grid->rows() * 2; step += forward ? 1 : -1) {
            const int row = step / 2;
            if (m_grid->isHeadingRow(row))
                continue;
            const int col = step % 2 ? Value2Col : Value1Col;
            m_grid->setCurrentCell(row, col);
            m_grid->showCell(row, col);
            return true;
        }
        return false;
    });
    connect(m_grid, &VeskGrid::beforeEdit, this, [this](int row, int col, bool* cancel) {
        // Only the columns from SrnoCol to Value2Col of item rows can be edited; group names and
        // keys cannot.
        if (row < m_grid->fixedRows() || m_grid->isHeadingRow(row) || col < SrnoCol || col > Value2Col)
            *cancel = true;
    });
    connect(m_grid, &VeskGrid::afterEdit, this, [this](int row, int col, GridEditEnd how) {
        if (how != GridEditEnd::Escape)
            guarded([&] { rowEdited(row, col, how == GridEditEnd::Enter); });
    });
    OpenEdit::onSave(*m_cmdsaveas, *this, [this] { guarded([&] { Save_as(); }); });
    // Only a letter not stored yet follows the template; a stored one keeps the rows it was saved
    // with.
    connect(m_format, &ValuationFormatPage::templateChanged, this, [this] {
        if (m_isNewLetter)
            guarded([&] { relayLetter(); });
    });
    connect(m_tabs, &QTabWidget::currentChanged, this,
            [this](int index) { setProperty("HelpContextID", index == FormatTab ? 76 : 145); });
}

void ValuationMotor::Form_Load()
{
    // An id set before the window is shown wins over open_id. An id below 1 in both means a new
    // letter.
    if (m_ValuationID < 1)
        m_ValuationID = open_id;
    setProperty("HelpContextID", 145);
    if (m_ValuationID < 1) {
        New_Letter();
        // A new letter has no stored one to be copied from.
        m_cmdsaveas->hide();
    } else {
        m_cmdsaveas->show();
        openMot();
    }
    m_format->Load_DefaultTexts();
    m_format->Load_FormatGrid();
    Requery_LetterList();
    ReportTypeNo = kind().reportTypeNo;
}

void ValuationMotor::Requery_LetterList()
{
    const QList<QStringList> letters = Motor::letterList();
    // One row more than the letters, for the captions: 3 letters make 4 rows, and letter r goes to
    // row r + 1.
    m_letterList->setRows(int(letters.size()) + 1);
    for (int r = 0; r < letters.size(); ++r)
        for (int c = 0; c < letters.at(r).size(); ++c)
            m_letterList->setTextMatrix(r + 1, c, letters.at(r).at(c));
}

void ValuationMotor::New_Letter()
{
    // A window that already holds a stored letter is left as it is.
    if (m_ValuationID >= 1)
        return;
    m_isNewLetter = true;
    const QList<Motor::Row> rows = Motor::templateRows();
    showRows(rows);
    // The rows are remembered by idHed as the template gave them. relayLetter compares the grid
    // with them to tell typed text from template text.
    m_laidOut.clear();
    for (const Motor::Row& r : rows)
        m_laidOut.insert(r.idHed, r);
    proposeNumber(Motor::nextReportNo());
    // This reads the number and date that proposeNumber has just put in the heading.
    composeNumberText();
    for (QLineEdit* box : {m_toname, m_toadd, m_fromnm, m_fromadd})
        box->clear();
    // The boxes are emptied first, because a default text that is not stored leaves its box as it
    // is.
    for (RichTextBox* box : {m_subject, m_description, m_remark})
        box->clear();
    if (const std::optional<QString> header = ValuationTemplate::defaultText(ValuationTemplate::HeaderDefault))
        m_description->setTextRtf(*header);
    if (const std::optional<QString> footer = ValuationTemplate::defaultText(ValuationTemplate::FooterDefault))
        m_remark->setTextRtf(*footer);
}

void ValuationMotor::relayLetter()
{
    // What the grid shows is collected first, since showRows replaces all its rows.
    QHash<qint64, Motor::Row> typed;
    for (int r : itemRows())
        typed.insert(keyOfText(m_grid->textMatrix(r, IdHedCol)), rowOf(r));
    QList<Motor::Row> rows = Motor::templateRows();
    QHash<qint64, Motor::Row> laidOut;
    for (Motor::Row& row : rows) {
        // The row is remembered before typed text is merged into it. Were the merged row kept, the
        // next run would take typed text for template text and overwrite it.
        laidOut.insert(row.idHed, row);
        const auto shown = typed.constFind(row.idHed);
        const auto before = m_laidOut.constFind(row.idHed);
        // A row new to the template has nothing typed or remembered and is shown as the template
        // has it. A row deleted from the template drops out, with what was typed in it, because
        // the loop goes over the present template rows.
        if (shown == typed.constEnd() || before == m_laidOut.constEnd())
            continue;
        // Text that differs from what the template gave was typed and stays. If the template gave
        // "Good" and now gives "Sound", a cell changed to "Fair" stays "Fair", while one still
        // showing "Good" becomes "Sound".
        const auto keep = [](QString& into, const QString& shownText, const QString& templateText) {
            if (shownText != templateText)
                into = shownText;
        };
        keep(row.srno, shown->srno, before->srno);
        keep(row.leftHeading, shown->leftHeading, before->leftHeading);
        keep(row.value1, shown->value1, before->value1);
        keep(row.value2, shown->value2, before->value2);
    }
    showRows(rows);
    m_laidOut = laidOut;
}

void ValuationMotor::showRows(const QList<Motor::Row>& rows)
{
    // Headings go first and come back last through groupRuns; in between, item i sits exactly at
    // row i + fixedRows().
    m_grid->removeHeadings();
    m_grid->resetRows(int(rows.size()) + m_grid->fixedRows());
    for (int i = 0; i < rows.size(); ++i) {
        const Motor::Row& row = rows.at(i);
        const int r = i + m_grid->fixedRows();
        m_grid->setTextMatrix(r, GroupNameCol, row.groupName);
        m_grid->setTextMatrix(r, SrnoCol, row.srno);
        m_grid->setTextMatrix(r, HeadingCol, row.leftHeading);
        m_grid->setTextMatrix(r, Value1Col, row.value1);
        m_grid->setTextMatrix(r, Value2Col, row.value2);
        // A missing key is left blank; the same goes for ValTrnidCol below.
        m_grid->setTextMatrix(r, IdHedCol, row.idHed > 0 ? QString::number(row.idHed) : QString());
        m_grid->setTextMatrix(r, SerialCol, row.serial);
        m_grid->setTextMatrix(r, GroupIdCol, row.groupId);
        m_grid->setTextMatrix(r, ValTrnidCol, row.valTrnid > 0 ? QString::number(row.valTrnid) : QString());
        // The letter's id is shown only on rows that are stored themselves.
        m_grid->setTextMatrix(r, ValuationIdCol, row.valTrnid > 0 ? QString::number(m_ValuationID) : QString());
    }
    // The heights are set while only item rows are in the grid, before groupRuns; an empty letter
    // has no range to set.
    if (m_grid->rows() > m_grid->fixedRows())
        m_grid->setRowHeights(m_grid->fixedRows(), m_grid->rows() - 1, ItemRowHeight);
    m_grid->groupRuns(GroupNameCol);
    if (m_grid->rows() > m_grid->fixedRows())
        m_grid->setTopRow(m_grid->fixedRows());
}

void ValuationMotor::openMot()
{
    // This is set before anything is shown, so row edits and template changes already treat the
    // letter as stored.
    m_isNewLetter = false;
    m_tabs->setCurrentIndex(ValuationTab);
    if (const std::optional<Motor::Letter> letter = Motor::load(m_ValuationID)) {
        showNumbers(letter->reportDate, letter->reportNo, letter->reportLeft);
        m_toname->setText(letter->toName);
        m_toadd->setText(letter->toAddress);
        m_fromnm->setText(letter->forName);
        m_fromadd->setText(letter->forAddress);
        m_subject->setTextRtf(letter->subject);
        m_description->setTextRtf(letter->description);
        m_remark->setTextRtf(letter->remark);
        m_netAmount->setText(letter->netAmount);
    }
    showRows(Motor::rows(m_ValuationID));
    m_cmdsaveas->setEnabled(true);
}

// The rows come in grid order without the headings. save() and forgetKeys rely on that order to
// match keys to rows.
QList<int> ValuationMotor::itemRows() const
{
    QList<int> rows;
    for (int r = m_grid->fixedRows(); r < m_grid->rows(); ++r)
        if (!m_grid->isHeadingRow(r))
            rows << r;
    return rows;
}

Motor::Row ValuationMotor::rowOf(int row) const
{
    // The row number has to be that of an item row; callers take it from itemRows() or rule
    // headings out first.
    Motor::Row r;
    r.valTrnid = keyOfText(m_grid->textMatrix(row, ValTrnidCol));
    r.srno = m_grid->textMatrix(row, SrnoCol);
    r.leftHeading = m_grid->textMatrix(row, HeadingCol);
    r.value1 = m_grid->textMatrix(row, Value1Col);
    r.value2 = m_grid->textMatrix(row, Value2Col);
    r.serial = m_grid->textMatrix(row, SerialCol);
    r.groupId = m_grid->textMatrix(row, GroupIdCol);
    r.groupName = m_grid->textMatrix(row, GroupNameCol);
    r.idHed = keyOfText(m_grid->textMatrix(row, IdHedCol));
    return r;
}

void ValuationMotor::rowEdited(int row, int col, bool enter)
{
    if (row < m_grid->fixedRows() || row >= m_grid->rows() || m_grid->isHeadingRow(row))
        return;
    // A stored letter takes each row edit at once, without Save. A new letter has no id to store
    // rows under, so its edits stay in the grid until save().
    if (!m_isNewLetter) {
        const qint64 key = Motor::saveRow(m_ValuationID, rowOf(row));
        // The key goes back into the grid so that the next edit of this row carries it.
        m_grid->setTextMatrix(row, ValTrnidCol, QString::number(key));
    }
    // Only Enter moves on from here; Tab has its own step, set in build().
    if (!enter)
        return;
    if (col == Value1Col) {
        m_grid->setCurrentCell(row, Value2Col);
    } else if (col == Value2Col && row < m_grid->rows() - 1) {
        // From row 4 of 8 rows, next is 5; if that is a heading, 5 is below 7 and next becomes 6.
        // The check against the last row keeps next inside the grid.
        int next = row + 1;
        if (m_grid->isHeadingRow(next) && next < m_grid->rows() - 1)
            ++next;
        m_grid->setCurrentCell(next, Value1Col);
    }
}

Motor::Letter ValuationMotor::shownLetter() const
{
    Motor::Letter l;
    // During Save_as m_ValuationID still holds the letter copied from, so the flag and not the id
    // decides that this one goes out as new.
    l.id = m_isNewLetter ? 0 : m_ValuationID;
    l.reportLeft = heading()->reporttext()->text();
    l.reportNo = heading()->reportno()->text();
    l.reportDate = heading()->ReportDate()->date();
    l.toName = m_toname->text();
    l.toAddress = m_toadd->text();
    l.forName = m_fromnm->text();
    l.forAddress = m_fromadd->text();
    l.subject = m_subject->textRtf();
    l.description = m_description->textRtf();
    l.remark = m_remark->textRtf();
    l.netAmount = m_netAmount->text();
    return l;
}

void ValuationMotor::Save_data()
{
    // On the format tab Save stores the default paragraphs and not the letter. A refused letter
    // returns before the list is read again.
    if (m_tabs->currentIndex() == FormatTab)
        saveFormatTab();
    else if (!save())
        return;
    Requery_LetterList();
}

bool ValuationMotor::save()
{
    // This check comes before anything is stored, so a refusal leaves both the store and the
    // window's keys unchanged.
    if (m_toname->text().isEmpty()) {
        refuseSave(Motor::NoToNameText, QString(), m_toname);
        return false;
    }
    const QList<int> rows = itemRows();
    QList<Motor::Row> shown;
    for (int r : rows)
        shown << rowOf(r);
    const Motor::Saved saved = Motor::save(shownLetter(), shown);
    // The window takes the keys only once everything is stored.
    m_ValuationID = saved.id;
    open_id = saved.id;
    // saved.keys has to hold one key for each row passed in, in the same order: keys.at(i) belongs
    // to rows.at(i).
    for (int i = 0; i < rows.size(); ++i) {
        m_grid->setTextMatrix(rows.at(i), ValTrnidCol, QString::number(saved.keys.at(i)));
        m_grid->setTextMatrix(rows.at(i), ValuationIdCol, QString::number(saved.id));
    }
    // From now on rowEdited stores each edit directly, and the remembered template rows are no
    // longer needed, as only a new letter is laid out again.
    m_isNewLetter = false;
    m_laidOut.clear();
    return true;
}

void ValuationMotor::saveFormatTab()
{
    m_format->Save_DefaultTexts();
    // Reading the texts back shows in the boxes what the store now holds.
    m_format->Load_DefaultTexts();
    // The new default paragraphs also replace the description and remark of the open letter. For
    // the letter itself they are not stored until it is saved.
    m_description->setTextRtf(m_format->RichTextBox1()->textRtf());
    m_remark->setTextRtf(m_format->RichTextBox2()->textRtf());
}

void ValuationMotor::Save_as()
{
    saveCopy(
        Motor::nextReportNo(),
        [this] {
            // saveCopy has already put the new number and today's date in the heading.
            composeNumberText();
            const qint32 previousId = m_ValuationID;
            // With their keys at 0 the rows go to the store as new ones, so the rows of the letter
            // copied from are not written over.
            const std::function<void()> keysBack = forgetKeys(*m_grid, itemRows(), ValTrnidCol, QStringLiteral("0"));
            m_isNewLetter = true;
            // This runs only if the copy was not stored. It puts back the row keys, the id and the
            // stored state, so that later row edits go to the earlier letter again.
            return [this, previousId, keysBack] {
                keysBack();
                m_ValuationID = previousId;
                m_isNewLetter = false;
            };
        },
        [this] { return save(); });
}

void ValuationMotor::Print_report()
{
    // For letter 42 the filter reads " {ValuationMaster.ValuationID} =42". A letter not stored yet
    // asks for 0, as ids below 1 stand for no letter in this window. The report is built from what
    // is stored, so unsaved changes in the boxes do not appear in it.
    ValuationPrint::showLayout(QStringLiteral("MotorValu"),
                               QStringLiteral(" {ValuationMaster.ValuationID} =") +
                                   QString::number(m_isNewLetter ? 0 : m_ValuationID),
                               [this](report::Report& r) { SetreporLoc(r); });
}

void ValuationMotor::SetreporLoc(report::Report& report)
{
    // showLayout is given this as a callback and passes in the report whose tables are to be
    // located.
    locateReportTables(report);
}

} // namespace vesk
