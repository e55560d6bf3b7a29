/*
 * Builds the tab for the end remark and the enclosures, and feeds the remark from a grid of stock
 * remarks. The grid stays empty until loadStockRemarks is called, which the constructor does not
 * do; editRemarkLibrary calls it again after the library dialog closes. A double-click passes its
 * row to pickStockRemark, which adds that row's text to the remark box.
 */
#include "motor/EndRemarkPage.h"

#include "common/GuardedStep.h"
#include "masters/MasterGrid.h"
#include "masters/RemarkMaster.h"
#include "textservices/RichField.h"
#include "platform/db/Recordset.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "textservices/RtfTextProcedures.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>

#include <algorithm>

namespace vesk {

namespace {

RtfFieldOptions remarkOptions(const QString& field, bool spelling)
{
    RtfFieldOptions options;
    options.spelling = spelling;
    // The field name serves both as a column in the SQL text and as the id of the default, so it
    // has to be a real column of PolicyMaster.
    options.zoomSql = QStringLiteral("SELECT PolicyMaster.%1  From PolicyMaster WHERE (((PolicyMaster.PolicyCode)<=2));")
                          .arg(field);
    options.defaId = field;
    options.tabMovesOn = true;
    return options;
}

} // namespace

EndRemarkPage::EndRemarkPage(QWidget* parent) : QWidget(parent)
{
    m_remark = makeRichField(this, QStringLiteral("Remark"), remarkOptions(QStringLiteral("Remark"), true));
    m_remark->setToolTip(QStringLiteral("Press F5 key to set default remark"));
    m_enclose = makeRichField(this, QStringLiteral("Enclose"), remarkOptions(QStringLiteral("Enclose"), false));
    m_enclose->setToolTip(QStringLiteral("Press F5 Key to change default setting, Press F2 Key to zoom and edit text"));
    m_fgr = new VeskGrid(this);
    m_fgr->setObjectName(QStringLiteral("Fgr"));
    MasterGrid::setUp(*m_fgr);
    m_fgr->setToolTipText(QStringLiteral("Double click on this line to add to remark"));
    m_editRemark = new QPushButton(QStringLiteral("Add Edit Remark Library"), this);
    m_editRemark->setObjectName(QStringLiteral("CmdEditRemark"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("End Remark"), this), 0, 0);
    layout->addWidget(m_remark, 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("Enclosures"), this), 2, 0);
    layout->addWidget(m_enclose, 3, 0, 3, 1);
    layout->addWidget(m_fgr, 1, 1);
    auto* hint = new QLabel(QStringLiteral("Double click on one or more above lines to add in remark"), this);
    hint->setWordWrap(true);
    layout->addWidget(hint, 2, 1);
    layout->addWidget(m_editRemark, 3, 1, Qt::AlignLeft | Qt::AlignTop);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    layout->setRowStretch(1, 3);
    layout->setRowStretch(5, 2);

    connect(m_fgr, &VeskGrid::doubleClicked, this, [this](int row, int) { pickStockRemark(row); });
    connect(m_editRemark, &QPushButton::clicked, this,
            [this] { runGuarded(QStringLiteral("VESK ERROR"), this, [this] { editRemarkLibrary(); }); });
}

void EndRemarkPage::fillDefaults()
{
    const QString remark = m_remark->text();
    // all_of is true for no characters at all, so both "" and "   " pass. A tab or line break
    // counts as content: "  \n" keeps the default out.
    if (std::all_of(remark.cbegin(), remark.cend(), [](QChar c) { return c == u' '; }))
        LoadDefaultIfEmpty(m_remark, QStringLiteral("Remark"));
    LoadDefaultIfEmpty(m_enclose, QStringLiteral("Enclose"));
}

void EndRemarkPage::loadStockRemarks()
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT RemarkMaster.Remark FROM RemarkMaster ORDER BY Remarknumber"));
    MasterGrid::bind(*m_fgr, rs);
}

void EndRemarkPage::pickStockRemark(int row)
{
    // A double-click on the header rows, or a row past the end, adds nothing.
    if (row < m_fgr->fixedRows() || row >= m_fgr->rows())
        return;
    // Inserting over a selection would replace it, so the selection is dropped first and the caret
    // stays where it was. textCursor returns a copy, which is why it has to be set back into the
    // box.
    QTextCursor caret = m_remark->textCursor();
    caret.clearSelection();
    m_remark->setTextCursor(caret);
    // The text is read from column 1, which relies on loadStockRemarks selecting Remark as its
    // only field.
    m_remark->insertAtCaret(m_fgr->textMatrix(row, 1) + u'\n');
}

void EndRemarkPage::editRemarkLibrary()
{
    RemarkMaster master(window());
    master.exec();
    // Runs however the dialog was closed, as the result of exec is not looked at.
    loadStockRemarks();
}

} // namespace vesk
