/*
 * Builds one row of captions and input boxes and reports edits to its owner through two signals. A
 * changed report number is passed on from the number box's own signal, while key releases in the
 * report text are caught by an event filter, which also lets F2 show or hide the number box.
 * Values put in by code take the same path as typed ones for the number, but not for the report
 * text, whose signal needs a key.
 */
#include "claimreport/ReportHeadingLine.h"

#include "platform/grid/DatePicker.h"
#include "platform/ui/ProposedTextBox.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace vesk {

namespace {

constexpr int ReportTextSize = 20; // PolicyMaster.Reporttext
// The largest, 999999999, is below the 32-bit limit of 2147483647; ten digits could pass it.
constexpr int ReportNoDigits = 9;  // every such number fits PolicyMaster.Reportno

QLabel* labelFor(QWidget* buddy, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

ReportHeadingLine::ReportHeadingLine(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("C1Elastic2"));

    // The number text is the program's proposal: a key typed on it never replaces it.
    m_reporttext = new ProposedTextBox(this);
    m_reporttext->setObjectName(QStringLiteral("reporttext"));
    m_reporttext->setMaxLength(ReportTextSize);
    m_reporttext->setMinimumWidth(m_reporttext->fontMetrics().horizontalAdvance(QString(ReportTextSize, u'0')));
    m_reporttext->installEventFilter(this);

    m_reportno = new ProposedTextBox(this);
    m_reportno->setObjectName(QStringLiteral("reportno"));
    m_reportno->setToolTip(QStringLiteral("Report number"));
    // Limits typing to at most nine digits and lets the box be emptied; a text set by code is not
    // checked.
    m_reportno->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,%1}").arg(ReportNoDigits)), m_reportno));
    m_reportno->setMaximumWidth(m_reportno->fontMetrics().horizontalAdvance(QString(ReportNoDigits + 2, u'0')));
    m_reportno->hide();

    m_reportDate = new DatePicker(this);
    m_reportDate->setObjectName(QStringLiteral("ReportDate"));

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_numberCaption = labelFor(m_reporttext, QStringLiteral("Report No."), this);
    m_dateCaption = labelFor(m_reportDate, QStringLiteral("Report Date"), this);
    m_layout->addWidget(m_numberCaption);
    m_layout->addWidget(m_reporttext);
    m_layout->addWidget(m_reportno);
    m_layout->addSpacing(16);
    m_layout->addWidget(m_dateCaption);
    m_layout->addWidget(m_reportDate);
    m_layout->addStretch(1);

    // textChanged also fires when setText changes the number, so loading a report raises this
    // signal too.
    connect(m_reportno, &QLineEdit::textChanged, this, &ReportHeadingLine::reportNoChanged);
}

void ReportHeadingLine::showNumbers(const QDate& date, const QString& reportNo, const QString& reportText)
{
    m_reportDate->setDate(date);
    // The number goes in before the text: a directly connected slot of reportNoChanged runs inside
    // this call, and whatever it writes to the report text is replaced by the next line.
    m_reportno->setText(reportNo);
    m_reporttext->setText(reportText);
}

void ReportHeadingLine::setCaptions(const QString& numberCaption, const QString& dateCaption)
{
    m_numberCaption->setText(numberCaption);
    m_dateCaption->setText(dateCaption);
}

void ReportHeadingLine::addTrailing(QWidget* widget)
{
    // Lands after the stretch, which pushes it to the right; several widgets stand in the order
    // they were added.
    m_layout->addWidget(widget);
}

bool ReportHeadingLine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_reporttext && event->type() == QEvent::KeyRelease) {
        // isHidden tells whether the box itself was hidden, whatever the state of the window
        // around it, so each F2 switches it over.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2)
            m_reportno->setVisible(m_reportno->isHidden());
        Q_EMIT reportTextKeyReleased();
    }
    // The event is only observed: the box still gets its key release.
    return QWidget::eventFilter(watched, event);
}

} // namespace vesk
