#pragma once

#include "common/GuardedStep.h"
#include "common/ReportWindow.h"
#include "valuation/ValuationLetterKind.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <utility>

namespace vesk {

class ReportHeadingLine;
class VeskGrid;

// The frame both valuation letter windows share: their set-up from the kind each declares,
// the load when first shown, the activation, the guarded steps, the heading line with its
// number text, the refused save and the copy stored as a new letter.
class ValuationLetterWindow : public ReportWindow
{
    Q_OBJECT

public:
    QSize sizeHint() const override;

    ReportHeadingLine* heading() const { return m_heading; }

protected:
    ValuationLetterWindow(const ValuationLetterKind& kind, QWidget* parent);

    const ValuationLetterKind& kind() const { return m_kind; }

    // Run once, when the window is first shown; its failure ends the load (takeLoadError).
    virtual void Form_Load() = 0;
    // Each time the window becomes active, unless an old database is open: the kind's report
    // type, and the Save tooltip with the number text.
    virtual void Form_Activate();

    // A step of the window: its failure is shown under the caption.
    template <class F> bool guarded(F&& step)
    {
        return runGuarded(m_kind.caption, this, std::forward<F>(step));
    }

    // The field the keys go to when the window opens (never the number).
    void setFirstField(QWidget* field) { m_firstField = field; }

    // The heading line as the kind declares it, in the parent; the window lays it out.
    ReportHeadingLine* buildHeading(QWidget* parent);
    // The heading proposes the number under today's date.
    void proposeNumber(int reportNo);
    // The number text of the kind's prefix, the number and the year of the date shown.
    void composeNumberText();
    // A stored letter's date (today for one without), number and number text.
    void showNumbers(const QDate& date, const QString& reportNo, const QString& reportText);

    // A refused save: the save progress stops, the message shows and the focus goes to the
    // box to fill in.
    void refuseSave(const QString& message, const QString& title, QWidget* box);

    // Blanks the key column of the rows; answers what puts their keys back.
    static std::function<void()> forgetKeys(VeskGrid& grid, const QList<int>& rows, int keyCol,
                                            const QString& blank);
    // Stores the shown letter as a new one: the heading proposes the number under today's
    // date, asNew makes the shown letter a new one and answers what makes it the stored one
    // again, and save stores it, guarded. A refused or failed copy leaves the letter it was
    // made from as it was. True when the copy is stored.
    bool saveCopy(int reportNo, const std::function<std::function<void()>()>& asNew,
                  const std::function<bool()>& save);

    void showEvent(QShowEvent* event) override;

private:
    const ValuationLetterKind m_kind;
    ReportHeadingLine* m_heading = nullptr;
    QPointer<QWidget> m_firstField;
};

} // namespace vesk
