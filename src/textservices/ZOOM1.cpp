/*
 * Builds the editing dialog and moves the text between CurRichText, the editing box and the
 * preview. The constructor copies the field's text in and opens the history from the two Zoom
 * globals, so the caller must set all three beforehand. Buttons and timer both go through
 * navigate, which steps the history and redraws the preview. Each way of closing the dialog ends
 * in done, which stops the timer and clears the query.
 */
#include "textservices/ZOOM1.h"

#include "common/AppState.h"
#include "textservices/CurRichText.h"
#include "textservices/RtfFieldConvention.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vesk {

ZOOM1::ZOOM1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ZOOM1"));
    setWindowTitle(QStringLiteral(" Edit"));
    resize(760, 560);

    m_edit = new RichTextBox(this);
    m_edit->setObjectName(QStringLiteral("RichTextBox1"));
    m_edit->document()->setDefaultFont(QFont(QStringLiteral("Tahoma"), 10));
    m_preview = new RichTextBox(this);
    m_preview->setObjectName(QStringLiteral("RichTextBox2"));
    QPalette yellow = m_preview->palette();
    yellow.setColor(QPalette::Base, QColor(255, 255, 192));
    m_preview->setPalette(yellow);

    m_navigat1[0] = new QPushButton(QStringLiteral("Save"), this);
    m_navigat1[1] = new QPushButton(QStringLiteral("Close"), this);
    m_auto = new QCheckBox(QStringLiteral("Auto Next Back"), this);
    const char* const captions[] = {"|<  &First", "< <  &Back", "&Next  >>", "&Last  >>|"};
    for (int i = 0; i < 4; ++i)
        m_navigator[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
    m_timer = new QTimer(this);
    // Every two seconds while the box is ticked, the timer does what the Next button does.
    m_timer->setInterval(2000);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit, 3);
    layout->addWidget(m_preview, 2);
    auto* row = new QHBoxLayout;
    row->addWidget(m_navigat1[0]);
    row->addWidget(m_navigat1[1]);
    row->addWidget(m_auto);
    row->addStretch();
    for (QPushButton* button : m_navigator)
        row->addWidget(button);
    layout->addLayout(row);

    for (int i = 0; i < 4; ++i) {
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // press one of them.
        m_navigator[i]->setAutoDefault(false);
        connect(m_navigator[i], &QPushButton::clicked, this, [this, i] { navigate(i); });
    }
    for (QPushButton* button : m_navigat1) {
        button->setAutoDefault(false);
        // Filtered for the mouse entering and leaving, which eventFilter turns into the highlight.
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, &ZOOM1::saveAndClose);
    }
    connect(m_auto, &QCheckBox::toggled, this, &ZOOM1::autoToggled);
    connect(m_timer, &QTimer::timeout, this, [this] { navigate(2); });

    // The editor's boxes keep CurRichText on the calling field; they share the context
    // menu and mini toolbar (the preview on a button press) and F2 takes a value over.
    RtfFieldOptions editOptions;
    editOptions.setsCurrent = false;
    editOptions.spelling = false;
    editOptions.zoom = false;
    RtfFieldConvention::attach(m_edit, editOptions);
    RtfFieldOptions previewOptions = editOptions;
    previewOptions.popupOnPress = true;
    RtfFieldConvention::attach(m_preview, previewOptions);
    // Qt asks the filter installed last first, so this dialog sees the F2 release before any
    // filter installed on the boxes earlier.
    m_edit->installEventFilter(this);
    m_preview->installEventFilter(this);

    // Opening: the field's text comes in, the history stands on its last value, and the
    // field receives its text back as the editing box renders it.
    if (CurRichText)
        m_edit->setTextRtf(CurRichText->textRtf());
    m_history.open(ZoomSql, ZoomSqlParams);
    // Without rows the preview is left alone and stays empty.
    if (m_history.hasRows())
        showCurrent(false);
    if (CurRichText)
        CurRichText->setTextRtf(m_edit->textRtf());
    m_edit->setFocus();
}

ZOOM1::~ZOOM1()
{
    // Cleared here too, for an editor destroyed without ever going through done(). A leftover
    // query would otherwise open in the next editor whose caller sets none.
    ZoomSql.clear();
    ZoomSqlParams.clear();
}

void ZOOM1::showCurrent(bool nullAsBlank)
{
    // A null value shows as empty text at opening and as a single blank after a step; the caller
    // picks which.
    const QVariant value = m_history.current();
    if (value.isNull())
        m_preview->setTextRtf(nullAsBlank ? QStringLiteral(" ") : QString());
    else
        m_preview->setTextRtf(value.toString());
}

void ZOOM1::navigate(int index)
{
    // The order matches the captions of the buttons: 0 First, 1 Back, 2 Next, 3 Last. The timer's
    // navigate(2) depends on it as well.
    static const ZoomHistory::Step steps[] = {ZoomHistory::Step::First, ZoomHistory::Step::Back,
                                              ZoomHistory::Step::Next, ZoomHistory::Step::Last};
    if (index < 0 || index > 3)
        return;
    if (m_history.step(steps[index]))
        showCurrent(true);
}

void ZOOM1::autoToggled(bool on)
{
    if (on)
        m_timer->start();
    else
        m_timer->stop();
    // Switching on and switching off both go back to the first row. With three rows, the first
    // tick shows row 2, the second row 3, and later ticks stay there.
    if (m_history.hasRows())
        m_history.step(ZoomHistory::Step::First); // the preview changes at the next step
}

void ZOOM1::takeOver()
{
    // Only an empty editing box is filled, so F2 cannot overwrite text already entered.
    if (m_edit->text().isEmpty())
        m_edit->setPlainText(m_preview->text());
}

void ZOOM1::saveAndClose()
{
    if (CurRichText)
        CurRichText->setTextRtf(m_edit->textRtf());
    // The text is written back first, because accept() runs done() and ends the dialog.
    accept();
}

void ZOOM1::done(int result)
{
    // Accepting and rejecting both arrive here. The timer stops before the history closes, and the
    // base call comes last, as it hides the dialog and ends exec().
    m_timer->stop();
    ZoomSql.clear();
    ZoomSqlParams.clear();
    m_history.close();
    QDialog::done(result);
}

bool ZOOM1::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_edit || watched == m_preview) && event->type() == QEvent::KeyRelease
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        takeOver();
        return true;
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        // The Save and Close buttons light up cyan under the mouse.
        for (QPushButton* button : m_navigat1) {
            // Each such event restyles both buttons, so at most one is lit: leaving Save clears
            // both, entering Close then lights Close alone.
            const bool lit = button == watched && event->type() == QEvent::Enter;
            button->setStyleSheet(lit ? QStringLiteral("QPushButton { background: #00ffff; }") : QString());
        }
    }
    return QDialog::eventFilter(watched, event);
}

void openZoomEditor(QWidget* parent)
{
    ZOOM1 editor(parent);
    editor.exec();
}

} // namespace vesk
