/*
 * Shows a report from a transfer file beside the local data in a non-modal window, then adds it as
 * a new report or updates a local one with it. open() takes a working copy of the chosen file,
 * builds the window and runs load(), which fills m_listing for the later steps to draw on. The
 * file is attached to the shared connection only for short spans, each with its own
 * CheckedTransferFile: in load(), while an update's question is composed, and during the import.
 * saveReport() confirms, checks, imports and sets m_target, which openrepo() then uses. Opening a
 * report and telling whether one is open go through two functions registered with the static
 * setters.
 */
#include "transfer/ImportReport.h"

#include "common/AppState.h"
#include "common/ErrorReport.h"
#include "common/GuardedStep.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/ProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WorkProgress.h"
#include "transfer/ImportStop.h"
#include "transfer/PhotoTransfer.h"
#include "transfer/UpdateChanges.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vesk {

namespace {

const QString ErrorTitle = QStringLiteral("Import Error ");

using ReportOpener = std::function<void(qint32)>;

// One opener is shared by every import window. Being a local static it is built on first use, so a
// setter may run early, even while other globals are being set up.
ReportOpener& reportOpener()
{
    static ReportOpener opener;
    return opener;
}

std::function<bool(qint32)>& openReportCheck()
{
    static std::function<bool(qint32)> check;
    return check;
}

// A null gives a blank cell, where toString() alone can give "0" for a null of a numeric type.
QString cellText(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// Headings go to row 0 and data from row 1 on, both moved right by `firstCol`. Three rows under
// ten headings with `firstCol` 1 make a grid of 4 rows and 11 columns, column 0 left empty. The
// width comes from the headings, so no row may hold more values than there are headings.
void fillGrid(VeskGrid* grid, const QStringList& headings, const QList<QVariantList>& rows, int firstCol = 0)
{
    grid->setRows(1 + int(rows.size()));
    grid->setCols(firstCol + int(headings.size()));
    for (int c = 0; c < headings.size(); ++c)
        grid->setTextMatrix(0, firstCol + c, headings.at(c));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            grid->setTextMatrix(1 + r, firstCol + c, cellText(rows.at(r).at(c)));
    // With no data the heading row stands alone and there is no row 1 to size.
    if (!rows.isEmpty())
        grid->setRowHeights(1, int(rows.size()), 350);
}

// The blank first entry carries code 0, which picked() and choice() read as nothing chosen.
// Signals are held back so that no listener sees the list half filled. Refilling always drops the
// former selection.
void fillPicker(QComboBox* picker, const ImportStore::Entries& entries)
{
    picker->blockSignals(true);
    picker->clear();
    picker->addItem(QString(), 0);
    for (const auto& [code, name] : entries)
        picker->addItem(name, code);
    picker->setCurrentIndex(0);
    picker->blockSignals(false);
}

// Code 0 means that no local row matched, and a code missing from the list is treated alike: the
// selection stays as it is. Setting the index from code does not emit activated, so a preselection
// neither counts as the user's pick nor refills the dependent list.
void choose(QComboBox* picker, qint32 code)
{
    if (code <= 0)
        return;
    const int index = picker->findData(code);
    if (index >= 0)
        picker->setCurrentIndex(index);
}

QComboBox* newPicker(QWidget* parent, const QString& name)
{
    auto* picker = new QComboBox(parent);
    picker->setObjectName(name);
    picker->setEditable(false);
    picker->setMinimumWidth(260);
    return picker;
}

VeskGrid* newGrid(QWidget* parent, const QString& name)
{
    auto* grid = new VeskGrid(parent);
    grid->setObjectName(name);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    grid->setEditable(false);
    grid->view()->setFocusPolicy(Qt::ClickFocus); // rows shown, taking no keys: Tab passes them
    return grid;
}

} // namespace

// The latest opener replaces the former one, also for windows already on screen, because it is
// looked up at the moment of use.
void ImportReport::setReportOpener(std::function<void(qint32)> opener)
{
    reportOpener() = std::move(opener);
}

void ImportReport::setOpenReportCheck(std::function<bool(qint32)> isOpen)
{
    openReportCheck() = std::move(isOpen);
}

// With no check registered the answer is false, and an update is then not refused on this ground.
bool ImportReport::reportIsOpen(qint32 transactionno)
{
    return openReportCheck() && openReportCheck()(transactionno);
}

// Returns null when the copy or the loading fails, after the user has been told. A window that is
// returned deletes itself on closing, so the caller must not delete it or use the pointer after
// that.
ImportReport* ImportReport::open(QWidget* parent, const QString& chosenFile)
{
    ImportReport* window = nullptr;
    const ErrorSink shown = ErrorSink::shown(ErrorTitle, parent, QStringLiteral(" "), MsgIcon::Information);
    // ImportStop::text() gives words for the errors it knows as a stop; an empty text sends the
    // error on to the ordinary sink.
    const ErrorSink copyShown([&](const VeskError& e) {
        const QString stopped = ImportStop::text(e, ImportStop::Stage::Opening);
        if (stopped.isEmpty())
            shown.report(e);
        else
            messageBox(stopped, ErrorTitle, MsgIcon::Information, MsgButtons::OkOnly, parent);
    });
    std::unique_ptr<ImportWorkingCopy> copy;
    if (!runGuarded(copyShown, [&] { copy = std::make_unique<ImportWorkingCopy>(chosenFile); }))
        return nullptr;
    window = new ImportReport(parent, std::move(copy));
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The window was never shown or closed, so WA_DeleteOnClose has not acted and it must be
    // deleted here. It is shown only once its data is in place.
    if (!runGuarded(shown, [&] { window->load(); })) {
        delete window;
        return nullptr;
    }
    window->show();
    return window;
}

// Builds widgets and connections only and reads nothing from the database. That is left to load(),
// which open() runs under a guard so that a failure can be told and the window dropped.
ImportReport::ImportReport(QWidget* parent, std::unique_ptr<ImportWorkingCopy> workingCopy)
    : QDialog(parent), m_workingCopy(std::move(workingCopy))
{
    setObjectName(QStringLiteral("ImportReport"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);

    auto* headingRow = new QHBoxLayout;
    headingRow->addWidget(new QLabel(QStringLiteral("Imported Record of"), this));
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("lblHeading"));
    headingRow->addWidget(m_heading, 1);
    layout->addLayout(headingRow);

    layout->addWidget(new QLabel(QStringLiteral("Imported Record :"), this));
    m_fgnew = newGrid(this, QStringLiteral("fgnew"));
    layout->addWidget(m_fgnew);
    m_foundCaption = new QLabel(QStringLiteral("Record Found in VESK :"), this);
    layout->addWidget(m_foundCaption);
    m_fgList = newGrid(this, QStringLiteral("FgList"));
    layout->addWidget(m_fgList);

    auto* middle = new QHBoxLayout;
    auto* details = new QVBoxLayout;
    details->addWidget(new QLabel(QStringLiteral("Record Details in VESK --"), this));
    m_vfgexp = newGrid(this, QStringLiteral("vfgexp"));
    m_vfgexp->setFixedRows(1);
    details->addWidget(m_vfgexp);
    middle->addLayout(details, 1);

    auto* pickers = new QGridLayout;
    m_company = newPicker(this, QStringLiteral("vfgcomp"));
    m_office = newPicker(this, QStringLiteral("vfgadd"));
    m_make = newPicker(this, QStringLiteral("vfgmak"));
    m_model = newPicker(this, QStringLiteral("vfgmod"));
    m_makeLabel = new QLabel(QStringLiteral("Make"), this);
    m_modelLabel = new QLabel(QStringLiteral("Model Name"), this);
    pickers->addWidget(new QLabel(QStringLiteral("Insurer Name"), this), 0, 0);
    pickers->addWidget(m_company, 0, 1);
    pickers->addWidget(new QLabel(QStringLiteral("Insurer Address"), this), 1, 0);
    pickers->addWidget(m_office, 1, 1);
    pickers->addWidget(m_makeLabel, 2, 0);
    pickers->addWidget(m_make, 2, 1);
    pickers->addWidget(m_modelLabel, 3, 0);
    pickers->addWidget(m_model, 3, 1);
    middle->addLayout(pickers, 1);
    layout->addLayout(middle);

    auto* options = new QGroupBox(QStringLiteral("What do you want to do ?"), this);
    auto* optionRow = new QHBoxLayout(options);
    m_addNew = new QRadioButton(QStringLiteral("Add New into VESK"), options);
    m_addNew->setObjectName(QStringLiteral("OptButt0"));
    m_update = new QRadioButton(QStringLiteral("Update against report"), options);
    m_update->setObjectName(QStringLiteral("OptButt1"));
    optionRow->addWidget(m_addNew);
    optionRow->addWidget(m_update);
    layout->addWidget(options);

    m_updatePanel = new QWidget(this);
    m_updatePanel->setObjectName(QStringLiteral("ElstUpdate"));
    auto* updateLayout = new QVBoxLayout(m_updatePanel);
    updateLayout->setContentsMargins(0, 0, 0, 0);
    updateLayout->addWidget(new QLabel(QStringLiteral("Select Which Report Against Update This Record"), m_updatePanel));
    m_fgUpdate = newGrid(m_updatePanel, QStringLiteral("FgUpdate"));
    m_fgUpdate->setEditable(true);
    m_fgUpdate->view()->setFocusPolicy(Qt::StrongFocus); // its ticks are typed
    updateLayout->addWidget(m_fgUpdate);
    m_updatePanel->hide();
    layout->addWidget(m_updatePanel);

    auto* buttons = new QHBoxLayout;
    m_openAfter = new QCheckBox(QStringLiteral("To Open This Report Click here."), this);
    m_openAfter->setObjectName(QStringLiteral("Check1"));
    m_ok = new QPushButton(QStringLiteral("Save Report"), this);
    m_ok->setObjectName(QStringLiteral("ok"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    buttons->addWidget(m_openAfter);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);

    connect(m_addNew, &QRadioButton::clicked, this, [this] { m_updatePanel->setVisible(m_update->isChecked()); });
    connect(m_update, &QRadioButton::clicked, this, [this] { m_updatePanel->setVisible(m_update->isChecked()); });
    // activated comes from the user alone, so m_officePicked separates a deliberate pick from the
    // match preselected by fillPickers(). Picking an insurer counts as well, because it replaces
    // the office list. saveReport() relies on the flag to decide whether an update keeps the local
    // report's own office.
    connect(m_company, &QComboBox::activated, this, [this] {
        m_officePicked = true;
        companyPicked();
    });
    connect(m_office, &QComboBox::activated, this, [this] { m_officePicked = true; });
    connect(m_make, &QComboBox::activated, this, [this] { makePicked(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { saveReport(); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
    // Only the tick column can be edited, and only the current row keeps its tick.
    connect(m_fgUpdate, &VeskGrid::beforeEdit, this, [](int, int col, bool* cancel) { *cancel = col != 1; });
    // Moving from row 2 to row 5 unticks row 2, while moving within a row changes nothing. The
    // bounds keep the heading row out, and also an old row number that a shorter list no longer
    // has.
    connect(m_fgUpdate, &VeskGrid::beforeRowColChange, this, [this](int oldRow, int, int newRow, int, bool*) {
        if (oldRow != newRow && oldRow >= 1 && oldRow < m_fgUpdate->rows())
            m_fgUpdate->setChecked(oldRow, 1, false);
    });
    resize(1000, 700);
}

ImportReport::~ImportReport() = default;

// Errors are left to open(), except a failed name match: that one is shown here and reading goes
// on, so the picker concerned starts blank.
void ImportReport::load()
{
    CheckedTransferFile file(DbCon(), m_workingCopy->path());
    m_listing = ImportStore::read(DbCon(), file.contents(), [this](const VeskError& e) {
        showError(e, QStringLiteral("Record Show Error"), this, QStringLiteral(" "), MsgIcon::Information);
    });
    // The listing now holds all that is needed from the file; the pickers and candidates below
    // read local tables.
    file.detach();
    showListing();
    fillPickers();
    listCandidates();
}

void ImportReport::showListing()
{
    // The row has its full width even when the file's table is empty, so at(2), the Reporttext,
    // needs no check.
    const QVariantList& report = m_listing.report;
    setWindowTitle(cellText(report.at(2)));
    m_heading->setText(m_listing.heading);
    fillGrid(m_fgnew, ImportListing::reportColumns(), {report});
    const bool found = !m_listing.found.isEmpty();
    m_foundCaption->setVisible(found);
    m_fgList->setVisible(found);
    if (found)
        fillGrid(m_fgList, ImportListing::foundColumns(), m_listing.found);

    // One heading row and four master rows. Hidden column 3 keeps the code the file uses for each
    // master.
    m_vfgexp->setCols(4);
    m_vfgexp->setRows(5);
    m_vfgexp->setColHidden(3, true);
    m_vfgexp->setColWidth(0, 150);
    static const QStringList captions{QStringLiteral("INSURER"), QStringLiteral("ADDRESS"), QStringLiteral("MAKE"),
                                      QStringLiteral("MODEL")};
    for (int r = 0; r < 4; ++r) {
        m_vfgexp->setTextMatrix(r + 1, 1, captions.at(r));
        // Row r + 1 shows masters.at(r). A kind without a vehicle has two masters only, so the
        // last two rows get just their captions and are hidden below.
        if (r < m_listing.masters.size()) {
            m_vfgexp->setTextMatrix(r + 1, 2, m_listing.masters.at(r).name);
            m_vfgexp->setTextMatrix(r + 1, 3, QString::number(m_listing.masters.at(r).fileCode));
        }
    }
    m_vfgexp->setRowHeights(1, 4, 300);
    const bool vehicle = m_listing.contents.kind.hasVehicle;
    m_vfgexp->setRowHidden(3, !vehicle);
    m_vfgexp->setRowHidden(4, !vehicle);
    for (QWidget* w : {static_cast<QWidget*>(m_make), static_cast<QWidget*>(m_model), static_cast<QWidget*>(m_makeLabel),
                       static_cast<QWidget*>(m_modelLabel)})
        w->setVisible(vehicle);
}

// Each list must be filled before choose() can find a code in it. With insurer 12 matched and its
// address not, the office picker offers the offices of insurer 12 with the blank entry selected;
// with no insurer matched it offers those of all insurers.
void ImportReport::fillPickers()
{
    Connection& db = DbCon();
    fillPicker(m_company, ImportStore::insurers(db));
    const qint32 insurer = m_listing.masters.at(0).localCode;
    fillPicker(m_office, ImportStore::offices(db, insurer));
    choose(m_company, insurer);
    choose(m_office, m_listing.masters.at(1).localCode);
    if (m_listing.contents.kind.hasVehicle) {
        const qint32 make = m_listing.masters.at(2).localCode;
        fillPicker(m_make, ImportStore::makes(db));
        fillPicker(m_model, ImportStore::models(db, make));
        choose(m_make, make);
        choose(m_model, m_listing.masters.at(3).localCode);
    }
}

// Queries the database instead of using m_listing.candidates, because saveReport() calls it again
// once an import has changed the rows. Refilling also clears the ticks.
void ImportReport::listCandidates()
{
    static const QStringList headings{QStringLiteral("Select"), QStringLiteral("Transactionno"), QStringLiteral("Reporttext"),
                                      QStringLiteral("Reportno"), QStringLiteral("ReportDate"), QStringLiteral("PolicyNo"),
                                      QStringLiteral("INSURED"), QStringLiteral("INSUREDADDRESS"), QStringLiteral("Issubmit"),
                                      QStringLiteral("Shiftto")};
    const QList<QVariantList> rows = ImportStore::candidates(DbCon(), m_listing.contents.shiftto);
    QList<QVariantList> shown;
    // The empty value in front becomes the tick cell in grid column 1, in line with the "Select"
    // heading, and moves Transactionno to column 2.
    for (const QVariantList& row : rows)
        shown << (QVariantList{QString()} + row);
    fillGrid(m_fgUpdate, headings, shown, 1);
    m_fgUpdate->setColDataType(1, GridDataType::Boolean);
    m_fgUpdate->setColDataType(9, GridDataType::Boolean);
    // Hidden from the user, yet tickedCandidate() reads the report's number from this column.
    m_fgUpdate->setColHidden(2, true);
    for (int r = 1; r < m_fgUpdate->rows(); ++r) {
        m_fgUpdate->setChecked(r, 1, false);
        m_fgUpdate->setChecked(r, 9, m_fgUpdate->textMatrix(r, 9).toInt() != 0);
    }
}

// The blank entry leaves the office list alone. Another insurer replaces it and sets the office
// back to blank, so an office of the former insurer cannot stay selected. If the query fails, the
// old list remains, since it is cleared only after the new entries have been read.
void ImportReport::companyPicked()
{
    const qint32 insurer = m_company->currentData().toInt();
    if (insurer != 0)
        runGuarded(ErrorTitle, this, [&] { fillPicker(m_office, ImportStore::offices(DbCon(), insurer)); });
}

// Works as companyPicked() does, for the models of a make: the model goes back to blank and has to
// be picked again.
void ImportReport::makePicked()
{
    const qint32 make = m_make->currentData().toInt();
    if (make != 0)
        runGuarded(ErrorTitle, this, [&] { fillPicker(m_model, ImportStore::models(DbCon(), make)); });
}

// Tells the user and moves the focus when nothing is chosen. saveReport() chains these calls so
// that only the first missing choice is reported.
bool ImportReport::picked(QComboBox* picker, const QString& message)
{
    if (picker->currentData().toInt() != 0)
        return true;
    messageBox(message, QStringLiteral("Save Error"), MsgIcon::Information, MsgButtons::OkOnly, this);
    picker->setFocus();
    return false;
}

// The last ticked row wins; each row is read under its own guard, so one that fails is told
// and the scan goes on.
qint32 ImportReport::tickedCandidate()
{
    // Stays 0 when no row is ticked, which saveReport() takes as no report selected.
    qint32 target = 0;
    for (int r = 1; r < m_fgUpdate->rows(); ++r)
        runGuarded(ErrorSink::shown(QStringLiteral("Get Aginst Record Id Error"), this, QStringLiteral(" "), MsgIcon::Information),
                   [&] {
                       if (m_fgUpdate->isChecked(r, 1))
                           target = m_fgUpdate->textMatrix(r, 2).toInt();
                   });
    return target;
}

// Target 0 passes: it stands for an add, or for an update with no row ticked, which saveReport()
// handles later.
bool ImportReport::refusedAsOpen(qint32 target)
{
    if (target == 0 || !reportIsOpen(target))
        return false;
    messageBox(QStringLiteral("The report to be updated is open in a window. Close its window first, then update it."),
               QStringLiteral("Update against report"), MsgIcon::Exclamation, MsgButtons::OkOnly, this);
    return true;
}

// The local report's insurer and office, which an update keeps unless the user picked others.
bool ImportReport::localOffice(qint32 target, ImportChoice& choice)
{
    // When the report is gone the choice is left untouched and false is returned, so the caller
    // goes on with the codes of the pickers.
    QSqlQuery q = DbCon().query(QStringLiteral("SELECT Companycode, Branchautocode FROM PolicyMaster WHERE Transactionno = ?"),
                                {target});
    if (!q.next())
        return false;
    choice.company = q.value(0).toInt();
    choice.office = q.value(1).toInt();
    return true;
}

// The blank entry comes through as 0. For a kind without a vehicle, make and model keep the
// defaults of ImportChoice.
ImportChoice ImportReport::choice() const
{
    ImportChoice choice;
    choice.company = m_company->currentData().toInt();
    choice.office = m_office->currentData().toInt();
    if (m_listing.contents.kind.hasVehicle) {
        choice.make = m_make->currentData().toInt();
        choice.model = m_model->currentData().toInt();
    }
    return choice;
}

// Nothing is imported until the user has said yes and the pickers have passed their checks; each
// return before that leaves without importing. The ticked row is read once, so the report named in
// the question is the one that gets updated.
void ImportReport::saveReport()
{
    const bool add = m_addNew->isChecked();
    const qint32 ticked = add ? 0 : tickedCandidate();
    if (refusedAsOpen(ticked))
        return;
    // Taken once and used for both the question and the import, so the changes the user confirms
    // are worked out from the same codes that are saved.
    ImportChoice chosen = choice();
    bool keptOffice = false;
    QString question = QStringLiteral(" Do you want to add this report in your databse ? ");
    if (!add) {
        question = UpdateChanges::question({});
        // The local office must be put into `chosen` before the changes are worked out from it.
        // Say report 57 has insurer 3 and office 8 while the file's names preselected insurer 5:
        // with both pickers untouched, `chosen` carries 3 and 8; after a pick by the user,
        // localOffice() is not called and the pickers' codes stand.
        if (ticked != 0 && !runGuarded(ErrorTitle, this, [&] {
                keptOffice = !m_officePicked && localOffice(ticked, chosen);
                CheckedTransferFile file(DbCon(), m_workingCopy->path());
                question = UpdateChanges::question(UpdateChanges::of(DbCon(), file.contents(), chosen, ticked));
                file.detach();
            }))
            return;
    }
    if (messageBox(question, QStringLiteral("Confirm Add or Update Report"), MsgIcon::Information, MsgButtons::YesNo, this)
        != MsgResult::Yes)
        return;
    const bool vehicle = m_listing.contents.kind.hasVehicle;
    // With the local office kept, `chosen` already has its codes and blank pickers do not matter.
    // Make and model are not taken from the local report, so a kind with a vehicle needs them in
    // either case.
    if ((!keptOffice
         && (!picked(m_company, QStringLiteral("Please Select Valid Insurer Name !"))
             || !picked(m_office, QStringLiteral("Please Select Valid Insurer Address !"))))
        || (vehicle && !picked(m_make, QStringLiteral("Please Select Valid Make !")))
        || (vehicle && !picked(m_model, QStringLiteral("Please Select Valid Model !"))))
        return;
    qint32 target = 0;
    if (!add) {
        target = ticked;
        // Reached with no row ticked, and also when neither option was chosen, since whatever is
        // not an add is handled as an update.
        if (target == 0) {
            messageBox(QStringLiteral("Please Select Any Record First"), QStringLiteral("Select Record"), MsgIcon::Information,
                       MsgButtons::OkOnly, this);
            m_fgUpdate->setFocus();
            return;
        }
    }
    ImportResult result;
    // Declared outside the guarded call because the import reports its progress through the
    // pointer and the error handler reads it afterwards. Prepare remains when the failure comes
    // earlier, such as while the file is being attached.
    ReportImport::Step step = ReportImport::Step::Prepare;
    const bool done = runGuarded(ErrorSink([&](const VeskError& e) { showImportError(e, step); }), [&] {
        const TransferKind& kind = m_listing.contents.kind;
        // The number of tables is only a first total; the import supplies its own with each step.
        // Living inside the guarded call, the progress display is gone before any message appears.
        WorkProgress progress(this, QStringLiteral("Importing the report"), int(kind.tables.size()));
        const auto stepped = [&](int n, int total) {
            progress.setTotal(total);
            progress.step(n);
        };
        CheckedTransferFile file(DbCon(), m_workingCopy->path());
        result = add ? ReportImport::add(DbCon(), file.contents(), chosen, stepped, &step)
                     : ReportImport::update(DbCon(), file.contents(), chosen, target, stepped, &step);
        file.detach();
    });
    if (!done)
        return;
    // For an add this is the number of the new report; openrepo() opens whatever is stored here.
    m_target = result.transactionno;
    if (add)
        messageBox(QStringLiteral("Your imported Record get added into your database"), QString(), MsgIcon::None,
                   MsgButtons::OkOnly, this);
    else if (result.vehicleDiffers())
        messageBox(QStringLiteral("The Both Vehicle Number Are Diffrents In This Record's "),
                   QStringLiteral("Vehicle Number Are Diffrent"), MsgIcon::Information, MsgButtons::OkOnly, this);
    if (!result.photosLeftOut.isEmpty())
        messageBox(QStringLiteral("The report came without the pictures of %1: the transfer file does not carry them.")
                       .arg(PhotoTransfer::leftOutText(result.photosLeftOut)),
                   QString(), MsgIcon::Information, MsgButtons::OkOnly, this);
    if (m_openAfter->isChecked())
        openrepo();
    // The import may have changed which reports can be replaced, so the list is read again. The
    // window stays open and can be used for another import.
    runGuarded(ErrorTitle, this, [&] { listCandidates(); });
}

// A failed import under the title of the step it failed at; one stopped by its disk says so in words.
void ImportReport::showImportError(const VeskError& error, ReportImport::Step step)
{
    using Step = ReportImport::Step;
    // These values serve the Prepare step, and each case below changes only what differs.
    // Separator and icon matter for an ordinary error alone; a stop told in words uses just the
    // title.
    QString title = ErrorTitle;
    QString separator = QStringLiteral(" ");
    MsgIcon icon = MsgIcon::Critical;
    switch (step) {
    case Step::ReplaceRows:
        title = QStringLiteral("Update Record Error");
        icon = MsgIcon::Information;
        break;
    case Step::UpdateReport:
        title = QStringLiteral("Update Error");
        separator = QStringLiteral(" -");
        break;
    case Step::MergeHeadings:
        title = QStringLiteral("Add Master Record Error");
        separator = QStringLiteral(" :- ");
        break;
    case Step::CopyRows:
        title = QStringLiteral("Insert Record Error");
        icon = MsgIcon::Information;
        break;
    case Step::Prepare:
        break;
    }
    // Stopped by its disk or folder, as the file's opening says it: nothing failed in the program.
    if (const QString stopped = ImportStop::text(error, ImportStop::Stage::Importing); !stopped.isEmpty())
        messageBox(stopped, title, MsgIcon::Information, MsgButtons::OkOnly, this);
    else
        showError(error, title, this, separator, icon);
}

// Runs under its own guard, so a report that fails to open is told as such and saveReport() still
// goes on to refresh its list.
void ImportReport::openrepo()
{
    runGuarded(QStringLiteral("Show Report Error"), this, QStringLiteral("--"), [&] {
        static const QHash<QString, int> numbers{{"MOT", 0}, {"SPO", 1}, {"RIN", 2}, {"OPI", 3},
                                                 {"INV", 4}, {"MIS", 7}, {"ENG", 8}, {"FIR", 9}};
        const QString kind = ImportStore::headingKind(DbCon(), m_target);
        // contains() is asked first because value() gives 0 for an unknown kind, and 0 is the
        // number of "MOT". An unknown or empty kind leaves ReportTypeNo as it was, and the opener
        // is still called.
        if (numbers.contains(kind))
            ReportTypeNo = numbers.value(kind);
        // The type number is set before this call so that it is in place when the opener runs.
        // With no opener registered nothing is opened.
        if (reportOpener())
            reportOpener()(m_target);
    });
}

} // namespace vesk
