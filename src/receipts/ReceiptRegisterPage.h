#pragma once

#include "receipts/ReceiptList.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLineEdit;

namespace vesk {

class VeskGrid;

// The receipt window's "Receipt Re&gister" page: the stored receipts, searched on any of
// their columns; a double-click hands a receipt to the receipt page.
class ReceiptRegisterPage : public QWidget
{
    Q_OBJECT

public:
    explicit ReceiptRegisterPage(QWidget* parent = nullptr);

    // All receipts; the search list is filled from the headings the first time.
    void LoadReceiptRegister();
    // The same, the receipts read on a connection of their own while `meanwhile` runs here.
    void LoadReceiptRegisterBeside(const std::function<void()>& meanwhile);
    void SearchReceiptRegister();

    QComboBox* CmbSearch() const { return m_search; }
    QLineEdit* TxtSearch2() const { return m_word; }
    VeskGrid* FgReceiptReg() const { return m_grid; }

Q_SIGNALS:
    // The receipt of the row double-clicked (its whole-number Reciptno).
    void receiptPicked(qint64 number);

private:
    void searchChanged();

    QComboBox* m_search;
    QLineEdit* m_word;
    VeskGrid* m_grid;
    ReceiptList m_receipts{[] { return ReceiptStore::receipts(); }};
};

} // namespace vesk
