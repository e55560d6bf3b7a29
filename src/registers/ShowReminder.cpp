/*
 * Shows the reminders due on the form's day in a grid, with the subject and text of a
 * double-clicked one below. The grid is filled once, at the end of the constructor; closing a
 * reminder updates the database and then removes its row instead of reading the list again. Clicks
 * lead through runGuarded to ShowReminderText and closeChosen, which find the reminder by the id
 * in its grid row. When the form sits in an MDI frame, it also places that frame on first showing
 * and on later activation.
 */
#include "registers/ShowReminder.h"

#include "common/AppState.h"
#include "common/GuardedStep.h"
#include "masters/MasterWidgets.h"
#include "platform/core/NumberText.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/FrameKeys.h"
#include "platform/ui/MessageBox.h"
#include "registers/ListRows.h"
#include "registers/ReminderStore.h"
#include "textservices/RtfFieldConvention.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace vesk {

namespace {

// Gives 0 for text without a usable number, which callers take as no id. The upper limit lies just
// below 2^53, about 9.007e15, up to which a double holds every whole number exactly.
qint64 numberIn(const QString& text)
{
    const double value = leadingNumber(text);
    return value >= 1 && value <= 9.0e15 ? qint64(value) : 0;
}

// The blank first entry heads the empty column that FillDueGrid puts in front; the other eight
// follow the column order of ReminderStore::due. Reminder Id must stay at ReminderIdCol, 4.
const QStringList DueHeadings{QString(),
                              QStringLiteral("Transaction No."),
                              QStringLiteral("Report Text"),
                              QStringLiteral("Policy No."),
                              QStringLiteral("Reminder Id"),
                              QStringLiteral("Reminder Date"),
                              QStringLiteral("Insured Name"),
                              QStringLiteral("Insured Address"),
                              QStringLiteral("Company Name")};

} // namespace

ShowReminder::ShowReminder(QWidget* parent, const QDate& today) : QWidget(parent), m_today(today)
{
    setObjectName(QStringLiteral("ShowReminder"));
    setWindowTitle(QStringLiteral("Show Reminder"));
    m_grid = new VeskGrid(this);
    m_grid->setObjectName(QStringLiteral("fg"));
    makeList(*m_grid);
    connect(m_grid, &VeskGrid::doubleClicked, this, [this](int row, int) {
        runGuarded(windowTitle(), this, [&] { ShowReminderText(row); });
        // Gives the keyboard back to the list after the text has been shown.
        m_grid->setFocus();
    });
    m_subject = MasterWidgets::makeBox(this, QStringLiteral("Subject"), 0);
    m_text = new RichTextBox(this);
    m_text->setObjectName(QStringLiteral("Reminder"));
    RtfFieldOptions options;
    options.zoomSql = QStringLiteral("SELECT Reminder.Remindertext FROM Reminder;");
    options.tabMovesOn = true;
    RtfFieldConvention::attach(m_text, options);
    m_close = new QCheckBox(QStringLiteral("Don't Show Next Time"), this);
    m_close->setObjectName(QStringLiteral("chIsClose"));
    // clicked comes from the user and not from setChecked, so unticking the box in here does not
    // call this again.
    connect(m_close, &QCheckBox::clicked, this, [this](bool ticked) {
        if (!ticked)
            return;
        // The box works like a button: it is unticked before the question, so it is ready again
        // whatever the answer.
        m_close->setChecked(false);
        runGuarded(windowTitle(), this, [&] { closeChosen(); });
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Survey Report"), this));
    layout->addWidget(m_grid, 2);
    layout->addWidget(new QLabel(QStringLiteral("Subject"), this));
    layout->addWidget(m_subject);
    layout->addWidget(new QLabel(QStringLiteral("Reminder"), this));
    layout->addWidget(m_text, 1);
    layout->addWidget(m_close);
    FrameKeys::setClosesOnEscape(*this);
    runGuarded(windowTitle(), this, [&] { FillDueGrid(); });
}

ShowReminder::~ShowReminder() = default;

void ShowReminder::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Without a frame m_placed stays false, so a form put into an MDI area later is still placed
    // when it is next shown. Once it is set, showing the form again neither moves it nor connects
    // the signal twice.
    if (m_placed || !frame)
        return;
    m_placed = true;
    // Once the frame has its size on the screen.
    QTimer::singleShot(0, this, [this] { place(1.7, 2.2); });
    // Centred again whenever it is activated later.
    connect(frame, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates was, Qt::WindowStates is) {
        // Only the change from inactive to active counts; other state changes of an already active
        // frame leave its position alone.
        if (!(was & Qt::WindowActive) && (is & Qt::WindowActive) && !IsOldDatabase)
            place(2, 2);
    });
}

// The frame's centre at the area's width / widthDivisor and height / heightDivisor.
void ShowReminder::place(double widthDivisor, double heightDivisor)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    QMdiArea* area = frame ? frame->mdiArea() : nullptr;
    // A maximized frame fills the area and is left as it is.
    if (!area || frame->isMaximized())
        return;
    const QSize client = area->viewport()->size();
    // Whole inside the work area, beside a docked pane, even where the formula would run past it.
    if (frame->width() > client.width() || frame->height() > client.height())
        frame->resize(std::min(frame->width(), client.width()), std::min(frame->height(), client.height()));
    // In an area 1000 wide, a frame 600 wide with divisor 1.7 gets 588 - 300 = 288, inside the
    // allowed 0 to 400; with divisor 2 it gets 200. A result below 0 or above 400 would be moved
    // to that limit.
    const int left = std::clamp(int(client.width() / widthDivisor) - frame->width() / 2, 0,
                                client.width() - frame->width());
    const int top = std::clamp(int(client.height() / heightDivisor) - frame->height() / 2, 0,
                               client.height() - frame->height());
    frame->move(left, top);
}

QSize ShowReminder::sizeHint() const
{
    // The layout's margins are added because the grid's own width does not include them.
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    const QSize designed = QWidget::sizeHint();
    return {std::max(designed.width(), m_grid->wholeWidth() + margins.left() + margins.right()),
            std::max(designed.height(), 520)};
}

void ShowReminder::FillDueGrid()
{
    ListRows due = ReminderStore::due(m_today);
    // Each row gains an empty first cell, so that its cells line up with DueHeadings.
    for (QStringList& row : due.rows)
        row.prepend(QString());
    // Replaces the field names from the query, which has no heading for the blank column.
    due.fields = DueHeadings;
    showRows(*m_grid, due);
    m_grid->autoSizeColumns();
}

void ShowReminder::ShowReminderText(int row)
{
    // Row 0 holds the headings, and column 1 must hold a transaction number for the row to count
    // as a reminder.
    if (row < 1 || row >= m_grid->rows() || numberIn(m_grid->textMatrix(row, 1)) == 0)
        return;
    const std::optional<ReminderStore::Reminder> r = ReminderStore::reminder(numberIn(m_grid->textMatrix(row, ReminderIdCol)));
    // A reminder deleted since the list was filled leaves the subject and text as they were.
    if (!r)
        return;
    m_subject->setText(r->subject);
    m_text->setPlainText(r->text);
}

void ShowReminder::closeChosen()
{
    // The grid's current row is closed, which need not be the one whose text was last shown by a
    // double-click.
    const int row = m_grid->row();
    if (row < 1 || row >= m_grid->rows())
        return;
    const qint64 id = numberIn(m_grid->textMatrix(row, ReminderIdCol));
    if (id == 0)
        return;
    // The second button, No, is the default, so pressing Enter at once closes nothing.
    if (messageBox(QStringLiteral("Are you sure do you want to Close this Reminder ?"), QStringLiteral("Delete Message"),
                   MsgIcon::None, MsgButtons::YesNo, this, MsgDefault::Second) != MsgResult::Yes)
        return;
    // The database comes first: if the update throws, the row stays in the list.
    ReminderStore::close(id);
    m_grid->removeItem(row);
    // The boxes are emptied so that they do not go on showing a reminder that has left the list.
    m_subject->clear();
    m_text->clear();
}

} // namespace vesk
