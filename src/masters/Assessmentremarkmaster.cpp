/*
 * Shows the remarks in a list and edits one of them at a time in the boxes below it. m_idno holds
 * the key of the opened remark, 0 for a new one, and decides whether Save adds or rewrites.
 * Opening a row, New, Save and Delete each set it first and call setCaption afterwards, so that
 * the title and the Delete button follow. After each write the list is read again from the table.
 */
#include "masters/Assessmentremarkmaster.h"

#include "common/GuardedStep.h"
#include "common/RowChecks.h"
#include "masters/AssessmentRemarkStore.h"
#include "masters/ListTypeAhead.h"
#include "masters/MasterGrid.h"
#include "masters/MasterWidgets.h"
#include "platform/core/VeskError.h"
#include "platform/db/Recordset.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenEdit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

namespace {
constexpr int RemarkTextCol = 1; // fgremark: text, key, flag
constexpr int RemarkKeyCol = 2;
constexpr int FlagCol = 3;
constexpr int RemarkTypeAheadMs = 5000;
} // namespace

Assessmentremarkmaster::Assessmentremarkmaster(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Assessmentremarkmaster"));
    setModal(true);

    m_fgremark = new VeskGrid(this);
    m_fgremark->setObjectName(QStringLiteral("fgremark"));
    MasterGrid::setUp(*m_fgremark);
    m_typeAhead = new ListTypeAhead(m_fgremark, RemarkTypeAheadMs);
    m_remark = MasterWidgets::makeFieldBox(this, QStringLiteral("Remark"), QStringLiteral("AssessmentRemark"),
                                           QStringLiteral("AsmtRemark"));
    m_isdelete = new QCheckBox(QStringLiteral("Is Delete"), this);
    m_isdelete->setObjectName(QStringLiteral("isdelete"));
    m_save = MasterWidgets::makeButton(this, QStringLiteral("Save"), QStringLiteral("Command1"));
    m_new = MasterWidgets::makeButton(this, QStringLiteral("New"), QStringLiteral("Command2"));
    m_delete = MasterWidgets::makeButton(this, QStringLiteral("Delete"), QStringLiteral("Command3"));
    m_exit = MasterWidgets::makeButton(this, QStringLiteral("Exit"), QStringLiteral("Command4"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Remark/Damages"), m_remark);
    form->addRow(QString(), m_isdelete);
    QHBoxLayout* buttons = MasterWidgets::buttonRow({m_save, m_new, m_delete, m_exit});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fgremark, 1);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(600, 480);

    MasterGrid::pickRows(*m_fgremark, this, [this](int row) { remarkOpened(row); });
    connect(m_fgremark, &VeskGrid::keyUp, this, [this](int keyCode, Qt::KeyboardModifiers) {
        if (keyCode == KeyCode::Return)
            remarkOpened(m_fgremark->row());
    });
    OpenEdit::onSave(*m_save, *this, [this] { save(); });
    connect(m_new, &QPushButton::clicked, this, &Assessmentremarkmaster::newRemark);
    connect(m_delete, &QPushButton::clicked, this, &Assessmentremarkmaster::remove);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);

    bindRemarks();
    setCaption();
}

void Assessmentremarkmaster::bindRemarks()
{
    Recordset rs;
    AssessmentRemarkStore::openRemarks(rs);
    MasterGrid::bind(*m_fgremark, rs);
    // Hidden but still read: save finds its row by this key, and remove takes the key of the
    // current row from it.
    m_fgremark->setColHidden(RemarkKeyCol, true);
    m_fgremark->setColDataType(FlagCol, GridDataType::Boolean);
    m_fgremark->setColWidth(FlagCol, 1000);
    m_fgremark->setTextMatrix(0, RemarkTextCol, QStringLiteral("Remark/Damages"));
    m_fgremark->setTextMatrix(0, FlagCol, QStringLiteral("Is Delete"));
    fitRemarkColumn();
}

void Assessmentremarkmaster::fitRemarkColumn()
{
    // The text column gets the grid's width divided by 1.2: of 9000 twips it takes 7500 and leaves
    // 1500 for the other columns, 1000 of them for the flag.
    m_fgremark->setColWidth(RemarkTextCol, int(pixelsToTwips(m_fgremark->width()) / 1.2));
}

// The text column is a share of the grid's width, not a fixed size, so it is worked out again
// whenever the window changes.
void Assessmentremarkmaster::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitRemarkColumn();
}

void Assessmentremarkmaster::setCaption()
{
    MasterWidgets::showSavedRow(m_delete, !isNewMode());
    setWindowTitle(isNewMode() ? QStringLiteral("Assessment Remark Master (New record)")
                               : QStringLiteral("Assessment Remark Master  Master (Edit mode)"));
}

void Assessmentremarkmaster::remarkOpened(int row)
{
    // Keeps out the heading row and any row number outside the list, such as when nothing is
    // current.
    if (row < m_fgremark->fixedRows() || row >= m_fgremark->rows())
        return;
    // Read from the table by the row's text, not taken from the grid, so a remark changed or
    // deleted elsewhere since the list was filled opens nothing.
    const std::optional<AssessmentRemarkStore::Remark> remark =
        AssessmentRemarkStore::firstWithText(m_fgremark->textMatrix(row, RemarkTextCol));
    if (!remark)
        return;
    m_remark->setText(remark->text);
    m_isdelete->setChecked(remark->delitm);
    m_remark->setFocus();
    m_idno = remark->idno;
    setCaption();
}

void Assessmentremarkmaster::save()
{
    // Checked here ahead of the store's own check, so the cursor can go back to the box.
    if (RowChecks::isBlank(m_remark->text())) {
        messageBox(AssessmentRemarkStore::NoRemark, {}, MsgIcon::Critical, MsgButtons::OkOnly, this);
        m_remark->setFocus();
        return;
    }
    const bool done = runGuarded(QStringLiteral("Save Error"), this, [&] {
        // Key 0 adds a remark. The returned key is kept, so that a second Save rewrites the same
        // row.
        m_idno = AssessmentRemarkStore::saveRemark(m_idno, m_remark->text(), m_isdelete->isChecked());
    });
    if (!done)
        return;
    m_remark->setModified(false); // stored: Esc may close the window
    bindRemarks();
    // The reload rebuilds the rows, so the saved remark is found again by its key; its text could
    // occur twice.
    const int row = MasterGrid::findKeyRow(*m_fgremark, RemarkKeyCol, m_idno);
    if (row >= 0)
        m_fgremark->setCurrentCell(row, RemarkTextCol);
    setCaption();
}

void Assessmentremarkmaster::newRemark()
{
    // This alone makes the next Save add a remark instead of rewriting the one that was open.
    m_idno = 0;
    m_remark->clear();
    m_remark->setFocus();
    setCaption();
}

void Assessmentremarkmaster::remove()
{
    // The opened remark, or else the list's current row.
    qint64 idno = m_idno;
    if (idno == 0)
        idno = MasterGrid::keyAt(*m_fgremark, m_fgremark->row(), RemarkKeyCol);
    // Nothing is open and the list's row has no key, as in an empty list, so there is nothing to
    // ask about.
    if (idno == 0)
        return;
    // No is the default button, so Enter alone does not delete.
    if (messageBox(QStringLiteral("Are sure you want delete this record."), {}, MsgIcon::None, MsgButtons::YesNo, this,
                   MsgDefault::Second)
        != MsgResult::Yes)
        return;
    const bool done = runGuarded(QStringLiteral("Delete Record Error"), this,
                                 [&] { AssessmentRemarkStore::deleteRemark(idno); });
    if (!done)
        return;
    m_remark->clear();
    bindRemarks();
    // The key no longer exists. Left in place, it would make the next Save aim at the deleted row.
    m_idno = 0;
    setCaption();
}

} // namespace vesk
