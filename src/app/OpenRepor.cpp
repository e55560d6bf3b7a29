/*
 * Builds the Open Report dialog and keeps its list in step with the kind, search field, pending
 * option and word. A kind or radio button normally reads the list through buildList, which loads
 * the last rows first; completeList adds the earlier ones later. A changed word only filters the
 * rows held, unless the kind, field or option differs from those the list was read with. The grid
 * counts its heading as row 0, so rows() is 1 for an empty list.
 */
#include "app/OpenRepor.h"

#include "app/OpenReportGrid.h"
#include "app/OpenReportModel.h"
#include "app/OpenReportQuery.h"
#include "app/ReportDeletion.h"
#include "app/ReportWindows.h"
#include "common/AppState.h"
#include "common/GuardedStep.h"
#include "platform/core/VeskError.h"
#include "platform/grid/GridTypes.h"
#include "platform/core/Log.h"
#include "platform/grid/KeyCodes.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace vesk {

namespace {
// In twips, one entry a field: grid column c takes entry c - 1, so column 1 has 1455, and fields
// past the tenth get 1140. Keep each entry at or below 4500, the upper limit fitColumns passes to
// std::clamp, which is undefined when the lower bound exceeds the upper.
constexpr int designWidths[] = {1455, 1035, 1020, 1140, 1140, 1140, 1260, 1500, 1485, 1140};
}

OpenRepor::OpenRepor(QWidget* parent)
    : QDialog(parent), m_combo(new QComboBox(this)), m_search(new QLineEdit(this)), m_searchIn(new QLabel(this)),
      m_pending(new QRadioButton(QStringLiteral("Show Pending Report"), this)),
      m_all(new QRadioButton(QStringLiteral("Show All"), this)), m_model(new OpenReportModel(this)),
      m_grid(new OpenReportGrid(m_model, this)), m_open(new QPushButton(QStringLiteral("&Open"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("OpenRepor"));
    setWindowTitle(QStringLiteral(" Open Survey Report"));
    // choose() holds the window on the stack and reads OpenId after it closes, so closing must not
    // delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(980, 560);
    m_grid->view()->viewport()->installEventFilter(this);

    auto* kinds = new QGroupBox(QStringLiteral(" Search Reports By"), this);
    auto* kindColumn = new QVBoxLayout(kinds);
    kindColumn->setSpacing(2);
    for (int i = 0; i < OpenReportQuery::KindCount; ++i) {
        auto* b = new QPushButton(OpenReportQuery::kindCaption(i), kinds);
        b->setObjectName(QStringLiteral("ComNavi_%1").arg(i));
        // A dialog's push buttons are auto-default unless told otherwise, and Enter in the search
        // box would press one of them besides raising returnPressed.
        b->setAutoDefault(false);
        b->setMinimumWidth(150);
        connect(b, &QPushButton::clicked, this, [this, i] { ComNavi_Click(i); });
        kindColumn->addWidget(b);
        m_kinds << b;
    }
    kindColumn->addStretch();

    m_combo->setObjectName(QStringLiteral("Combo1"));
    m_search->setObjectName(QStringLiteral("SerchBy"));
    m_searchIn->setObjectName(QStringLiteral("Serechinr"));
    m_searchIn->setText(QStringLiteral("Search In"));
    m_searchIn->setStyleSheet(QStringLiteral("font-weight: bold; color: #1f4e8c;"));
    m_pending->setObjectName(QStringLiteral("Option1"));
    m_all->setObjectName(QStringLiteral("Issubmit"));
    m_grid->setObjectName(QStringLiteral("SerchFg"));
    m_open->setObjectName(QStringLiteral("Cmdopen"));
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_open->setAutoDefault(false);
    m_cancel->setAutoDefault(false);

    auto* search = new QGridLayout;
    search->addWidget(new QLabel(QStringLiteral("Survey Report Look In:"), this), 0, 0);
    search->addWidget(m_combo, 0, 1);
    search->addWidget(new QLabel(QStringLiteral("Search word"), this), 0, 2);
    search->addWidget(m_search, 0, 3);
    search->setColumnStretch(3, 1);
    search->addWidget(m_searchIn, 1, 0, 1, 2);
    auto* options = new QHBoxLayout;
    options->addWidget(m_pending);
    options->addWidget(m_all);
    options->addStretch();
    search->addLayout(options, 1, 2, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_open);
    buttons->addWidget(m_cancel);

    auto* right = new QVBoxLayout;
    right->addLayout(search);
    right->addWidget(m_grid, 1);
    right->addLayout(buttons);

    auto* top = new QHBoxLayout(this);
    top->addWidget(kinds);
    top->addLayout(right, 1);

    // activated comes from the user's choice alone, so setCurrentIndex does not overwrite the
    // remembered position. Choosing a field reads nothing yet: the next change of the word finds
    // the field differing from m_listField and reads the list then.
    connect(m_combo, &QComboBox::activated, this, [this](int index) { m_fieldPosition = index; });
    connect(m_search, &QLineEdit::textChanged, this, &OpenRepor::searchWordChanged);
    connect(m_pending, &QRadioButton::clicked, this, [this] { rerun(); });
    connect(m_all, &QRadioButton::clicked, this, [this] { rerun(); });
    connect(m_grid, &OpenReportGrid::clicked, this, [this] { m_chosenRow = m_grid->row(); });
    connect(m_grid, &OpenReportGrid::doubleClicked, this, [this] {
        if (m_grid->rows() <= 1)
            return;
        m_chosenRow = m_grid->row();
        Cmdopen_Click();
    });
    connect(m_grid, &OpenReportGrid::keyDown, this, [this](int* keyCode, Qt::KeyboardModifiers) { gridKeyDown(keyCode); });
    connect(m_open, &QPushButton::clicked, this, &OpenRepor::Cmdopen_Click);
    // Enter in the search box opens, as Open does: the row chosen, else the list's first.
    connect(m_search, &QLineEdit::returnPressed, this, &OpenRepor::Cmdopen_Click);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Load: a new choice, all reports shown, the list of the kind used last.
    m_all->setChecked(true);
    rebuildSearchFields(false);
    ComNavi_Click(ReportTypeNo);
    if (m_grid->rows() > 2) {
        m_grid->setTopRow(m_grid->rows() - 1);
        // The heading row is current: nothing is chosen or deleted before a row is picked.
        m_grid->clearCurrent();
    }
    // The keys typed at once are a search word: the search box has them, not the field list.
    m_search->setFocus();
}

OpenRepor::~OpenRepor() = default;

qint32 OpenRepor::choose(QWidget* parent)
{
    OpenRepor window(parent);
    window.exec();
    return window.OpenId;
}

void OpenRepor::rebuildSearchFields(bool withVehicle)
{
    const QSignalBlocker block(m_combo);
    const QStringList fields = OpenReportQuery::searchFields(withVehicle);
    // The same fields stay as they are: a box filled anew is measured and painted anew.
    bool same = m_combo->count() == fields.size();
    for (int i = 0; same && i < fields.size(); ++i)
        same = m_combo->itemText(i) == fields.at(i);
    if (!same) {
        m_combo->clear();
        m_combo->addItems(fields);
    }
    // A position past the end falls back to the last field, as 5 becomes 3 in a box of four;
    // m_fieldPosition keeps its 5 for a longer list. An empty box gives -1, no choice.
    m_combo->setCurrentIndex(std::min(m_fieldPosition, m_combo->count() - 1));
}

// An index out of range is ignored, which matters at start-up, where it is whatever ReportTypeNo
// holds. The search fields are set before buildList reads the current one, and ReportTypeNo
// changes last, so code run from buildList must go by m_listKind.
void OpenRepor::ComNavi_Click(int index)
{
    if (index < 0 || index >= OpenReportQuery::KindCount)
        return;
    m_searchIn->setText(OpenReportQuery::kindCaption(index));
    if (index <= 2)
        rebuildSearchFields(true);
    if (OpenReportQuery::isEmptyList(index)) {
        // No kind is -1, so the next changed word goes through rerun instead of filtering a list
        // that was not read.
        m_listKind = -1;
        m_model->clear();
    } else
        buildList(index);
    ReportTypeNo = index;
}

void OpenRepor::buildList(int kind)
{
    m_listKind = kind;
    m_listField = m_combo->currentText();
    m_listPending = m_pending->isChecked();
    // The rows the view has room for now; the rest of the list comes right after.
    const int inView = m_grid->rowsInView();
    m_model->load(OpenReportQuery::listParts(kind, m_listField, m_listPending),
                  inView > 0 ? inView : OpenReportModel::FirstRows);
    showWord();
    if (!m_model->isComplete()) {
        m_listPainted = false;
        QTimer::singleShot(0, m_model, [this] { completeAfterPaint(); });
    }
}

// With the first rows painted, or no visible view to paint, the rest is read at once. Otherwise
// m_completeOnPaint waits for whichever comes first, the next paint or the 200 ms timer; both
// clear the flag as they test it, so only one of them completes the list.
void OpenRepor::completeAfterPaint()
{
    if (m_listPainted || !m_grid->view()->viewport()->isVisible()) {
        completeList();
        return;
    }
    m_completeOnPaint = true;
    // Where no paint comes (the window covered), the list is completed all the same.
    QTimer::singleShot(200, m_model, [this] {
        if (std::exchange(m_completeOnPaint, false))
            completeList();
    });
}

bool OpenRepor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == m_grid->view()->viewport()) {
        m_listPainted = true;
        // The filter sees the event before the viewport does, so the rows must not change here:
        // the zero timer puts completeList off until this paint is over.
        if (std::exchange(m_completeOnPaint, false))
            QTimer::singleShot(0, m_model, [this] { completeList(); });
    }
    return QDialog::eventFilter(watched, event);
}

// The rows read now go in above those shown, so row numbers held from before grow by the number
// added: with 41 rows before and 501 after, a chosen row 5 becomes 465. The scroll position and
// row count must therefore be taken before complete() runs. A chosen row of 0 means none and stays
// 0.
void OpenRepor::completeList()
{
    const QScrollBar* bar = m_grid->view()->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    const int top = m_grid->topRow();
    const int before = m_grid->rows();
    if (m_model->isComplete())
        return;
    runLogged(lcUi(), QStringLiteral("Open Report list"), [&] { m_model->complete(); });
    // The rows in view and the row chosen stay where they were.
    if (m_chosenRow > 0)
        m_chosenRow += m_grid->rows() - before;
    if (atEnd)
        m_grid->scrollToEnd();
    else if (top > 0)
        m_grid->setTopRow(top + m_grid->rows() - before);
    fitColumns();
}

void OpenRepor::searchWordChanged()
{
    const int kind = ReportTypeNo;
    if (kind != m_listKind || m_combo->currentText() != m_listField || m_pending->isChecked() != m_listPending) {
        rerun();
        return;
    }
    showWord();
}

void OpenRepor::showWord()
{
    const int kind = m_listKind;
    m_model->match(m_search->text());
    const int count = m_model->count();
    fitColumns();
    // A kind whose window this version lacks can be listed, not opened.
    const QString code = OpenReportQuery::kindCode(kind);
    const bool openable = ReportWindows::hasWindow(code);
    m_open->setEnabled(count > 0 && openable);
    m_open->setToolTip(openable ? QString() : QStringLiteral("This version cannot open these reports yet."));
    // Asking for the last row at the top scrolls as far down as the view can go, so a list of ten
    // or more records opens at its end.
    if (m_grid->rows() > 10)
        m_grid->setTopRow(m_grid->rows() - 1);
}

void OpenRepor::fitColumns()
{
    // At least the design width; wider where the heading or the last rows need it, the rows
    // the window shows first: the others are read only when scrolled to.
    const int rows = m_grid->rows();
    if (m_model->fields().isEmpty())
        return;
    const int inView = m_grid->rowsInView();
    const int measured = inView > 0 ? inView : 30;
    // With 501 rows and room for 20, rows 481 to 500 are measured. At 15 twips a pixel, a widest
    // text of 100 pixels asks for 112 * 15 = 1680 twips, which beats the 1455 of column 1 and
    // stays under 4500.
    for (int c = 1; c < m_grid->cols(); ++c) {
        int pixels = m_grid->textWidth(m_grid->textMatrix(0, c));
        for (int r = std::max(1, rows - measured); r < rows; ++r)
            pixels = std::max(pixels, m_grid->textWidth(m_grid->textMatrix(r, c)));
        const int design = c - 1 < int(std::size(designWidths)) ? designWidths[c - 1] : 1140;
        m_grid->setColWidth(c, std::clamp(pixelsToTwips(pixels + 12), design, 4500));
    }
    m_grid->setColWidth(0, 300);
}

void OpenRepor::rerun()
{
    ComNavi_Click(ReportTypeNo);
}

void OpenRepor::scrollToEnd()
{
    if (m_grid->rows() > 1)
        m_grid->scrollToEnd();
    m_grid->setFocus();
}

void OpenRepor::Cmdopen_Click()
{
    if (m_grid->rows() <= 1)
        return;
    // This window's form shows the description alone.
    const ErrorSink shown([](const VeskError& e) {
        messageBox(e.description(), QStringLiteral("error"), MsgIcon::Information);
    });
    runGuarded(shown, [&] {
        if (m_chosenRow == 0) {
            completeList(); // the list's first row, not the first read
            m_chosenRow = 1;
        }
        // A row chosen before the word narrowed the list can lie past its end; the throw comes
        // before OpenId is set, so no id is taken from it.
        if (m_chosenRow >= m_grid->rows())
            throw VeskError(381, QStringLiteral("Subscript out of range"));
        OpenId = m_grid->textMatrix(m_chosenRow, 1).toInt();
        // Valuation and letter ids are no transaction numbers: they stay out of the recent list.
        CurTransactionno = OpenReportQuery::isReportList(ReportTypeNo) ? OpenId : 0;
    });
    accept();
}

void OpenRepor::gridKeyDown(int* keyCode)
{
    if (*keyCode == KeyCode::Return) {
        if (m_grid->rows() <= 1)
            return;
        // The arrow keys move the grid's current row without touching m_chosenRow, so it is
        // brought up to date before opening.
        m_chosenRow = m_grid->row();
        Cmdopen_Click();
    } else if (*keyCode == KeyCode::Delete) {
        deleteCurrent();
    }
}

void OpenRepor::deleteCurrent()
{
    // Only report lists delete; the valuation and letter ids name no report.
    if (!OpenReportQuery::isReportList(ReportTypeNo) || m_grid->row() < 1 || m_grid->rows() <= 1)
        return;
    // The number is read before the question is asked: the rest of the list may arrive while the
    // box is open and shift the rows, but the number still names the same report.
    const qint32 number = m_grid->textMatrix(m_grid->row(), 1).toInt();
    if (messageBox(QStringLiteral("Are you sure do you want to delete this record ?"), QStringLiteral("Confirm"),
                   MsgIcon::None, MsgButtons::YesNo, this, MsgDefault::Second) == MsgResult::Yes) {
        if (!ReportDeletion::tableInUse(number).isEmpty()) {
            messageBox(QStringLiteral("Record in use "), QStringLiteral("Cancel delegte"), MsgIcon::None,
                       MsgButtons::OkOnly, this);
        } else {
            runGuarded(QStringLiteral("Delete Record Error"), this,
                       [&] { ReportDeletion::deleteReport(number); });
            rerun();
        }
    }
    scrollToEnd();
}

} // namespace vesk
