/*
 * Keeps a library of remark texts in a modal window with a list above and an editor below. A
 * picked row's number is used to fetch its text from the store into the editor, and Save, Delete
 * and New all act on that remembered number. The number is the window's whole mode: 0 means that
 * the editor holds a new remark, anything else that a stored one is loaded. Whatever changes the
 * number must therefore also refresh the Delete button.
 */
#include "masters/RemarkMaster.h"
#include "masters/AssessmentRemarkStore.h"
#include "common/RowChecks.h"

#include "common/GuardedStep.h"
#include "masters/MasterGrid.h"
#include "masters/MasterWidgets.h"
#include "masters/StockRemarkStore.h"
#include "platform/core/VeskError.h"
#include "platform/db/Recordset.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenEdit.h"
#include "textservices/RtfFieldConvention.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

namespace {
// These must match the column order of the recordset that openRemarks fills, as the grid is read
// by position.
constexpr int NumberCol = 1; // fg: number, text
constexpr int StockTextCol = 2;
} // namespace

RemarkMaster::RemarkMaster(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RemarkMaster"));
    setWindowTitle(QStringLiteral("Add Edit Remark Master"));
    setModal(true);

    m_fg = new VeskGrid(this);
    m_fg->setObjectName(QStringLiteral("fg"));
    MasterGrid::setUp(*m_fg);
    m_fg->setWordWrap(true);
    m_remark = new RichTextBox(this);
    m_remark->setObjectName(QStringLiteral("Remark"));
    // The options are filled in completely before attach receives them.
    RtfFieldOptions rtf;
    rtf.zoomSql = StockRemarkStore::ZoomHistorySql;
    rtf.tabMovesOn = true;
    RtfFieldConvention::attach(m_remark, rtf);
    m_add = MasterWidgets::makeButton(this, QStringLiteral("Save"), QStringLiteral("Cmdadd"));
    m_new = MasterWidgets::makeButton(this, QStringLiteral("New"), QStringLiteral("CmdNew"));
    m_delete = MasterWidgets::makeButton(this, QStringLiteral("Delete"), QStringLiteral("CmdDelete"));
    m_close = MasterWidgets::makeButton(this, QStringLiteral("Close"), QStringLiteral("CmdClose"));

    QHBoxLayout* buttons = MasterWidgets::buttonRow({m_add, m_new, m_delete, m_close});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Remark List"), this));
    layout->addWidget(m_fg, 3);
    layout->addWidget(new QLabel(QStringLiteral("Assessment remark"), this));
    layout->addWidget(m_remark, 2);
    layout->addLayout(buttons);
    resize(640, 520);

    MasterGrid::pickRows(*m_fg, this, [this](int row) { remarkPicked(row); });
    OpenEdit::onSave(*m_add, *this, [this] { Save_Remark(); });
    connect(m_new, &QPushButton::clicked, this, &RemarkMaster::New_Remark);
    connect(m_delete, &QPushButton::clicked, this, &RemarkMaster::Delete_Remark);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    // The list must be bound after the grid has been set up; the number is still 0 here, so the
    // window opens in new mode.
    bindRemarks();
    showDeleteState();
    // The list is for picking: a remark typed at once goes into the box.
    m_remark->setFocus();
}

void RemarkMaster::showDeleteState()
{
    MasterWidgets::showSavedRow(m_delete, !isNewMode());
}

void RemarkMaster::bindRemarks()
{
    // A local recordset is enough, because it is opened anew for each binding and no other method
    // needs it.
    Recordset rs;
    StockRemarkStore::openRemarks(rs);
    MasterGrid::bind(*m_fg, rs);
    m_fg->setColWidth(NumberCol, 1600);
    m_fg->setColWidth(StockTextCol, 7000);
}

void RemarkMaster::remarkPicked(int row)
{
    // A row without a key gives 0, and the remark in the editor is then left alone.
    const qint64 number = MasterGrid::keyAt(*m_fg, row, NumberCol);
    if (number == 0)
        return;
    Load_Remark(number);
    m_fg->setFocus();
}

void RemarkMaster::Load_Remark(qint64 remarknumber)
{
    // The text is read from the store by number, not from the grid cell. If the remark no longer
    // exists, the editor and the current number stay unchanged, so the two still belong together.
    const std::optional<QString> text = StockRemarkStore::remarkText(remarknumber);
    if (!text)
        return;
    m_remark->setPlainText(*text);
    m_remarknumber = remarknumber;
    showDeleteState();
}

void RemarkMaster::Save_Remark()
{
    // Stops a blank text before it can overwrite a loaded remark or add an empty one.
    if (RowChecks::isBlank(m_remark->text())) {
        messageBox(AssessmentRemarkStore::NoRemark, {}, MsgIcon::Critical, MsgButtons::OkOnly, this);
        m_remark->setFocus();
        return;
    }
    const bool done = runGuarded(QStringLiteral("Save Error"), this, [&] {
        // In new mode this passes 0 and keeps the key that comes back, so pressing Save again
        // rewrites the same remark and does not add a second one.
        m_remarknumber = StockRemarkStore::saveRemark(m_remarknumber, m_remark->text());
    });
    if (!done)
        return;
    bindRemarks();
    // Binding has rebuilt the list, so the saved remark is found again by its number and not by
    // its earlier row.
    const int row = MasterGrid::findKeyRow(*m_fg, NumberCol, m_remarknumber);
    if (row >= 0)
        m_fg->setCurrentCell(row, StockTextCol);
    showDeleteState();
}

void RemarkMaster::New_Remark()
{
    m_remark->clear();
    m_remark->setFocus();
    // Forgetting the number is what makes the next save an insert; clearing the text alone would
    // leave the old remark as its target.
    m_remarknumber = 0;
    showDeleteState();
}

void RemarkMaster::Delete_Remark()
{
    if (isNewMode())
        return;
    if (messageBox(QStringLiteral("Are you sure do you want to delete this Remark ?"), QStringLiteral("Delete Message"),
                   MsgIcon::None, MsgButtons::YesNo, this, MsgDefault::Second)
        == MsgResult::Yes) {
        // On failure the remark stays in the editor under its number, and the list is not read
        // again.
        const bool done = runGuarded(QStringLiteral("Delete Record Error"), this,
                                     [&] { StockRemarkStore::deleteRemark(m_remarknumber); });
        if (!done)
            return;
        New_Remark();
    }
    // Runs after "No" as well, so the list is read again whichever answer was given.
    bindRemarks();
}

} // namespace vesk
