#pragma once

#include "feebill/FeeBillProfile.h"
#include "feebill/FeeBillStore.h"

#include <QHash>

#include <QWidget>
#include <functional>
#include <optional>
#include <memory>
#include <utility>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QLineEdit;

// src/feebill, the survey fee bill every report window carries, built once: FeeBillPage (this
// file, the tab; its grids' editing in FeeBillEditing.cpp) saved inside its host's save
// transaction; FeeBillProfile (motor, reinspection, theftOpinion, investigation, miscellaneous:
// every difference between the hosts, as data); the rules apart: FeeScales, BillLineRules,
// ExpenseRules; BillTable (each grid's table and columns) and FeeBillStore (rows by key, the
// template BillShowMaster, the addressee).
// Uses: common, grid, richtext, particulars.

namespace vesk {

class GridNotice;
class ParticularsDateEditor;
class Recordset;
class RichTextBox;
class VeskGrid;
enum class GridEditEnd;

// What the fee bill needs of the report window that carries it.
struct FeeBillHost
{
    std::function<qint32()> transactionno;
    std::function<bool()> isNewReport;
    // The insurer and office keys the report shows (0 for none).
    std::function<std::pair<qint32, qint32>()> insurerOffice;
    // Whether the professional fee follows the Estimate box (a motor final report).
    std::function<bool()> feeFromEstimate;
};

// The survey fee bill tab: the expense grids fg1 (travelling), fg2 (halting), fg3 (other
// charges), the bill lines fg4 laid out from the template, the totals grid Fgtot and the
// boxes. One instance per report window; the window's differences come in its profile.
class FeeBillPage : public QWidget
{
    Q_OBJECT

public:
    explicit FeeBillPage(FeeBillProfile profile, QWidget* parent = nullptr);

    void setHost(FeeBillHost host) { m_host = std::move(host); }
    const FeeBillProfile& profile() const { return m_profile; }

    // At the window's load: the drop-downs of earlier values, the first row numbers and
    // the bill lines from the template.
    void Init_BillGrids();
    // Reads the report's stored expense rows and bill lines, for the load that follows.
    void Open_Bill();
    // A saved report's stored bill (read by Open_Bill) into the tab, then the tax and the totals.
    void Init_Bill(const Recordset& policy);
    // Inside the report save's transaction: the header fields on the report's record, then
    // every expense row and bill line. The keys given to new rows go again when the
    // transaction rolls back.
    void Save_Bill(Recordset& policy);
    // A save the user did not ask for (the motor report's save after each particular) stores a
    // row typed without its amount no more than before, and says nothing: the user's own save
    // refuses it.
    void setSaveIsAutomatic(bool automatic) { m_automaticSave = automatic; }
    // The tab is shown: the addressee when it is empty or the insurer or office changed,
    // then the professional fee of the host's scale.
    void tabShown();
    // The assessment totals' Estimate and Assessed figures; with the assessed-slab scale the
    // professional fee follows.
    void setTotalsBoxes(const QString& estimate, const QString& assessed);
    // The addressee from the report's insurer and office (F2 in the box).
    void Set_BillTo();
    // The service tax of the bill lines, on the professional fee or on the whole bill.
    void Calc_ServiceTax();
    // The bill total and grand total, with the grand total in words.
    void Calc_BillTotal();
    // The travelling sub-total into bill line 2 with the total kilometres and visits, then
    // the totals (a host that recomputes them when its bill tab is selected).
    void Calc_TravelTotals();

    VeskGrid* fg1() const { return m_fg1; }
    VeskGrid* fg2() const { return m_fg2; }
    VeskGrid* fg3() const { return m_fg3; }
    VeskGrid* fg4() const { return m_fg4; }
    VeskGrid* Fgtot() const { return m_fgtot; }
    RichTextBox* txtbillto() const { return m_billTo; }
    QLineEdit* Estimate() const { return m_estimate; }
    QLineEdit* Assessed() const { return m_assessed; }
    QLineEdit* txtnophoto() const { return m_photoNo; }
    QLineEdit* txtrateperphoto() const { return m_photoRate; }
    QLineEdit* txtsertax() const { return m_taxRate; }
    QLineEdit* txttotalsertax() const { return m_tax; }
    QLineEdit* txtgtotal() const { return m_grandTotal; }
    QLineEdit* txttotalkm() const { return m_totalKm; }
    QLineEdit* txttotalvisit() const { return m_totalVisit; }
    QCheckBox* chksertax() const { return m_onTotal; }
    QCheckBox* Check1() const { return m_payer; }
    QLabel* amountInWords() const { return m_inWords; }
    ParticularsDateEditor* DTPicker13() const { return m_date; }

    // The amount text of bill line n (1 professional fee ... 5 other charges).
    QString lineAmount(int line) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // What its content asks for, which the scroll area around it hides: a report window opens
    // wide enough for the bill.
    QSize sizeHint() const override;

private:
    // The grids beside the boxes where the page has room for both, above them otherwise.
    void arrangeSides();
    QWidget* buildGrids();
    QWidget* buildBoxes();
    void connectBoxes();
    void connectGrids();
    void setLineAmount(int line, const QString& text);
    QStringList lineAmounts() const;
    void Set_PhotoCharges();
    void Set_BillLayout();
    void Load_Bill(const Recordset& policy);
    // The step, its error shown under the profile's title and ended there where it has one.
    void withOwnLoadErrors(const std::function<void()>& step);
    void loadGrid(VeskGrid& grid, const BillTable& table);
    void applyFeeScale();
    void showPayerCaption();
    void MotorFeCalculate();
    void Assessed_LostFocus();
    void serviceTaxBasisChanged();
    bool isNew() const;
    // The addressee composed from the insurer and office the report shows.
    void composeBillTo();

    // Editing (FeeBillEditing.cpp).
    void fg1BeforeEdit(int row, int col, bool* cancel);
    void fg1StartEdit(int row, int col, bool* cancel);
    void fg1AfterEdit(int row, int col, bool enter);
    void fg2AfterEdit(GridEditEnd how);
    void fg3AfterEdit(GridEditEnd how);
    void fg4AfterEdit(int row, GridEditEnd how);
    void warnNotSaved(const QString& message);
    // A new report's message at the end of an edit by Enter or Tab, unless the grid gave it
    // since the edit began.
    void notSavedAfterEdit(VeskGrid& grid, GridEditEnd how, const QString& message);
    void Calc_TravelRow(int row, int col);
    void Calc_HaltingTotals();
    void Calc_OtherTotals();
    void Sum_Line(VeskGrid& grid, int amountCol, int line);
    void Next_TravelCell();
    void Next_Cell(VeskGrid& grid, int lastCol, int amountCol);
    void deleteRow(VeskGrid& grid, const BillTable& table);
    void afterDelete(VeskGrid& grid);
    void Save_BillLines();
    void Save_BillLine(int row);
    void Save_BillHeader(Recordset& policy);
    void Save_TravelRow(int row);
    void Save_HaltingRow(int row);
    void Save_OtherRow(int row);
    void saveGridRow(VeskGrid& grid, const BillTable& table, int row);
    // Refuses the save at the first expense row the row save would pass by, its amount cell
    // made current.
    void refuseRowsPassedBy();
    // Every row of the grid through its row save, the stored rows read at once.
    void saveEveryRow(VeskGrid& grid, const BillTable& table, void (FeeBillPage::*saveRow)(int));
    void openDate(int row);
    bool commitDate(); // false when no date was written

    FeeBillProfile m_profile;
    FeeBillHost m_host;
    VeskGrid* m_fg1;
    VeskGrid* m_fg2;
    VeskGrid* m_fg3;
    VeskGrid* m_fg4;
    VeskGrid* m_fgtot;
    RichTextBox* m_billTo;
    QLineEdit* m_estimate;
    QLineEdit* m_assessed;
    QLineEdit* m_photoNo;
    QLineEdit* m_photoRate;
    QLineEdit* m_taxRate;
    QLineEdit* m_tax;
    QLineEdit* m_grandTotal;
    QLineEdit* m_totalKm;
    QLineEdit* m_totalVisit;
    QCheckBox* m_onTotal;
    QCheckBox* m_payer;
    QLabel* m_inWords;
    ParticularsDateEditor* m_date;
    QList<std::pair<VeskGrid*, GridNotice*>> m_notices;
    QWidget* m_content = nullptr;
    QBoxLayout* m_sides = nullptr;
    QWidget* m_gridSide = nullptr;
    QWidget* m_boxSide = nullptr;
    QHash<const BillTable*, QList<QStringList>> m_opened; // the stored rows Open_Bill read
    std::unique_ptr<FeeBillStore::RowBatch> m_batch;       // while saveEveryRow runs
    int m_dateRow = -1;
    bool m_automaticSave = false;
    std::pair<qint32, qint32> m_billToFor{0, 0}; // insurer and office the addressee was made for
    std::optional<qint64> m_feeFor; // the assessed amount the assessed-slab fee was last made for
};

} // namespace vesk
