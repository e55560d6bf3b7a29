/*
 * Carries what a valuation letter window does regardless of its kind: it takes names, captions and
 * tips from a ValuationLetterKind, loads once on the first show and keeps the number, date and
 * number text of the heading line. A derived window has to call buildHeading before the other
 * heading methods, since m_heading is null until then. For a copy, saveCopy changes the shown
 * letter into a new one, runs the derived window's save and undoes the change if that fails.
 */
#include "valuation/ValuationLetterWindow.h"

#include "claimreport/MdiActivation.h"
#include "claimreport/ReportHeadingLine.h"
#include "common/AppState.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"
#include "valuation/ValuationNumbers.h"

#include <QLineEdit>

namespace vesk {

namespace {

constexpr int NumberTextSize = 50;

void nameIfGiven(QWidget* widget, const char* name)
{
    if (name)
        widget->setObjectName(QLatin1String(name));
}

void tipIfGiven(QWidget* widget, const QString& tip)
{
    if (!tip.isEmpty())
        widget->setToolTip(tip);
}

} // namespace

// The kind is copied, but its const char* names remain pointers, so the texts behind them have to
// live until buildHeading has run.
ValuationLetterWindow::ValuationLetterWindow(const ValuationLetterKind& kind, QWidget* parent)
    : ReportWindow(parent), m_kind(kind)
{
    setObjectName(QLatin1String(kind.objectName));
    setWindowTitle(kind.caption);
}

QSize ValuationLetterWindow::sizeHint() const
{
    return m_kind.size;
}

ReportHeadingLine* ValuationLetterWindow::buildHeading(QWidget* parent)
{
    m_heading = new ReportHeadingLine(parent);
    m_heading->setCaptions(m_kind.numberCaption, m_kind.dateCaption);
    nameIfGiven(m_heading->reporttext(), m_kind.reportTextName);
    // A QLineEdit also cuts text set by code to this length, so it limits composeNumberText as
    // well as typing.
    m_heading->reporttext()->setMaxLength(NumberTextSize);
    nameIfGiven(m_heading->reportno(), m_kind.reportNoName);
    tipIfGiven(m_heading->reportno(), m_kind.reportNoTip);
    if (m_kind.reportNoShown)
        m_heading->reportno()->show();
    nameIfGiven(m_heading->ReportDate(), m_kind.reportDateName);
    tipIfGiven(m_heading->ReportDate(), m_kind.reportDateTip);
    return m_heading;
}

void ValuationLetterWindow::showEvent(QShowEvent* event)
{
    ReportWindow::showEvent(event);
    // The load waits for the first show because Form_Load is pure virtual and cannot be reached
    // from this constructor. Focus and activation follow only when loadOnFirstShow answers true.
    if (loadOnFirstShow([this] { Form_Load(); })) {
        // From the first key on, also one typed before the window is active.
        if (m_firstField)
            m_firstField->setFocus(Qt::TabFocusReason);
        MdiActivation::attach(this, [this] { Form_Activate(); });
    }
}

void ValuationLetterWindow::Form_Activate()
{
    if (IsOldDatabase)
        return;
    ReportTypeNo = m_kind.reportTypeNo;
    // The number text is read anew on each activation, so the tooltip follows a number changed
    // meanwhile.
    SaveTooltipText = m_kind.saveTooltip + m_heading->reporttext()->text();
    if (SetSaveTooltip)
        SetSaveTooltip(SaveTooltipText);
}

void ValuationLetterWindow::proposeNumber(int reportNo)
{
    // The number text is left alone here; a caller that wants it to match calls composeNumberText
    // afterwards.
    m_heading->ReportDate()->setDate(QDate::currentDate());
    m_heading->reportno()->setText(QString::number(reportNo));
}

void ValuationLetterWindow::composeNumberText()
{
    m_heading->reporttext()->setText(ValuationNumbers::numberText(
        m_kind.numberPrefix, m_heading->reportno()->text(), m_heading->ReportDate()->date()));
}

void ValuationLetterWindow::showNumbers(const QDate& date, const QString& reportNo, const QString& reportText)
{
    m_heading->showNumbers(date.isValid() ? date : QDate::currentDate(), reportNo, reportText);
}

void ValuationLetterWindow::refuseSave(const QString& message, const QString& title, QWidget* box)
{
    // The progress stops before the message, which blocks until it is answered; the focus is set
    // once the message has closed.
    if (StopSaveProgress)
        StopSaveProgress();
    messageBox(message, title, MsgIcon::Exclamation, MsgButtons::OkOnly, this);
    box->setFocus();
}

std::function<void()> ValuationLetterWindow::forgetKeys(VeskGrid& grid, const QList<int>& rows, int keyCol,
                                                        const QString& blank)
{
    // keys runs parallel to rows: for rows 2 and 5, keys.at(1) is the key of row 5.
    QStringList keys;
    for (int r : rows) {
        keys << grid.textMatrix(r, keyCol);
        grid.setTextMatrix(r, keyCol, blank);
    }
    // The grid is held by reference and the rows by number, so the grid has to outlive this
    // function, and no row may be added or removed before it is called.
    return [&grid, rows, keyCol, keys] {
        for (int i = 0; i < rows.size(); ++i)
            grid.setTextMatrix(rows.at(i), keyCol, keys.at(i));
    };
}

bool ValuationLetterWindow::saveCopy(int reportNo, const std::function<std::function<void()>()>& asNew,
                                     const std::function<bool()>& save)
{
    // The heading is read before proposeNumber overwrites it.
    const QDate previousDate = m_heading->ReportDate()->date();
    const QString previousNo = m_heading->reportno()->text();
    const QString previousText = m_heading->reporttext()->text();
    proposeNumber(reportNo);
    // This comes after the new number is in the heading, so asNew can compose the number text from
    // it.
    const std::function<void()> asStored = asNew();
    // This stays false both when save refuses and when it throws, because guarded catches the
    // failure; both take the way back below.
    bool done = false;
    guarded([&] { done = save(); });
    if (done)
        return true;
    // A refused or failed copy leaves the letter it was made from as it was.
    m_heading->showNumbers(previousDate, previousNo, previousText);
    asStored();
    return false;
}

} // namespace vesk
