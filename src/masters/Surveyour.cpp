/*
 * Lets the user list, add and edit surveyors in a modal window. The number in m_surno ties the
 * parts together: picking a row loads the boxes and sets it, New sets it back to 0, and a save
 * passes it to the store and keeps the number that comes back. The window title is refreshed after
 * each of these changes. The grid is filled once, in the constructor, and a save does not refill
 * it.
 */
#include "masters/Surveyour.h"

#include "common/AppState.h"
#include "common/FieldSize.h"
#include "common/GuardedStep.h"
#include "common/KeyHandling.h"
#include "masters/MasterGrid.h"
#include "masters/MasterLookup.h"
#include "masters/MasterWidgets.h"
#include "masters/SurveyorStore.h"
#include "platform/core/VeskError.h"
#include "platform/db/Recordset.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/OpenEdit.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

namespace {

constexpr int SurnoCol = 1; // fg1: every column as stored, surno first

// The box is made for a named column of Surveyors, and that column can differ from the object
// name: the box email2 belongs to the column emaill.
QLineEdit* surveyorBox(QWidget* frame, const QString& name, const QString& field)
{
    return MasterWidgets::makeFieldBox(frame, name, QStringLiteral("Surveyors"), field);
}

} // namespace

Surveyour::Surveyour(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Surveyour"));
    setModal(true);

    auto* frame = new QGroupBox(QStringLiteral("Surveyors Register"), this);
    m_surname = surveyorBox(frame, QStringLiteral("Surname"), QStringLiteral("Surname"));
    m_address = surveyorBox(frame, QStringLiteral("address"), QStringLiteral("address"));
    m_city = new QComboBox(frame);
    m_city->setObjectName(QStringLiteral("City"));
    m_city->setEditable(true);
    // A typed city stays in the edit line only; pressing Enter does not add it to the drop-down
    // list.
    m_city->setInsertPolicy(QComboBox::NoInsert);
    // The city is a combo box and not made by surveyorBox, so its inner line edit is tied to the
    // column's limit here.
    limitToField(*m_city->lineEdit(), QStringLiteral("Surveyors"), QStringLiteral("city"));
    m_phone = surveyorBox(frame, QStringLiteral("phone"), QStringLiteral("phone"));
    m_phone2 = surveyorBox(frame, QStringLiteral("phone2"), QStringLiteral("phone2"));
    m_mobile = surveyorBox(frame, QStringLiteral("mobile"), QStringLiteral("mobile"));
    m_email2 = surveyorBox(frame, QStringLiteral("email2"), QStringLiteral("emaill"));
    // Only these four boxes send their key events through eventFilter; the destructor must list
    // the same four.
    for (QWidget* box : {static_cast<QWidget*>(m_phone), static_cast<QWidget*>(m_phone2),
                         static_cast<QWidget*>(m_mobile), static_cast<QWidget*>(m_email2)})
        box->installEventFilter(this);

    auto* boxes = new QGridLayout(frame);
    boxes->addWidget(new QLabel(QStringLiteral("Name"), frame), 0, 0);
    boxes->addWidget(m_surname, 0, 1, 1, 3);
    boxes->addWidget(new QLabel(QStringLiteral("Address"), frame), 1, 0);
    boxes->addWidget(m_address, 1, 1, 1, 3);
    boxes->addWidget(new QLabel(QStringLiteral("City"), frame), 2, 0);
    boxes->addWidget(m_city, 2, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Phone No."), frame), 3, 0);
    boxes->addWidget(m_phone, 3, 1);
    boxes->addWidget(m_phone2, 3, 2);
    boxes->addWidget(m_mobile, 3, 3);
    boxes->addWidget(new QLabel(QStringLiteral("Email"), frame), 4, 0);
    boxes->addWidget(m_email2, 4, 1, 1, 3);
    // The chain follows the rows of the form, with the three phone boxes taken from left to right
    // before the email.
    setTabOrder(m_surname, m_address);
    setTabOrder(m_address, m_city);
    setTabOrder(m_city, m_phone);
    setTabOrder(m_phone, m_phone2);
    setTabOrder(m_phone2, m_mobile);
    setTabOrder(m_mobile, m_email2);

    m_fg1 = new VeskGrid(this);
    m_fg1->setObjectName(QStringLiteral("fg1"));
    MasterGrid::setUp(*m_fg1);
    QHBoxLayout* buttonRow = MasterWidgets::makeButtonArray(
        this, {QStringLiteral("Save"), QStringLiteral("New"), QStringLiteral("Exit")}, QStringLiteral("Command1"),
        m_buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(m_fg1, 1);
    layout->addLayout(buttonRow);
    resize(860, 520);

    OpenEdit::onSave(*m_buttons[SaveButton], *this, [this] { save(); });
    connect(m_buttons[NewButton], &QPushButton::clicked, this, &Surveyour::newSurveyor);
    connect(m_buttons[ExitButton], &QPushButton::clicked, this, &QDialog::reject);
    MasterGrid::pickRows(*m_fg1, this, [this](int row) { surveyorPicked(row); });

    // Done while the window opens, before any save can set LookupText, so a name from an earlier
    // use is not taken for this one's result.
    clearLookupHandBack();
    Recordset rs;
    SurveyorStore::openSurveyors(rs);
    MasterGrid::bind(*m_fg1, rs);
    // Widths for the data columns 1 to 8; column 0 is left alone. The second test in the loop
    // stops at the grid's real size: with 6 columns c runs from 0 to 4 and columns 1 to 5 are set.
    // This has to follow the bind, since the column count is read here.
    const int widths[] = {700, 2200, 2400, 1300, 1800, 1800, 1600, 2600};
    for (int c = 0; c < 8 && c + 1 < m_fg1->cols(); ++c)
        m_fg1->setColWidth(c + 1, widths[c]);
    Set_SurveyorCaption();
}

// The boxes are child widgets, which QWidget's destructor deletes after this class's own part is
// gone. Taking the filter off first keeps their last events from being sent to a half-destroyed
// window.
Surveyour::~Surveyour()
{
    for (QWidget* box : {static_cast<QWidget*>(m_phone), static_cast<QWidget*>(m_phone2),
                         static_cast<QWidget*>(m_mobile), static_cast<QWidget*>(m_email2)})
        box->removeEventFilter(this);
}

// Acts when the key is let go, and passes the event on to QDialog in either case, so the box still
// gets its release event.
bool Surveyour::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        const int key = keyCodeFromQt(static_cast<QKeyEvent*>(event)->key());
        if (key == KeyCode::Return || key == KeyCode::Up)
            EnterKeyTab(key);
    }
    return QDialog::eventFilter(watched, event);
}

// The edit text is emptied instead of calling clear() on the city box, because clear() would also
// drop its list of cities.
void Surveyour::clearBoxes()
{
    for (QLineEdit* box : {m_surname, m_address, m_phone, m_phone2, m_mobile, m_email2})
        box->clear();
    m_city->setEditText(QString());
}

// Takes only the key from the grid and reads the fields from the table, because the grid may be
// older than the last save.
void Surveyour::surveyorPicked(int row)
{
    const qint64 surno = MasterGrid::keyAt(*m_fg1, row, SurnoCol);
    const std::optional<SurveyorStore::SurveyorFields> fields = SurveyorStore::readSurveyor(surno);
    // The row may be gone from the table, or the key may match none. The boxes and m_surno then
    // stay as they were, so a later save still goes to the surveyor shown.
    if (!fields)
        return;
    clearBoxes();
    m_surname->setText(fields->surname);
    m_address->setText(fields->address);
    m_city->setEditText(fields->city);
    m_phone->setText(fields->phone);
    m_phone2->setText(fields->phone2);
    m_mobile->setText(fields->mobile);
    m_email2->setText(fields->emaill);
    m_surno = surno;
    Set_SurveyorCaption();
}

// Collects the boxes and stores them under m_surno. In new mode that is 0; the store's returned
// number replaces it, so pressing Save a second time rewrites the same surveyor and adds no second
// one.
void Surveyour::save()
{
    const SurveyorStore::SurveyorFields fields{m_surname->text(), m_address->text(), m_city->currentText(),
                                               m_phone->text(),   m_phone2->text(),  m_mobile->text(),
                                               m_email2->text()};
    const bool done = runGuarded(QStringLiteral("Save Error"), this,
                                 [&] { m_surno = SurveyorStore::saveSurveyor(m_surno, fields); });
    // After a failure m_surno, LookupText and the title all keep their values, and the typed text
    // stays in the boxes for another try.
    if (!done)
        return;
    // A report's row that opened the window takes the surveyor saved last.
    LookupText = fields.surname.trimmed();
    Set_SurveyorCaption();
}

// Setting the number to 0 is what makes the next save an addition; it must come before the
// caption, which reads it.
void Surveyour::newSurveyor()
{
    m_surno = 0;
    clearBoxes();
    m_surname->setFocus();
    Set_SurveyorCaption();
}

void Surveyour::Set_SurveyorCaption()
{
    setWindowTitle(IsNewSurveyor() ? QStringLiteral("Surveyor Master (New record)")
                                   : QStringLiteral("Surveyor Master (Edit mode)"));
}

} // namespace vesk
