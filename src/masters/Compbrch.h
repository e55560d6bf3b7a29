#pragma once

#include "masters/CompanyStore.h"
#include "platform/db/Recordset.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vesk {

class VeskGrid;

// "Company Address Master": the insurers on one tab and their offices on the other. Opened
// with LookupKey above 0 it is an office pick of that company: the office tab is shown and
// the company tab disabled. A save hands the company name, or the office line with the
// office's key, back through LookupText and LookupValue; the user closes the window.
class Compbrch : public QDialog
{
    Q_OBJECT

public:
    enum Button { SaveButton = 0, NewButton = 1, DeleteButton = 2, ExitButton = 3 };
    enum Tab { CompanyTab = 0, OfficeTab = 1 };

    explicit Compbrch(QWidget* parent = nullptr);
    ~Compbrch() override;

    QTabWidget* C1Tab1() const { return m_tabs; }
    QLineEdit* CompanyName() const { return m_companyName; }
    VeskGrid* fg1() const { return m_fg1; }
    QComboBox* CompanyMaster1() const { return m_companyMaster1; }
    QLineEdit* BranchCode() const { return m_branchCode; }
    QComboBox* BRDIV() const { return m_brdiv; }
    QLineEdit* BranchAddress1() const { return m_address1; }
    QLineEdit* BranchAddress2() const { return m_address2; }
    QLineEdit* City() const { return m_city; }
    QLineEdit* State() const { return m_state; }
    VeskGrid* fg2() const { return m_fg2; }
    QComboBox* Combo1() const { return m_combo1; }
    QLineEdit* SerchBy() const { return m_serchBy; }
    QPushButton* Command1(int index) const { return m_buttons[index]; }

    bool IsNewCompany() const { return m_isNewCompany; }
    bool IsNewOffice() const { return m_isNewOffice; }
    qint64 SelBranchautocode() const { return m_selBranchautocode; }
    // The key of the chosen company of CompanyMaster1; 0 when none is chosen.
    qint64 chosenCompany() const;

    // The user's actions, as the controls run them.
    void companyPicked(int row); // fg1
    void officePicked(int row);  // fg2
    void save();
    void newRecord();
    void Delete_Office();
    // Leaving the BranchCode box: refuses a code the company's offices have already.
    void checkBranchCode();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildCompanyTab();
    QWidget* buildOfficeTab();
    void fillCompanyList();
    void chooseCompany(qint64 companycode);
    void Load_Offices();
    void Load_CompanyGrid();
    bool Save_Company();
    bool Save_Office();
    void Search_Offices();
    void bindOffices(Recordset& rs);
    void Set_CompanyCaption();
    void showDeleteState();
    OfficeFields officeBoxes() const;
    bool refuseDuplicateCode();

    QTabWidget* m_tabs;
    QLineEdit* m_companyName;
    VeskGrid* m_fg1;
    QComboBox* m_companyMaster1;
    QLineEdit* m_branchCode;
    QComboBox* m_brdiv;
    QLineEdit* m_address1;
    QLineEdit* m_address2;
    QLineEdit* m_city;
    QLineEdit* m_state;
    VeskGrid* m_fg2;
    QComboBox* m_combo1;
    QLineEdit* m_serchBy;
    QPushButton* m_buttons[4];

    bool m_isNewCompany = true;
    bool m_isNewOffice = true;
    qint64 m_selBranchautocode = 0;
    qint64 m_companyKey = 0; // the company a company save rewrites
    qint64 m_officeKey = 0; // the office an office save rewrites
    Recordset m_rsCompanyGrid;
    Recordset m_rsOfficeList;
    Recordset m_rsOfficeSearch;
};

} // namespace vesk
