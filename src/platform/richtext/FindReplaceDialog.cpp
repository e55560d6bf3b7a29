/*
 * Lets the user search and replace in one box at a time, leaving the text work to the FindReplace
 * functions. open finds or creates the window's dialog, hands it the box through setTarget and
 * shows it; the buttons then act on that box until another is set. The box is held by a guarded
 * pointer, so the commands do nothing once it is destroyed. The three command buttons are enabled
 * only while the find field holds text.
 */
#include "platform/richtext/FindReplaceDialog.h"

#include "platform/richtext/FindReplace.h"
#include "platform/richtext/RichTextBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

FindReplaceDialog::FindReplaceDialog(QWidget* parent)
    : QDialog(parent)
    , m_find(new QLineEdit(this))
    , m_replace(new QLineEdit(this))
    , m_wholeWord(new QCheckBox(QStringLiteral("Match &whole word only"), this))
    , m_findNext(new QPushButton(QStringLiteral("&Find Next"), this))
    , m_replaceOne(new QPushButton(QStringLiteral("&Replace"), this))
    , m_replaceAll(new QPushButton(QStringLiteral("Replace &All"), this))
{
    // open looks the dialog up by this name; if the two differed, each call would create another
    // dialog.
    setObjectName(QStringLiteral("FindReplaceDialog"));
    setWindowTitle(QStringLiteral("Replace"));
    setModal(false);
    // Closing only hides the dialog, so open can find it again with the whole-word choice kept.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_find->setObjectName(QStringLiteral("FindWhat"));
    m_replace->setObjectName(QStringLiteral("ReplaceWith"));
    // setTarget cuts the selected text to this same length.
    m_find->setMaxLength(1024);
    m_replace->setMaxLength(1024);
    // Enter in either field runs Find Next.
    m_findNext->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);

    auto* fields = new QGridLayout;
    auto* findLabel = new QLabel(QStringLiteral("Fi&nd what:"), this);
    auto* replaceLabel = new QLabel(QStringLiteral("Re&place with:"), this);
    findLabel->setBuddy(m_find);
    replaceLabel->setBuddy(m_replace);
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(m_find, 0, 1);
    fields->addWidget(replaceLabel, 1, 0);
    fields->addWidget(m_replace, 1, 1);
    fields->addWidget(m_wholeWord, 2, 0, 1, 2);
    fields->setColumnMinimumWidth(1, 240);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {m_findNext, m_replaceOne, m_replaceAll, cancel})
        buttons->addWidget(b);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    connect(m_findNext, &QPushButton::clicked, this, &FindReplaceDialog::findNext);
    connect(m_replaceOne, &QPushButton::clicked, this, &FindReplaceDialog::replace);
    connect(m_replaceAll, &QPushButton::clicked, this, &FindReplaceDialog::replaceAll);
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
    connect(m_find, &QLineEdit::textChanged, this, [this] { updateButtons(); });
    // The find field has not changed yet, so no signal has set the buttons' first state.
    updateButtons();
}

FindReplaceDialog* FindReplaceDialog::open(RichTextBox* box)
{
    if (!box)
        return nullptr;
    QWidget* owner = box->window();
    // Only direct children count, so a dialog that belongs to a window nested in this one is not
    // taken.
    auto* dialog = owner->findChild<FindReplaceDialog*>(QStringLiteral("FindReplaceDialog"), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = new FindReplaceDialog(owner);
    dialog->setTarget(box);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

// Without a selection, or with a null box, both fields are emptied, so an earlier search text does
// not survive reopening.
void FindReplaceDialog::setTarget(RichTextBox* box)
{
    m_target = box;
    const QString selected = box ? box->selText().left(1024) : QString();
    m_find->setText(selected);
    m_replace->setText(selected);
    updateButtons();
}

void FindReplaceDialog::updateButtons()
{
    const bool any = !m_find->text().isEmpty();
    for (QPushButton* b : {m_findNext, m_replaceOne, m_replaceAll})
        b->setEnabled(any);
}

void FindReplaceDialog::findNext()
{
    if (m_target)
        FindReplace::findNext(*m_target, m_find->text(), m_wholeWord->isChecked());
}

void FindReplaceDialog::replace()
{
    if (m_target)
        FindReplace::replaceNext(*m_target, m_find->text(), m_replace->text(), m_wholeWord->isChecked());
}

void FindReplaceDialog::replaceAll()
{
    if (m_target)
        FindReplace::replaceAll(*m_target, m_find->text(), m_replace->text(), m_wholeWord->isChecked());
}

} // namespace vesk
