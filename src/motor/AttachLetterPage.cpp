/*
 * Builds the letter tab and moves one letter at a time between its widgets and LetterStore. The
 * hidden label m_id is the page's state: leterId reads it, historyPicked and Save_Letter set it
 * and newLetter puts it back to 0, so it decides under which id the next save goes to the store.
 * setReport has to come before a load, a save or an address lookup, as those use m_report. A
 * double-click on the history goes through historyPicked to Open_Letter, which fills the fields; a
 * save runs the other way and then refreshes the history.
 */
#include "motor/AttachLetterPage.h"

#include "common/AppState.h"
#include "common/GuardedStep.h"
#include "common/RollbackUndo.h"
#include "masters/MasterGrid.h"
#include "motor/InsurerOffice.h"
#include "motor/LetterStore.h"
#include "motor/MotorMode.h"
#include "platform/grid/DatePicker.h"
#include "textservices/RichField.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/ProposedTextBox.h"
#include "platform/richtext/RichTextBox.h"
#include "textservices/RtfTextProcedures.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace vesk {

namespace {

const QColor NewLetterBack(255, 255, 255);
const QColor StoredLetterBack(255, 255, 192);

// A box of a fixed number of lines.
RichTextBox* linesBox(QWidget* parent, const QString& name, int lines, const RtfFieldOptions& options = {})
{
    RichTextBox* box = makeRichField(parent, name, options);
    // The height comes from the font the box has now: with a line spacing of 16, a frame of 1 and
    // a margin of 4, six lines give 96 + 2 + 8 + 4 = 110 pixels. A font set later does not change
    // it.
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 2 * box->frameWidth() +
                        int(2 * box->document()->documentMargin()) + 4);
    return box;
}

RtfFieldOptions letterOptions(const QString& field, const QString& defaId)
{
    RtfFieldOptions options;
    // The field name is put into the SQL text itself, as a column cannot be a bound parameter; it
    // must therefore be a fixed column name of LetterAtch, as both callers pass.
    options.zoomSql = QStringLiteral(" SELECT LetterAtch.%1 FROM LetterAtch; ").arg(field);
    options.defaId = defaId;
    return options;
}

void setBackground(RichTextBox* box, const QColor& color)
{
    // This is a copy of the box's palette, so the new colour shows only once setPalette hands it
    // back; the other colour roles stay as they were.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, color);
    box->setPalette(palette);
}

} // namespace

AttachLetterPage::AttachLetterPage(QWidget* parent) : QWidget(parent)
{
    m_letDate = new DatePicker(this);
    m_letDate->setObjectName(QStringLiteral("LetDate"));
    m_letDate->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_tothe = new ProposedTextBox(this);
    m_tothe->setText(QStringLiteral("Dear Sir / Madam"));
    m_tothe->setObjectName(QStringLiteral("Tothe"));
    m_tothe->setMaxLength(50);
    m_address = linesBox(this, QStringLiteral("address"), 6);
    m_subject = linesBox(this, QStringLiteral("Subject"), 2, letterOptions(QStringLiteral("Subject"), {}));
    m_subject->setPlainText(MotorMode::letterSubject(1));
    m_letterDesc = makeRichField(this, QStringLiteral("LetterDesc"),
                                 letterOptions(QStringLiteral("LetterDesc"), QStringLiteral("LetterDesc")));
    // The address and subject the program proposes are written after, never before.
    for (RichTextBox* box : {m_address, m_subject})
        box->setEnteredAtEnd(true);
    m_insurer = new QRadioButton(QStringLiteral("Insurer"), this);
    m_insurer->setObjectName(QStringLiteral("Option3"));
    m_insured = new QRadioButton(QStringLiteral("Insured"), this);
    m_insured->setObjectName(QStringLiteral("Option4"));
    m_newLetter = new QPushButton(QStringLiteral("Add New Letter"), this);
    m_newLetter->setObjectName(QStringLiteral("PushButton1"));
    m_history = new VeskGrid(this);
    m_history->setObjectName(QStringLiteral("FgLet"));
    MasterGrid::setUp(*m_history);
    m_mode = new QLabel(QStringLiteral("New Letter"), this);
    m_mode->setObjectName(QStringLiteral("LeterMode"));
    // The starting text is no number, so leterId reads it as 0, the same as for a letter begun
    // with newLetter.
    m_id = new QLabel(QStringLiteral("letid"), this);
    m_id->setObjectName(QStringLiteral("LeterId"));
    m_id->hide();

    auto* whom = new QGroupBox(QStringLiteral(" Letter Addressed to Whom"), this);
    auto* whomLayout = new QHBoxLayout(whom);
    whomLayout->addWidget(m_insurer);
    whomLayout->addWidget(m_insured);

    auto* head = new QHBoxLayout;
    head->addWidget(m_mode);
    head->addStretch(1);
    head->addWidget(whom);
    head->addSpacing(12);
    head->addWidget(m_newLetter, 0, Qt::AlignBottom);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(QStringLiteral("Date"), m_letDate);
    form->addRow(QStringLiteral("Address"), m_address);
    form->addRow(QStringLiteral("Salutation"), m_tothe);
    form->addRow(QStringLiteral("Subject  : "), m_subject);
    form->addRow(QStringLiteral("Letter"), m_letterDesc);

    // Tab goes down the page as it stands on the screen: the choices above the letter, the
    // letter, its history.
    const QList<QWidget*> order{m_insurer, m_insured, m_newLetter, m_letDate, m_address,
                                m_tothe,   m_subject, m_letterDesc, m_history};
    // setTabOrder links two widgets at a time, so the chain has to be built from neighbouring
    // pairs, each starting where the last one ended.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addLayout(form, 3);
    layout->addWidget(new QLabel(QStringLiteral("Letter History Double-click to show letter details"), this));
    layout->addWidget(m_history, 1);

    connect(m_newLetter, &QPushButton::clicked, this, [this] { newLetter(); });
    const QString title = QStringLiteral("VESK ERROR");
    // clicked follows the user's click and not a setChecked from code. It also fires on a button
    // already chosen, so a second click puts the looked-up address back over an edited one.
    connect(m_insurer, &QRadioButton::clicked, this, [this, title] { runGuarded(title, this, [this] { insurerAddress(); }); });
    connect(m_insured, &QRadioButton::clicked, this, [this, title] { runGuarded(title, this, [this] { insuredAddress(); }); });
    connect(m_history, &VeskGrid::doubleClicked, this,
            [this, title](int row, int) { runGuarded(title, this, [&] { historyPicked(row); }); });
}

qint64 AttachLetterPage::leterId() const
{
    return m_id->text().toLongLong();
}

void AttachLetterPage::fillDefaults(int policyCode)
{
    // The three fields are tested one by one, so a typed or loaded value stays while its empty
    // neighbours are filled. On a new report the address stays empty, because insurerAddress
    // returns at once.
    LoadDefaultIfEmpty(m_letterDesc, QStringLiteral("LetterDesc"));
    if (m_address->text().isEmpty())
        insurerAddress();
    if (m_subject->text().isEmpty())
        m_subject->setPlainText(MotorMode::letterSubject(policyCode));
}

void AttachLetterPage::Save_Letter()
{
    LetterStore::Letter letter;
    letter.leterId = leterId();
    letter.letDate = m_letDate->date();
    letter.tothe = m_tothe->text();
    // The address travels as plain text, the subject and body as RTF. Open_Letter reads them back
    // in the same forms, so a change on one side needs the same change on the other.
    letter.address = m_address->text();
    letter.subject = m_subject->textRtf();
    letter.letterDesc = m_letterDesc->textRtf();
    // Taken before the label gets the stored id, so that a rollback can put back the exact text,
    // for example "0" for a letter that had no id.
    const QString before = m_id->text();
    bool written = false;
    const qint64 id = LetterStore::store(m_report.transactionno(), letter, &written);
    m_id->setText(QString::number(id));
    if (!written)
        return; // the history shows the letter as it stands
    // The local copy of a new letter still has id 0; it needs the stored id before the history is
    // refreshed from it.
    letter.leterId = id;
    LetterStore::refreshHistory(*m_history, m_report.transactionno(), letter);
    // Not stored after all: the letter is as new as it was, the history as stored.
    undoOnRollback(this, [this, before] {
        // The id goes back before the history is read again. The text typed in the fields is not
        // touched, so the letter can be saved once more.
        m_id->setText(before);
        Load_LetterHistory();
    });
}

void AttachLetterPage::Open_Letter()
{
    // An id without a stored letter leaves the fields, the mode and the colour as they are.
    const std::optional<LetterStore::Letter> letter = LetterStore::load(leterId());
    if (!letter)
        return;
    setAddress(letter->address);
    m_letDate->setDate(letter->letDate.isValid() ? letter->letDate : QDate::currentDate());
    m_subject->setTextRtf(letter->subject);
    m_letterDesc->setTextRtf(letter->letterDesc);
    m_mode->setText(QStringLiteral("Edit Letter "));
    setBackground(m_letterDesc, StoredLetterBack);
    m_tothe->setText(letter->tothe);
    // PrintLetterId follows the letter opened last; newLetter does not reset it.
    PrintLetterId = qint32(letter->leterId);
}

void AttachLetterPage::Load_LetterHistory()
{
    LetterStore::fillHistory(*m_history, m_report.transactionno());
}

void AttachLetterPage::loadSavedLetters()
{
    Load_LetterHistory();
    // Row 0 is the header, so more than one row means at least one letter. Without letters the
    // fields keep what they show.
    if (m_history->rows() > 1)
        historyPicked(1);
}

void AttachLetterPage::historyPicked(int row)
{
    // Turns away the header and rows outside the grid before the id is read, as that id would
    // replace the one of the open letter.
    if (m_history->rows() <= 1 || row < 1 || row >= m_history->rows())
        return;
    m_id->setText(m_history->textMatrix(row, LetterStore::HistoryIdCol));
    Open_Letter();
}

void AttachLetterPage::newLetter()
{
    // Address, salutation, subject and body stay on the screen, so the letter shown serves as the
    // draft of the next one. What makes it new is the id of 0, which the next Save_Letter passes
    // to the store.
    setBackground(m_letterDesc, NewLetterBack);
    m_letDate->setDate(QDate::currentDate());
    m_id->setText(QStringLiteral("0"));
    m_mode->setText(QStringLiteral("Add New letter "));
}

void AttachLetterPage::insurerAddress()
{
    if (m_report.isNewReport())
        return;
    // A report for which no office is found keeps the address already in the box.
    if (const std::optional<InsurerOffice> office = InsurerOffice::ofReport(m_report.transactionno()))
        setAddress(office->letterAddress());
}

void AttachLetterPage::insuredAddress()
{
    if (m_report.isNewReport())
        return;
    QSqlQuery q = DbCon().query(QStringLiteral("SELECT INSURED, INSUREDADDRESS FROM PolicyMaster WHERE Transactionno = ?"),
                                {m_report.transactionno()});
    // Without a PolicyMaster row the address stays as it is. With one, an empty INSUREDADDRESS
    // still gives the name followed by a line break.
    if (q.next())
        setAddress(q.value(0).toString() + QStringLiteral("\r\n") + q.value(1).toString());
}

void AttachLetterPage::setAddress(const QString& text)
{
    // Turns each CR LF pair into one line feed, including the pair insuredAddress puts between
    // name and address; a lone CR or LF passes unchanged.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_address->setPlainText(lines);
}

} // namespace vesk
