/*
 * Shows the stored receipts in a grid and narrows them as the user types. Typed text reaches
 * searchChanged, which loads the whole register for an empty word and otherwise searches the
 * picked field; both ways go through the same in-memory list. A double-click sends the number in
 * column 0 out as receiptPicked.
 */
#include "receipts/ReceiptRegisterPage.h"

#include "common/GuardedStep.h"
#include "platform/core/NumberText.h"
#include "platform/db/ReadAside.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"
#include "receipts/ReceiptGrid.h"
#include "receipts/ReceiptStore.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vesk {

ReceiptRegisterPage::ReceiptRegisterPage(QWidget* parent)
    : QWidget(parent), m_search(new QComboBox(this)), m_word(new QLineEdit(this)), m_grid(new VeskGrid(this))
{
    m_search->setObjectName(QStringLiteral("CmbSearch"));
    m_word->setObjectName(QStringLiteral("TxtSearch2"));
    m_grid->setObjectName(QStringLiteral("FgReceiptReg"));
    ReceiptGrid::makeList(*m_grid);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Search By :"), this));
    searchRow->addWidget(m_search);
    searchRow->addWidget(m_word, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(m_grid, 1);

    connect(m_word, &QLineEdit::textChanged, this, &ReceiptRegisterPage::searchChanged);
    connect(m_grid, &VeskGrid::doubleClicked, this, [this](int row, int) {
        // Heading rows and positions past the last row name no receipt.
        if (row < m_grid->fixedRows() || row >= m_grid->rows())
            return;
        Q_EMIT receiptPicked(keyOfText(m_grid->textMatrix(row, 0)));
    });
}

void ReceiptRegisterPage::LoadReceiptRegister()
{
    // An empty word returns every row, so the column here only has to be one that exists.
    ReceiptGrid::show(*m_grid, m_receipts.search(ReceiptStore::registerColumns().first(), QString()));
    ReceiptGrid::setWidths(*m_grid, {900, 1200, 1500, 1000, 1100, 1100, 800, 1400, 3000, 1200});
    // Filled only while empty, so a later reload keeps the field the user picked. Adding items to
    // an empty combo box selects the first, and -1 takes that back so that the user has to choose.
    if (m_search->count() == 0) {
        m_search->addItems(ReceiptGrid::headings(*m_grid));
        m_search->setCurrentIndex(-1);
    }
}

void ReceiptRegisterPage::LoadReceiptRegisterBeside(const std::function<void()>& meanwhile)
{
    {
        // Declared before the reader that fills it by reference, so it is destroyed after it, also
        // when meanwhile throws.
        ReceiptStore::Rows rows;
        ReadAside aside(QStringLiteral("Receipt Register"),
                        [&rows](Connection& connection) { rows = ReceiptStore::receipts(connection); });
        meanwhile();
        // The rows are touched only after the wait. If it reports false nothing is adopted, and
        // the load below goes through the list's own reader when that needs rows.
        if (aside.wait())
            m_receipts.adopt(std::move(rows), aside.stamp());
    }
    LoadReceiptRegister();
}

void ReceiptRegisterPage::SearchReceiptRegister()
{
    ReceiptGrid::show(*m_grid, m_receipts.search(m_search->currentText(), m_word->text()));
}

void ReceiptRegisterPage::searchChanged()
{
    runGuarded(QStringLiteral("Receipt Register"), this, [this] {
        // With no field picked the column name would be empty, which the list refuses as unknown.
        if (m_search->currentIndex() < 0) {
            messageBox(QStringLiteral(" Please Select Any Field For Search! "), QString(), MsgIcon::Exclamation,
                       MsgButtons::OkOnly, this);
            m_search->setFocus();
            return;
        }
        if (m_word->text().isEmpty())
            LoadReceiptRegister();
        else
            SearchReceiptRegister();
    });
}

} // namespace vesk
