#pragma once

#include "transfer/ImportListing.h"
#include "transfer/ImportWorkingCopy.h"
#include "transfer/ReportImport.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vesk {

class VeskError;
class VeskGrid;

// "Import Report": a transfer file's report, the local report it was exported from, its
// insurer, office, make and model matched to local ones by name or chosen, and Save Report,
// which adds the report or replaces a chosen local report of its kind. The window works on a
// copy of the chosen file in the Data folder (ImportWorkingCopy), which goes when it closes;
// the chosen file is never opened for writing.
class ImportReport : public QDialog
{
    Q_OBJECT
public:
    // Opens the window on the chosen file, modeless; a file that cannot be imported is refused
    // with the reason under "Import Error " and no window stays.
    static ImportReport* open(QWidget* parent, const QString& chosenFile);
    ~ImportReport() override;

    // Opens a report by its number in its window (the main window's Show_report).
    static void setReportOpener(std::function<void(qint32)> opener);
    // Whether a report is open in a window; an update never replaces such a report.
    static void setOpenReportCheck(std::function<bool(qint32)> isOpen);
    static bool reportIsOpen(qint32 transactionno);

    VeskGrid* fgnew() const { return m_fgnew; }
    VeskGrid* FgList() const { return m_fgList; }
    VeskGrid* vfgexp() const { return m_vfgexp; }
    VeskGrid* FgUpdate() const { return m_fgUpdate; }
    QComboBox* vfgcomp() const { return m_company; }
    QComboBox* vfgadd() const { return m_office; }
    QComboBox* vfgmak() const { return m_make; }
    QComboBox* vfgmod() const { return m_model; }
    QRadioButton* addOption() const { return m_addNew; }
    QRadioButton* updateOption() const { return m_update; }
    QWidget* ElstUpdate() const { return m_updatePanel; }
    QCheckBox* Check1() const { return m_openAfter; }
    QPushButton* ok() const { return m_ok; }
    QPushButton* cancel() const { return m_cancel; }
    QLabel* headingLabel() const { return m_heading; }
    const QString& workingCopy() const { return m_workingCopy->path(); }
    qint32 TargetTransactionno() const { return m_target; }

private:
    ImportReport(QWidget* parent, std::unique_ptr<ImportWorkingCopy> workingCopy);
    void load();
    void showListing();
    void fillPickers();
    void listCandidates();
    void companyPicked();
    void makePicked();
    void saveReport();
    void showImportError(const VeskError& error, ReportImport::Step step);
    bool picked(QComboBox* picker, const QString& message);
    qint32 tickedCandidate();
    bool refusedAsOpen(qint32 target);
    static bool localOffice(qint32 target, ImportChoice& choice);
    ImportChoice choice() const;
    void openrepo();

    std::unique_ptr<ImportWorkingCopy> m_workingCopy;
    ImportListing m_listing;
    qint32 m_target = 0;
    bool m_officePicked = false; // the user picked the insurer or office by hand
    QLabel* m_heading;
    VeskGrid* m_fgnew;
    QLabel* m_foundCaption;
    VeskGrid* m_fgList;
    VeskGrid* m_vfgexp;
    QComboBox* m_company;
    QComboBox* m_office;
    QLabel* m_makeLabel;
    QComboBox* m_make;
    QLabel* m_modelLabel;
    QComboBox* m_model;
    QRadioButton* m_addNew;
    QRadioButton* m_update;
    QWidget* m_updatePanel;
    VeskGrid* m_fgUpdate;
    QCheckBox* m_openAfter;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace vesk
