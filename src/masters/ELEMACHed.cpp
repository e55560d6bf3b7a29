/*
 * Fills a grid with the headings of the kind chosen in m_kind and lets the user add a heading or
 * change the text of one. The hidden box m_hid holds the edit state: empty means the next save
 * adds, a key means it rewrites that heading. Picking a row fills it together with m_desc; New and
 * a reload of the list clear both. A save checks the text, asks KindHeadingStore whether the kind
 * has it already, writes through the store and then reloads, which puts the window back to adding.
 */
#include "masters/ELEMACHed.h"

#include "common/GuardedStep.h"
#include "common/RowChecks.h"
#include "masters/KindHeadingStore.h"
#include "masters/MasterGrid.h"
#include "masters/MasterWidgets.h"
#include "platform/core/VeskError.h"
#include "platform/db/Recordset.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

ELEMACHed::ELEMACHed(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ELEMACHed"));
    setWindowTitle(QStringLiteral("Misc/ Eng/ Fire Heading"));
    setModal(true);

    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("Combo1"));
    m_kind->addItems(KindHeadingStore::Kinds);
    // addItems on an empty combo box selects its first item. Going back to -1 here makes the
    // setCurrentIndex(0) at the end of the constructor a real change, so that it raises the signal
    // that loads the list.
    m_kind->setCurrentIndex(-1);
    m_grid = new VeskGrid(this);
    m_grid->setObjectName(QStringLiteral("VSFlexGrid1"));
    MasterGrid::setUp(*m_grid);
    m_grid->setFixedCols(0);
    m_grid->setCols(3);
    const char* headings[] = {"ID", "Sr No", "Description"};
    const int widths[] = {810, 960, 4665};
    for (int c = 0; c < 3; ++c) {
        m_grid->setTextMatrix(0, c, QLatin1String(headings[c]));
        m_grid->setColWidth(c, widths[c]);
    }
    m_grid->setColHidden(IdCol, true);
    m_desc = MasterWidgets::makeFieldBox(this, QStringLiteral("TxtDesc"), QStringLiteral("HeadingMaster"),
                                         QStringLiteral("Heading"));
    m_hid = MasterWidgets::makeBox(this, QStringLiteral("TxtHid"), 12);
    m_hid->hide();
    m_new = MasterWidgets::makeButton(this, QStringLiteral("&New"), QStringLiteral("CmdNew"));
    m_save = MasterWidgets::makeButton(this, QStringLiteral("Save"), QStringLiteral("Command1"));
    m_close = MasterWidgets::makeButton(this, QStringLiteral("Close"), QStringLiteral("Command2"));

    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(new QLabel(QStringLiteral("Category :"), this));
    kindRow->addWidget(m_kind);
    kindRow->addStretch();
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Description :"), m_desc);
    QHBoxLayout* buttons = MasterWidgets::buttonRow({m_new, m_save, m_close});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kindRow);
    layout->addWidget(new QLabel(QStringLiteral("Heading List"), this));
    layout->addWidget(m_grid, 1);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(520, 460);
    // Tab goes from the category to the box the user fills and its buttons; the list, for
    // picking, comes last (the list's view takes the focus, not the grid around it).
    setTabOrder(m_kind, m_desc);
    setTabOrder(m_desc, m_new);
    setTabOrder(m_new, m_save);
    setTabOrder(m_save, m_close);
    setTabOrder(m_close, m_grid->view());

    connect(m_kind, &QComboBox::currentIndexChanged, this, &ELEMACHed::Load_KindHeadings);
    MasterGrid::pickRows(*m_grid, this, [this](int row) { headingPicked(row); });
    connect(m_new, &QPushButton::clicked, this, &ELEMACHed::newHeading);
    OpenEdit::onSave(*m_save, *this, [this] { save(); });
    // The description is the window's one box: Enter in it saves, as Save does.
    connect(m_desc, &QLineEdit::returnPressed, m_save, &QPushButton::click);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    // This must come after the connections: the step from -1 to 0 raises currentIndexChanged, and
    // that runs Load_KindHeadings for ENG, the first entry of Kinds.
    m_kind->setCurrentIndex(0);
}

void ELEMACHed::Load_KindHeadings()
{
    Recordset rs;
    KindHeadingStore::openKindHeadings(rs, m_kind->currentText());
    m_grid->setRedraw(false);
    // One heading row plus a row for each record: 3 headings give 4 rows, filled from 1 to 3. A
    // kind without headings keeps row 0 alone, and the loop with its moveFirst is skipped.
    m_grid->setRows(1 + rs.recordCount());
    if (rs.recordCount() > 0) {
        int row = 1;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++row) {
            m_grid->setTextMatrix(row, IdCol, rs.text(QStringLiteral("HedId")));
            m_grid->setTextMatrix(row, SrnoCol, rs.text(QStringLiteral("DefaSrno")));
            m_grid->setTextMatrix(row, DescriptionCol, rs.text(QStringLiteral("Heading")));
        }
    }
    m_grid->setRedraw(true);
    // The key belongs to the list just replaced. If it stayed, a save after a change of kind would
    // rewrite that old heading, and since the store also writes Shiftto, it would move it to the
    // kind now chosen.
    m_hid->clear();
    m_desc->clear();
}

void ELEMACHed::headingPicked(int row)
{
    const qint64 hedId = MasterGrid::keyAt(*m_grid, row, IdCol);
    // A row without a key leaves both boxes alone, so a heading opened before stays open.
    if (hedId == 0)
        return;
    m_hid->setText(QString::number(hedId));
    m_desc->setText(m_grid->textMatrix(row, DescriptionCol));
}

void ELEMACHed::save()
{
    const QString text = m_desc->text();
    if (RowChecks::isBlank(text)) {
        messageBox(KindHeadingStore::NoHeading, QStringLiteral("Save Error"),
                   MsgIcon::Information, MsgButtons::OkOnly, this);
        m_desc->setFocus();
        return;
    }
    const QString kind = m_kind->currentText();
    // A refusal answers false from inside the step, and the reload below is then skipped, because
    // it would wipe the text the user has to correct.
    const bool done = runGuarded(QStringLiteral("Save Error"), this, [&] {
        // The search stays within the chosen kind, so ENG and FIR may each have a heading of the
        // same text.
        if (KindHeadingStore::headingExists(kind, text)) {
            messageBox(QStringLiteral(" Could not save duplicate entries ! "), QStringLiteral("Duplication !"),
                       MsgIcon::Information, MsgButtons::OkOnly, this);
            if (m_grid->rows() > m_grid->fixedRows())
                m_grid->setCurrentCell(m_grid->rows() - 1, DescriptionCol);
            return false;
        }
        // An empty m_hid converts to 0, which makes the store add a heading; "17" makes it rewrite
        // heading 17.
        KindHeadingStore::saveKindHeading(m_hid->text().toLongLong(), kind, text);
        return true;
    });
    if (!done)
        return;
    Load_KindHeadings();
    m_desc->setFocus();
}

void ELEMACHed::newHeading()
{
    m_desc->clear();
    m_desc->setFocus();
    m_hid->clear();
}

} // namespace vesk
