#pragma once

#include "common/ReportForm.h"
#include "receipts/ReceiptList.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// src/receipts, the fee receipts: ReceiptForm (this file, one instance, command 1695) with
// ReceiptRegisterPage, ReceiptRules (rules on plain values), ReceiptStore (a receipt and its
// reports' marks in one transaction; the lists read through FastQuery and ColumnTexts), ReceiptList
// (read whole, searched in memory, read again once the DataStamp moved; the register read aside
// while the window opens) and ReceiptGrid. The printed receipt
// is printing's layouts/ReceiptReport.
// Uses: common, grid, printing, printpreview.

namespace vesk {

class DatePicker;
class ReceiptRegisterPage;
class VeskGrid;

// "Receipt Form": a payment received against the fee bills of one or more reports. The
// outstanding bills are listed and searched, double-clicked into the receipt, the amount
// received per bill line typed in the fee grid; Save stores the receipt and marks its
// reports paid. The second page is the register of stored receipts.
class ReceiptForm : public QWidget, public ReportForm
{
    Q_OBJECT

public:
    explicit ReceiptForm(QWidget* parent = nullptr);
    ~ReceiptForm() override;

    void Save_data() override;
    // The receipt shown, in the shared preview.
    void Print_report() override;
    QSize sizeHint() const override;

    // How Open report opens a report (the main window's Show_report and recent list).
    using ReportOpener = std::function<void(qint32)>;
    static void setReportOpener(ReportOpener opener);

    QTabWidget* C1Tab1() const { return m_tabs; }
    ReceiptRegisterPage* registerPage() const { return m_register; }
    VeskGrid* FgPolicy() const { return m_fgPolicy; }
    VeskGrid* FgReceipt() const { return m_fgReceipt; }
    VeskGrid* fg4() const { return m_fg4; }
    QLineEdit* TxtSearch() const { return m_txtSearch; }
    QLabel* LblSearchWith() const { return m_lblSearchWith; }
    QLabel* LblReceptNo() const { return m_lblReceptNo; }
    DatePicker* DTReceiptDate() const { return m_receiptDate; }
    QLineEdit* CmbBank() const { return m_bank; }
    QLineEdit* TxtCheqNo() const { return m_cheque; }
    DatePicker* DtCheqDate() const { return m_chequeDate; }
    QLineEdit* TxtReceivedAmt() const { return m_received; }
    QLineEdit* TxtTds() const { return m_tds; }
    QLineEdit* TxtBillTotal() const { return m_billTotal; }
    QLineEdit* txtsertax() const { return m_serviceTax; }
    QPushButton* CmdSave() const { return m_cmdSave; }
    QPushButton* CmdNew() const { return m_cmdNew; }
    QPushButton* CmdClose() const { return m_cmdClose; }
    QPushButton* CmdDelete() const { return m_cmdDelete; }
    QPushButton* Openre() const { return m_openre; }
    QPushButton* CmdDelRecpt() const { return m_cmdDelRecpt; }

    qint64 receiptNumber() const { return m_receiptNo; }
    bool receiptSaved() const { return m_receiptSaved; }
    bool receiptOnFile() const { return m_receiptOnFile; }

    // Fee grid columns.
    static constexpr int AmountCol = 3;
    static constexpr int BillidCol = 6;
    static constexpr int ReceiptAmountCol = 7;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void LoadUnpaidReports();
    void AddSelectedReport(int row);
    void LoadBillLines();
    void ShowReceiptTotals();
    void feeEdited(int row, int col, bool enter);
    bool save();
    void removeRow();
    void ClearReceipt();
    void newReceipt();
    void openReport();
    void LoadStoredReceipt(qint64 number);
    void deleteReceipt();
    void searchColumnPicked(int col);
    QList<qint32> listedReports() const;
    template <class F>
    bool guarded(F&& step);

    QTabWidget* m_tabs;
    ReceiptList m_unpaid{[] { return ReceiptStore::unpaidReports(); }};
    ReceiptRegisterPage* m_register;
    VeskGrid* m_fgPolicy;
    VeskGrid* m_fgReceipt;
    VeskGrid* m_fg4;
    QLineEdit* m_txtSearch;
    QLabel* m_lblSearchWith;
    QLabel* m_lblReceptNo;
    DatePicker* m_receiptDate;
    QLineEdit* m_bank;
    QLineEdit* m_cheque;
    DatePicker* m_chequeDate;
    QLineEdit* m_received;
    QLineEdit* m_tds;
    QLineEdit* m_billTotal;
    QLineEdit* m_serviceTax;
    QPushButton* m_cmdSave;
    QPushButton* m_cmdNew;
    QPushButton* m_cmdClose;
    QPushButton* m_cmdDelete;
    QPushButton* m_openre;
    QPushButton* m_cmdDelRecpt;

    QString m_searchField = QStringLiteral("Reporttext"); // TxtFieldnm
    qint64 m_receiptNo = 0;                                // TxtReceiptNo
    qint32 m_billTransactionno = 0;
    bool m_receiptSaved = false;
    bool m_receiptOnFile = false;
};

} // namespace vesk
