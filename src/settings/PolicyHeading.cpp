/*
 * Runs the dialog that lists the policy headings in a grid and edits one of them in the boxes
 * beside it. The constructor builds the controls, opens the store in New mode and fills the grid.
 * Double-clicking a row loads that heading and switches the store to Edit; the New button clears
 * boxes and switches back. Save collects the boxes into a HeadingFields, passes it to the store
 * and refills the grid. The store's mode therefore has to follow what the boxes show.
 */
#include "settings/PolicyHeading.h"

#include "common/FieldSize.h"
#include "common/GuardedStep.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenEdit.h"
#include "platform/ui/ProposedTextBox.h"
#include "settings/PolicyHeadingKinds.h"
#include "textservices/RtfFieldConvention.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

namespace {

// Grid column holding the heading's code. bindList() fills and hides it, and loadRow() reads it
// back to find the record.
constexpr int CodeCol = 2;
const QString errorOpen = QStringLiteral("Error Open");

// A box named after the PolicyHeading field it edits, limited to the field's size.
QLineEdit* lineEdit(const QString& name, QWidget* parent, QLineEdit* edit = nullptr)
{
    // A caller can pass a ready-made box, as is done for the bill title, and it gets the same name
    // and size limit as the others.
    if (!edit)
        edit = new QLineEdit(parent);
    edit->setObjectName(name);
    limitToField(*edit, QStringLiteral("PolicyHeading"), name);
    return edit;
}

} // namespace

PolicyHeading::PolicyHeading(QWidget* parent)
    : QDialog(parent), m_fg(new VeskGrid(this)),
      m_policyType(lineEdit(QStringLiteral("PolicyType"), this)),
      m_repNoText(lineEdit(QStringLiteral("RepNoText"), this)), m_shiftto(new QComboBox(this)),
      m_label3(new QLabel(this)), m_saveRs(lineEdit(QStringLiteral("SaveRs"), this)),
      // The bill title the window proposes is added to, not replaced, by what is typed.
      m_billHeading(lineEdit(QStringLiteral("BillHeading"), this, new ProposedTextBox(this))),
      m_reportHed(new RichTextBox(this))
{
    setObjectName(QStringLiteral("PolicyHeading"));
    setModal(true);
    m_fg->setObjectName(QStringLiteral("fg"));
    m_fg->setEditable(false);
    m_fg->view()->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_fg->view()->setSelectionMode(QAbstractItemView::SingleSelection);
    m_fg->setMinimumWidth(260);
    m_shiftto->setObjectName(QStringLiteral("Shiftto"));
    m_shiftto->setEditable(false); // a kind can only be picked from the list
    m_shiftto->addItems(PolicyHeadingKinds::kinds());
    m_label3->setObjectName(QStringLiteral("Label3"));
    m_label3->setMinimumWidth(110);
    m_label3->setStyleSheet(QStringLiteral("QLabel { color: #15428b; font-weight: bold; }"));
    m_reportHed->setObjectName(QStringLiteral("ReportHed"));
    m_reportHed->setMinimumSize(380, 140);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Policy Heading"), m_policyType);
    form->addRow(QStringLiteral("Report Number Prefix"), m_repNoText);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(m_shiftto);
    kindRow->addSpacing(12);
    kindRow->addWidget(new QLabel(QStringLiteral("Group"), this));
    kindRow->addWidget(m_label3);
    kindRow->addWidget(m_saveRs);
    kindRow->addStretch();
    form->addRow(QStringLiteral("Survey Type"), kindRow);
    form->addRow(QStringLiteral("Bill title"), m_billHeading);
    form->addRow(new QLabel(QStringLiteral("Print report Header Format"), this));
    form->addRow(m_reportHed);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const char* captions[] = {"Save", "New", "Exit"};
    // The position fixes each button's role: 0 is Save, 1 is New and 2 is Exit, and the
    // connections below rely on that order.
    for (int i = 0; i < 3; ++i) {
        m_navigat1[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        m_navigat1[i]->setObjectName(QStringLiteral("Navigat1_%1").arg(i));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text
        // box could then press one of them.
        m_navigat1[i]->setAutoDefault(false);
        buttons->addWidget(m_navigat1[i]);
    }
    // The group box beside "Group" shows a caption and is never saved: Tab goes from the
    // survey type on to the bill title, and reaches it last.
    setTabOrder(m_navigat1[2], m_saveRs);
    auto* right = new QVBoxLayout;
    right->addLayout(form);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_fg, 2);
    layout->addLayout(right, 3);
    resize(900, 460);

    OpenEdit::onSave(*m_navigat1[0], *this, [this] { Save_data(); });
    connect(m_navigat1[1], &QPushButton::clicked, this, &PolicyHeading::newHeading);
    connect(m_navigat1[2], &QPushButton::clicked, this, &QDialog::close);
    connect(m_shiftto, &QComboBox::currentTextChanged, this, &PolicyHeading::relabel);
    // activated() also fires when the user picks the kind that is already selected, where
    // currentTextChanged() stays silent, so the group label is refreshed in that case too.
    connect(m_shiftto, QOverload<int>::of(&QComboBox::activated), this, &PolicyHeading::relabel);
    connect(m_fg, &VeskGrid::doubleClicked, this, [this](int row, int) { loadRow(row); });

    RtfFieldOptions rtf;
    rtf.zoomSql = QStringLiteral("SELECT PolicyHeading.ReportHed FROM PolicyHeading;");
    rtf.tabMovesOn = true; // on to Save, as from every box of the window
    RtfFieldConvention::attach(m_reportHed, rtf);

    // Opens on SPO, after the first kind of the list.
    m_shiftto->setCurrentIndex(0);
    // The signals are connected by now, so a change of kind here runs relabel() and fills the
    // group label. The list was filled before the connections existed, so its first entry alone
    // would not have done that.
    m_shiftto->setCurrentText(QStringLiteral("SPO"));
    m_saveRs->setText(QStringLiteral("-"));
    m_billHeading->setText(QStringLiteral("Survey Fee Bill"));
    m_store.setMode(PolicyHeadingStore::Mode::New);
    // Must come before bindList(), which reads the store's list.
    m_store.open();
    bindList();
    setWindowTitle(QStringLiteral("Policy Heading (New Record)"));
}

PolicyHeading::~PolicyHeading()
{
    m_store.close();
}

void PolicyHeading::relabel()
{
    // A kind with no group label leaves the label's last text in place. Save_data() takes the
    // group from this label.
    const QString label = PolicyHeadingKinds::groupLabel(m_shiftto->currentText());
    if (!label.isEmpty())
        m_label3->setText(label);
}

void PolicyHeading::bindList()
{
    Recordset& rs = m_store.list();
    // Redrawing is held back until the grid is complete and switched on again at the end; a return
    // added in between would leave it off.
    m_fg->setRedraw(false);
    m_fg->clear();
    m_fg->setCols(3);
    m_fg->setFixedCols(1);
    // One row more than there are records, for the header: three headings make four rows, with the
    // data in rows 1 to 3.
    m_fg->setRows(1 + rs.recordCount());
    m_fg->setFixedRows(1);
    m_fg->setColWidth(0, 240);
    m_fg->setColWidth(1, 4800);
    m_fg->setTextMatrix(0, 1, QStringLiteral("Policy Type"));
    m_fg->setTextMatrix(0, CodeCol, QStringLiteral("Policy Code"));
    int row = 1;
    if (rs.recordCount() > 0)
        for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++row) {
            m_fg->setTextMatrix(row, 1, rs.text(QStringLiteral("PolicyType")));
            m_fg->setTextMatrix(row, CodeCol, rs.text(QStringLiteral("PolicyCode")));
        }
    // The loop ends past the last record, so the cursor is put back on an existing one. An empty
    // list is left alone.
    if (rs.recordCount() > 0)
        rs.moveLast();
    // Hiding the column keeps its text in the grid, where loadRow() still reads it.
    m_fg->setColHidden(CodeCol, true);
    m_fg->setRedraw(true);
}

// Fills the boxes from the heading in the given grid row, provided the store's edit recordset
// holds at least one record.
void PolicyHeading::loadRow(int row)
{
    Recordset& rs = m_store.edit();
    if (rs.recordCount() < 1)
        return;
    const QString code = m_fg->textMatrix(row, CodeCol);
    // Each field is read on its own: a failing one is shown and the next is read.
    const auto step = [this](auto&& read) { runGuarded(errorOpen, this, QStringLiteral("  "), read); };
    // Comes first because the steps below read the fields of the heading it looks up.
    step([&] { m_store.findHeading(code); });
    step([&] { m_policyType->setText(rs.text(QStringLiteral("PolicyType"))); });
    // If this changes the selected kind, relabel() runs through the signal and updates the group
    // label as well.
    step([&] { m_shiftto->setCurrentText(rs.text(QStringLiteral("Shiftto"))); });
    step([&] { m_repNoText->setText(rs.text(QStringLiteral("RepNoText"))); });
    step([&] { m_saveRs->setText(rs.text(QStringLiteral("SaveRs"))); });
    step([&] { m_reportHed->setTextRtf(rs.text(QStringLiteral("ReportHed"))); });
    step([&] { m_billHeading->setText(rs.text(QStringLiteral("BillHeading"))); });
    // Set after the boxes are filled, so the next save concerns the loaded heading and not a new
    // one.
    m_store.setMode(PolicyHeadingStore::Mode::Edit);
}

void PolicyHeading::Save_data()
{
    // Only the policy type is checked here. A refusal shows its message, returns the focus to that
    // box and stores nothing.
    if (const auto refused = PolicyHeadingStore::refusal(m_policyType->text())) {
        messageBox(refused->text, refused->title, MsgIcon::Critical);
        m_policyType->setFocus();
        return;
    }
    HeadingFields fields;
    fields.shiftto = m_shiftto->currentText();
    fields.policyType = m_policyType->text();
    // The group comes from the label that follows the survey type, not from the m_saveRs box
    // beside it.
    fields.saveRs = m_label3->text();
    fields.repNoText = m_repNoText->text();
    fields.reportHed = m_reportHed->textRtf();
    fields.billHeading = m_billHeading->text();
    // On failure the method stops here, so the grid is not refilled and the boxes keep what was
    // typed for another try.
    if (!runGuarded(QStringLiteral("Save Error"), this, [&] { m_store.save(fields); }))
        return;
    // Refills the grid so that an added or renamed heading shows up.
    bindList();
}

// Clears the text boxes for a new heading but leaves the survey type and its group label as they
// are. The bill title becomes empty here, without the "Survey Fee Bill" proposed when the window
// opens.
void PolicyHeading::newHeading()
{
    m_policyType->clear();
    m_repNoText->clear();
    m_reportHed->setTextRtf(QString());
    m_billHeading->clear();
    m_policyType->setFocus();
    m_store.setMode(PolicyHeadingStore::Mode::New);
}

} // namespace vesk
