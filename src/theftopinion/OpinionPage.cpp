/*
 * Builds a page of three rich-text boxes and an amount box, and steers them through one event
 * filter. Focus entering the opinion box can fill it with a composed paragraph, and a mouse
 * release in the remark or the enclosures can raise a reminder. What the page must know about the
 * report comes through the two callbacks in m_host, asked at the moment of the event; either may
 * be empty, and its step is then skipped. The page stores nothing itself: the window reads and
 * fills the boxes through the accessors.
 */
#include "theftopinion/OpinionPage.h"

#include "common/GuardedStep.h"
#include "common/NumberBox.h"
#include "platform/core/Log.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MessageBox.h"
#include "textservices/RichField.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace vesk {

namespace {

const QString NotSavedMessage = QStringLiteral("Please Save first Theft Opinion Report");

// Sets just the two options that differ from box to box; the callers for the remark and the
// enclosures turn on tabMovesOn afterwards.
RtfFieldOptions opinionFieldOptions(const QString& zoomSql, bool clearOnFocusOut)
{
    RtfFieldOptions options;
    options.zoomSql = zoomSql;
    options.clearOnFocusOut = clearOnFocusOut;
    return options;
}

QLabel* captionFor(QWidget* buddy, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

OpinionPage::OpinionPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("OpinionPage"));
    m_aboutOpinion = makeRichField(
        this, QStringLiteral("AboutOpinion"),
        opinionFieldOptions(QStringLiteral("SELECT TheftOpinion.AboutOpinion FROM TheftOpinion"), true));
    m_amount = new QLineEdit(this);
    m_amount->setObjectName(QStringLiteral("rstxt"));
    // The cap is measured as fourteen zeros in the box's own font, so it follows the font size. It
    // limits the width on screen, not the number of characters.
    m_amount->setMaximumWidth(m_amount->fontMetrics().horizontalAdvance(QString(14, u'0')));
    NumberBox::attach(*m_amount, {QStringLiteral("TheftOpinion"), QStringLiteral("AssessedRs"),
                                  QStringLiteral("Rs."), TypedFigure::Rupees});
    // The history of the remark is the remarks of the theft opinions, where this box is stored.
    RtfFieldOptions remark = opinionFieldOptions(QStringLiteral("SELECT TheftOpinion.Remark FROM TheftOpinion"), true);
    remark.tabMovesOn = true;
    m_remark = makeRichField(this, QStringLiteral("Remark"), remark);
    RtfFieldOptions enclose = opinionFieldOptions(QStringLiteral("SELECT TheftOpinion.Enclose FROM TheftOpinion"), false);
    enclose.tabMovesOn = true;
    m_enclose = makeRichField(this, QStringLiteral("Enclose"), enclose);

    auto* layout = new QGridLayout(this);
    layout->addWidget(captionFor(m_aboutOpinion, QStringLiteral("Opinion about the Market Value"), this), 0, 0, 1, 3);
    layout->addWidget(m_aboutOpinion, 1, 0, 1, 3);
    layout->addWidget(captionFor(m_amount, QStringLiteral("Rs."), this), 2, 0);
    layout->addWidget(m_amount, 2, 1);
    layout->addWidget(captionFor(m_remark, QStringLiteral("Remark"), this), 3, 0, 1, 3);
    layout->addWidget(m_remark, 4, 0, 1, 3);
    layout->addWidget(captionFor(m_enclose, QStringLiteral("Enclosers"), this), 5, 0, 1, 3);
    layout->addWidget(m_enclose, 6, 0, 1, 3);
    // The empty third column takes the spare width, which keeps the amount next to its caption. Of
    // the spare height the opinion gets three shares and the remark and the enclosures two each.
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(1, 3);
    layout->setRowStretch(4, 2);
    layout->setRowStretch(6, 2);

    // Focus and key events reach a box itself, but mouse events in a scrolling text box go to its
    // viewport. The remark needs both kinds and is therefore watched twice.
    m_aboutOpinion->installEventFilter(this);
    m_amount->installEventFilter(this);
    m_remark->installEventFilter(this);
    m_remark->viewport()->installEventFilter(this);
    m_enclose->viewport()->installEventFilter(this);
}

// Reacts to an event and then hands it on, so the boxes still handle their own focus, clicks and
// keys.
bool OpinionPage::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // Selecting the amount waits for the next turn of the event loop, because the click that gave
    // the focus would otherwise place the caret and drop the selection. With the box as the
    // timer's context, the call lapses if the box is destroyed first.
    case QEvent::FocusIn:
        if (watched == m_aboutOpinion)
            runLogged(lcUi(), QStringLiteral("The market-value paragraph"), [this] { composeParagraph(); });
        else if (watched == m_amount)
            // The whole amount selected, so that what is typed replaces it.
            QTimer::singleShot(0, m_amount, [box = m_amount] { box->selectAll(); });
        break;
    case QEvent::MouseButtonRelease:
        if (watched == m_remark->viewport() || watched == m_enclose->viewport())
            remindToSave();
        break;
    case QEvent::KeyRelease:
        if (watched == m_remark && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            focusNextChild();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Runs on each entry into the opinion box, so the test for emptiness is what keeps a written or
// loaded opinion from being replaced. An opinion cleared by the user is composed again, from the
// grid's values of that moment, when the box is next entered.
void OpinionPage::composeParagraph()
{
    if (!m_aboutOpinion->toPlainText().isEmpty() || !m_host.paragraphValues)
        return;
    m_aboutOpinion->setPlainText(MarketValueParagraph::compose(m_host.paragraphValues()));
}

// Only informs: the click has already taken effect, and typing in the box is not blocked.
void OpinionPage::remindToSave()
{
    if (m_host.isNewReport && m_host.isNewReport())
        messageBox(NotSavedMessage, QStringLiteral("VESK"), MsgIcon::Critical, MsgButtons::OkOnly, this);
}

} // namespace vesk
