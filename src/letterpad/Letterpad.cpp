/*
 * Shows one letter for typing, stores it and prints it. The constructor only makes the widgets;
 * load() then fills them, from the letter that open_id names or as a new one with a proposed
 * number. Save_data() collects the boxes into one value for LetterPadStore, and the key it gets
 * back serves the next save and the print. m_new chooses between adding and rewriting a row and
 * m_letid names that row, so the two must change together.
 */
#include "letterpad/Letterpad.h"

#include "claimreport/MdiActivation.h"
#include "common/AppState.h"
#include "common/GuardedStep.h"
#include "letterpad/Leterpage.h"
#include "letterpad/LetterPadStore.h"
#include "letterpad/LetterRules.h"
#include "masters/MasterWidgets.h"
#include "platform/grid/DatePicker.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/FullBoxSign.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProposedTextBox.h"
#include "printing/ReportLocation.h"
#include "printpreview/PrintPreview.h"
#include "registers/SampleLetterStore.h"
#include "textservices/RtfFieldConvention.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vesk {

namespace {

// The entries are only suggestions: NoInsert keeps typed text out of the list. The object name is
// more than a label, since keptOnLeaving() picks the length limit by it.
QComboBox* typedCombo(QWidget* parent, const char* name, const QStringList& entries)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(entries);
    return combo;
}

// Makes one of the four formatted texts. The field is the letter column put into the zoom query:
// "Ref" gives SELECT letter.Ref FROM letter;.
RichTextBox* letterText(QWidget* parent, const char* name, const char* field, bool clearOnFocusOut)
{
    auto* box = new RichTextBox(parent);
    box->setObjectName(QLatin1String(name));
    RtfFieldOptions options;
    options.zoomSql = QStringLiteral("SELECT letter.%1 FROM letter;").arg(QLatin1String(field));
    options.clearOnFocusOut = clearOnFocusOut;
    options.tabMovesOn = true;
    RtfFieldConvention::attach(box, options);
    return box;
}

// How many characters a combo box keeps when it is left.
int keptOnLeaving(const QString& name)
{
    // Compares with the object name given in build(); renaming that box would lower its limit from
    // 50 to 15.
    return name == QLatin1String("Tothe") ? 50 : 15;
}

} // namespace

// Reads no letter yet: open_id is first looked at in load().
Letterpad::Letterpad(QWidget* parent) : ReportWindow(parent)
{
    setObjectName(QStringLiteral("Letterpad"));
    setWindowTitle(QStringLiteral("Letter Pad"));
    build();
}

Letterpad::~Letterpad() = default;

QSize Letterpad::sizeHint() const
{
    return {860, 720};
}

// Makes the boxes, then lays them out in three blocks (head, address, texts), and sets the Tab
// order last, when every box in the chain exists.
void Letterpad::build()
{
    // The proposed number: a key typed on it never replaces it.
    m_reportNo = new ProposedTextBox(this);
    m_reportNo->setObjectName(QStringLiteral("reportno"));
    m_reportNo->setMaxLength(60);
    FullBoxSign::attach(*m_reportNo);
    m_date = new DatePicker(this);
    m_date->setObjectName(QStringLiteral("LetDate"));
    m_tothe = typedCombo(this, "Tothe", {QStringLiteral("To,"), QStringLiteral("To The "), QStringLiteral("To The General Manager")});
    m_tothe->setEditText(QStringLiteral("To The "));
    m_name = MasterWidgets::makeBox(this, QStringLiteral("NameofLet"), 90);
    m_address1 = MasterWidgets::makeBox(this, QStringLiteral("Address1"), 150);
    m_address2 = MasterWidgets::makeBox(this, QStringLiteral("Address2"), 150);
    m_city = MasterWidgets::makeBox(this, QStringLiteral("City"), 14);
    m_att = typedCombo(this, "ATT", {QStringLiteral("Atn:"), QStringLiteral("Attrnation.")});
    // Filling an empty combo box selects its first entry, so the text is cleared to keep "Atn:"
    // from appearing unasked.
    m_att->setEditText(QString());
    m_attention = typedCombo(this, "Attention", {});
    m_ref1 = MasterWidgets::makeBox(this, QStringLiteral("Ref1"), 14);
    m_ref1->setText(QStringLiteral(" Reference"));
    m_ref = letterText(this, "Ref", "Ref", true);
    m_subject1 = MasterWidgets::makeBox(this, QStringLiteral("subject1"), 50);
    m_subject1->setText(QStringLiteral(" Subject"));
    m_subdesc = letterText(this, "Subdesc", "Subdesc", true);
    m_dear = typedCombo(this, "Dear", {QStringLiteral("Dear Sir"), QStringLiteral("Dear Madam")});
    m_body = letterText(this, "LetterDescription", "LetterDescription", false);
    m_enclo = letterText(this, "enclo", "enclo", false);
    m_throo = typedCombo(this, "Throo",
                         {QStringLiteral("Thro' Courier"), QStringLiteral("Thro' R.A.D."), QStringLiteral("Thro'  UPC"),
                          QStringLiteral("Thro' POST"), QStringLiteral("Thro'  FAX"), QStringLiteral("CERTIFIED MAIL"),
                          QStringLiteral("CONFIDENTIAL"), QStringLiteral("PERSONAL"), QStringLiteral("REGISTERED MAIL"),
                          QStringLiteral("SPECIAL DELIVERY"), QStringLiteral("VIA AIRMAIL"), QStringLiteral("VIA FACSIMILE"),
                          QStringLiteral("VIA OVERNIGHT MAIL")});
    m_throo->setEditText(QStringLiteral("REGISTERED MAIL"));
    m_stock = new QComboBox(this);
    m_stock->setObjectName(QStringLiteral("StockLetter"));
    // activated comes only from the user's own choice, not from fillStockLetters() filling the
    // list, so loading puts no stock text into the body.
    connect(m_stock, &QComboBox::activated, this, [this](int index) { startFromStock(index); });
    // Only these three are trimmed by eventFilter() when left; the dispatch and attention boxes
    // keep their text as typed.
    for (QComboBox* combo : {m_tothe, m_att, m_dear}) {
        combo->installEventFilter(this);
        // What leaving it would cut is not taken, and the box says so.
        combo->lineEdit()->setMaxLength(keptOnLeaving(combo->objectName()));
        FullBoxSign::attach(*combo->lineEdit());
    }

    auto* head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral(" Ref. No."), this), 0, 0);
    head->addWidget(m_reportNo, 0, 1);
    auto* dateCaption = new QLabel(QStringLiteral("Date "), this);
    dateCaption->setBuddy(m_date); // a refused date names it
    head->addWidget(dateCaption, 0, 2);
    head->addWidget(m_date, 0, 3);
    head->addWidget(new QLabel(QStringLiteral("Through :"), this), 1, 0);
    head->addWidget(m_throo, 1, 1);
    head->addWidget(new QLabel(QStringLiteral("Stock letter"), this), 1, 2);
    head->addWidget(m_stock, 1, 3);
    head->setColumnStretch(1, 1);
    head->setColumnStretch(3, 1);

    auto* address = new QFormLayout;
    address->addRow(QStringLiteral("To/ To The :"), m_tothe);
    address->addRow(QStringLiteral("Name :"), m_name);
    address->addRow(QStringLiteral("Address 1 :"), m_address1);
    address->addRow(QString(), m_address2);
    address->addRow(QStringLiteral("State :"), m_city);
    auto* attention = new QHBoxLayout;
    attention->addWidget(m_att);
    attention->addWidget(m_attention, 1);
    address->addRow(attention);

    auto* texts = new QGridLayout;
    texts->addWidget(m_ref1, 0, 0);
    texts->addWidget(m_ref, 0, 1);
    texts->addWidget(m_subject1, 1, 0);
    texts->addWidget(m_subdesc, 1, 1);
    texts->addWidget(m_dear, 2, 0);
    texts->addWidget(m_body, 3, 0, 1, 2);
    texts->addWidget(new QLabel(QStringLiteral("Encl."), this), 4, 0);
    texts->addWidget(m_enclo, 4, 1);
    // The body's row alone takes the spare height; the other three texts are capped below.
    texts->setRowStretch(3, 1);
    texts->setColumnStretch(1, 1);
    m_ref->setMaximumHeight(60);
    m_subdesc->setMaximumHeight(60);
    m_enclo->setMaximumHeight(70);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(head);
    outer->addLayout(address);
    outer->addLayout(texts, 1);

    // Tab goes on to the next text the user fills, from the address down to the enclosures,
    // then up to the head: the dispatch, a stock letter, the date and number the program
    // proposed; the boxes that hold captions (attention, reference, subject) come last.
    const QList<QWidget*> chain = {m_tothe, m_name,  m_address1, m_address2, m_city, m_attention,
                                   m_ref,   m_subdesc, m_dear,   m_body,     m_enclo, m_throo,
                                   m_stock, m_date,  m_reportNo, m_att,      m_ref1,  m_subject1};
    // Each step links a box to the one before it, so the loop starts at 1 and the list's order is
    // the Tab order.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
}

void Letterpad::showEvent(QShowEvent* event)
{
    ReportWindow::showEvent(event);
    // A window can be shown more than once, and loading again would replace what the user has
    // typed.
    loadOnFirstShow([this] { load(); });
}

// Starts as a new letter dated now. openletter() overwrites these values when it finds its row;
// when it gives up, the window stays a new letter. An open_id below 1 asks for a new one from the
// start.
void Letterpad::load()
{
    m_new = true;
    showDate(QDateTime::currentDateTime());
    fillStockLetters();
    if (open_id < 1)
        NewLetter();
    else
        openletter();
    ReportTypeNo = 12;
    // Opened, the keys go to the addressee's line, never to the proposed number.
    m_tothe->setFocus(Qt::TabFocusReason);
    // Attached after the letter is filled in, because activated() reads the number box for its
    // tooltip.
    MdiActivation::attach(this, [this] { activated(); });
}

// Also clears the to-line and dispatch that build() preset, so a new letter is refused by
// Save_data() until a to-line is given. The reference and subject captions keep their text.
void Letterpad::NewLetter()
{
    showDate(QDateTime::currentDateTime());
    for (QLineEdit* box : {m_reportNo, m_address1, m_address2, m_city})
        box->clear();
    for (QComboBox* combo : {m_throo, m_tothe, m_attention, m_dear})
        combo->setEditText(QString());
    for (RichTextBox* box : {m_ref, m_subdesc, m_body, m_enclo})
        box->clear();
    // Set after the clearing above, which empties this box too.
    m_reportNo->setText(QString::number(LetterPadStore::proposedReference()));
}

// The picker takes the date alone and m_time keeps the rest. Save_data() joins them again, so a
// letter stored at 14:35 still has 14:35 after it is opened and saved.
void Letterpad::showDate(const QDateTime& at)
{
    m_date->setDate(at.date());
    m_time = at.time();
}

// Fills the boxes from the row open_id names. Both early returns come before m_letid and m_new are
// touched, so a letter that was not found can't be mistaken for a stored one.
void Letterpad::openletter()
{
    if (!LetterPadStore::hasLetters())
        return;
    const std::optional<LetterPadStore::Letter> l = LetterPadStore::letter(open_id);
    if (!l) {
        messageBox(QStringLiteral("Not Found Record "), QString(), MsgIcon::None, MsgButtons::OkOnly, this);
        return;
    }
    m_reportNo->setText(l->reportNo);
    m_letid = l->srNo;
    m_throo->setEditText(l->throo);
    // A row without a valid date leaves the current date in place, which load() has already shown.
    if (l->date.isValid())
        showDate(l->date);
    m_name->setText(l->name);
    m_tothe->setEditText(l->tothe);
    m_address1->setText(l->address1);
    m_address2->setText(l->address2);
    m_city->setText(l->city);
    m_att->setEditText(l->att);
    m_attention->setEditText(l->attention);
    m_ref1->setText(l->ref1);
    m_ref->setTextRtf(l->refRtf);
    m_subject1->setText(l->subject1);
    m_subdesc->setTextRtf(l->subjectRtf);
    m_dear->setEditText(l->dear);
    m_body->setTextRtf(l->bodyRtf);
    m_enclo->setTextRtf(l->enclosuresRtf);
    // Turned off last, when all the fields are in place: from now on a save rewrites this row.
    m_new = false;
}

// Sets the report type and the tooltip anew at each activation, so the tooltip names the number
// that stands in the box at that moment. With IsOldDatabase set, both are left alone.
void Letterpad::activated()
{
    if (IsOldDatabase)
        return;
    ReportTypeNo = 12;
    SaveTooltipText = QStringLiteral("Save Letter Pad of No. ") + m_reportNo->text();
    // The handler may be unset, so it is tested before the call.
    if (SetSaveTooltip)
        SetSaveTooltip(SaveTooltipText);
}

// The first entry is empty and carries code 0, which startFromStock() takes as no choice.
void Letterpad::fillStockLetters()
{
    m_stock->clear();
    m_stock->addItem(QString(), 0);
    // The label is the code and the header's first line, cut to 60 characters: code 7 with "Sir,"
    // on its first line shows "7: Sir,". The code is also stored as the entry's data, so the label
    // is never parsed.
    for (const SampleLetterStore::Letter& l : SampleLetterStore::letters())
        m_stock->addItem(QString::number(l.code) + QStringLiteral(": ") + l.header.section(u'\n', 0, 0).left(60), l.code);
    // A list with no stock letter takes no key: Tab passes it.
    m_stock->setFocusPolicy(m_stock->count() > 1 ? Qt::StrongFocus : Qt::NoFocus);
}

// Goes by the entry's code, not its position, and reads the letter from the store at the moment of
// choice.
void Letterpad::startFromStock(int index)
{
    const qint64 code = m_stock->itemData(index).toLongLong();
    if (code == 0)
        return;
    runGuarded(windowTitle(), this, [&] {
        // A stock letter that has gone since the list was filled gives no value, and the body
        // stays as it is.
        if (const std::optional<SampleLetterStore::Letter> l = SampleLetterStore::letter(code))
            m_body->insertAtCaret(LetterRules::stockBody(l->header, l->footer));
    });
}

// The maximum length set in build() already stops overlong typing, so what leaving a box mostly
// changes is blanks at the ends: "To The " becomes "To The". The event is passed on, so the normal
// focus handling still takes place.
bool Letterpad::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        if (auto* combo = qobject_cast<QComboBox*>(watched))
            combo->setEditText(LetterRules::leftBox(combo->currentText(), keptOnLeaving(combo->objectName())));
    return ReportWindow::eventFilter(watched, event);
}

// Tests, gathers, then stores. m_letid and m_new change only after the store has returned, so when
// it throws the window keeps its state and the next save makes the same attempt.
void Letterpad::Save_data()
{
    const LetterRules::Refusal refusal = LetterRules::saveRefusal(m_tothe->currentText(), m_name->text());
    if (refusal != LetterRules::Refusal::None) {
        // The save ends here, so its progress is stopped, where a handler is set, before the
        // message waits for an answer.
        if (StopSaveProgress)
            StopSaveProgress();
        messageBox(LetterRules::refusalMessage(refusal), QStringLiteral("Save Error"), MsgIcon::Information,
                   MsgButtons::OkOnly, this);
        // The focus goes to the box that caused the refusal, once the message is closed.
        if (refusal == LetterRules::Refusal::NoToLine)
            m_tothe->setFocus();
        else
            m_name->setFocus();
        return;
    }
    LetterPadStore::Letter l;
    // With 0 the store adds a row; otherwise the row of the letter shown is rewritten.
    l.srNo = m_new ? 0 : m_letid;
    // Each save writes the company current at that time; openletter() does not take the stored one
    // into the window.
    l.compId = CurCompid;
    l.reportNo = m_reportNo->text();
    l.throo = m_throo->currentText();
    // The time is the one showDate() kept, not the time of saving.
    l.date = QDateTime(m_date->date(), m_time);
    l.tothe = m_tothe->currentText();
    l.name = m_name->text();
    l.address1 = m_address1->text();
    l.address2 = m_address2->text();
    l.city = m_city->text();
    l.att = m_att->currentText();
    l.attention = m_attention->currentText();
    l.ref1 = m_ref1->text();
    l.refRtf = m_ref->textRtf();
    l.subject1 = m_subject1->text();
    l.subjectRtf = m_subdesc->textRtf();
    l.dear = m_dear->currentText();
    l.bodyRtf = m_body->textRtf();
    l.bodyPlain = m_body->toPlainText();
    l.enclosuresRtf = m_enclo->textRtf();
    // Keeping the returned key makes a second save rewrite this row instead of adding another.
    m_letid = LetterPadStore::save(l);
    m_new = false;
}

void Letterpad::Print_report()
{
    // The layout prints the stored letter: one never saved has nothing to print.
    if (m_letid < 1) {
        messageBox(QStringLiteral("Save the letter before printing it."), QString(), MsgIcon::Information,
                   MsgButtons::OkOnly, this);
        return;
    }
    // The steps depend on their order: location and selection must be set before readRecords(),
    // which reads by them, and the preview comes last to show the rows read.
    auto& layout = report::layoutInstance<Leterpage>();
    SetReportLocation(layout);
    layout.discardSavedData();
    // Limits the layout to one row: letter 17 gives {letter.SrNo} =  17.
    layout.setRecordSelectionFormula(QStringLiteral("{letter.SrNo} =  ") + QString::number(m_letid));
    layout.readRecords();
    PrintPreview::showFor(&layout, 0, QString(), 0);
}

} // namespace vesk
