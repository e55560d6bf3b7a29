/*
 * Clicks through the tabs of an open motor report and gathers the texts they show into one map,
 * keyed by field or by grid name and row number, so that two runs can be compared key by key.
 * Policy code 1 leads through assessment, bill check and loss basis, any other code through the
 * spot damages; both paths then take the survey bill and the photos. The particulars are read
 * first, before a tab is clicked. The report ends on its particulars tab.
 */
#include "MotorShownValues.h"

#include "UserInput.h"
#include "assessment/AddLessGrid.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentPage.h"
#include "billcheck/BillCheckPage.h"
#include "billcheck/BillCheckSummaryPage.h"
#include "feebill/FeeBillPage.h"
#include "lossbasis/LossBasisPage.h"
#include "motor/MotorReport.h"
#include "motor/MotorTabs.h"
#include "motor/SpotDamagePage.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "photos/PhotoTab.h"
#include "platform/grid/VeskGrid.h"
#include "totals/SummaryPage.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace vesk::test {

namespace {

namespace Col = ParticularsCol;

// Each row, row 0 included, becomes one entry with its cells joined by '|', such as "travel row
// 1". lastCol is the last column taken, and -1 takes them all. Inserting a key again replaces its
// value, so every grid needs a name of its own.
void addGrid(QMap<QString, QString>& values, const QString& name, const VeskGrid& grid,
             int lastCol = -1)
{
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.cols() && (lastCol < 0 || c <= lastCol); ++c)
            row << grid.textMatrix(r, c);
        values.insert(QStringLiteral("%1 row %2").arg(name).arg(r), row.join(QLatin1Char('|')));
    }
}

} // namespace

// picture is called without a check, so pass a callable: an empty std::function throws.
QMap<QString, QString> motorShownValues(MotorReport& report, const std::function<void(const QString&)>& picture)
{
    MotorReport* w = &report;
    QMap<QString, QString> values;
    const bool final = w->policyCode() == 1;
    const VeskGrid& fg = *w->fg()->grid();
    // Grid rows for which rowAt gives null are left out.
    for (int r = 1; r < fg.rows(); ++r)
        if (const ParticularsRow* row = w->fg()->rowAt(r))
            values.insert(QStringLiteral("particulars ") + row->fieldName(),
                          fg.textMatrix(r, Col::Value));
    if (final) {
        clickTab(w->C1Tab1(), MotorTabs::Assessment);
        AssessmentPage* page = w->assessment();
        // Columns after KO are left out of the map.
        addGrid(values, QStringLiteral("assessment"), *page->AssessmentGrid(), AssessmentCol::KO);
        addGrid(values, QStringLiteral("add/less"), *page->addLess().Fgaddless());
        // The summary is a tab inside the assessment, so the outer tab is clicked first. It stays
        // in front, so the "assessment" picture is taken with the summary showing.
        clickTab(page->C1Tab2(), AssessmentPage::Summary);
        addGrid(values, QStringLiteral("summary fgsum"), *w->summaryPage()->fgsum());
        addGrid(values, QStringLiteral("summary fgtotal"), *w->summaryPage()->fgtotal());
        addGrid(values, QStringLiteral("summary FgGt"), *w->summaryPage()->FgGt());
        picture(QStringLiteral("assessment"));
        clickTab(w->C1Tab1(), MotorTabs::BillCheck);
        BillCheckPage* check = w->billCheck();
        addGrid(values, QStringLiteral("bill check"), *check->BillCheckGrid());
        // As with the assessment, the picture is taken with the inner summary in front.
        clickTab(check->C1Tab3(), BillCheckPage::Summary);
        addGrid(values, QStringLiteral("bill check fgsum2"), *check->summary()->fgsum2());
        addGrid(values, QStringLiteral("bill check fgtotal2"), *check->summary()->fgtotal2());
        addGrid(values, QStringLiteral("bill check fgFbcGt"), *check->summary()->fgFbcGt());
        picture(QStringLiteral("billcheck"));
        clickTab(w->C1Tab1(), MotorTabs::LossBasis);
        addGrid(values, QStringLiteral("loss basis"), *w->lossBasis()->LossAssessGrid());
        addGrid(values, QStringLiteral("loss summary"), *w->lossBasis()->summaryGrid());
        values.insert(QStringLiteral("loss Autocalculate"), w->lossBasis()->isautocalculate()->isChecked()
                                                                ? QStringLiteral("ticked")
                                                                : QStringLiteral("not ticked"));
        picture(QStringLiteral("lossbasis"));
    } else {
        clickTab(w->C1Tab1(), MotorTabs::SpotDamages);
        addGrid(values, QStringLiteral("spot damages"), *w->spotDamages()->Spot3Grid(),
                SpotDamagePage::DescriptionCol);
        picture(QStringLiteral("damages"));
    }
    clickTab(w->C1Tab1(), MotorTabs::SurveyBill);
    FeeBillPage* bill = w->feeBill();
    addGrid(values, QStringLiteral("travel"), *bill->fg1());
    addGrid(values, QStringLiteral("bill lines"), *bill->fg4());
    addGrid(values, QStringLiteral("bill totals"), *bill->Fgtot());
    values.insert(QStringLiteral("bill photos"), bill->txtnophoto()->text());
    values.insert(QStringLiteral("bill grand total"), bill->txtgtotal()->text());
    picture(QStringLiteral("feebill"));
    // The photo list is read only once the tab has stopped filling, with events handled meanwhile.
    // After ten seconds the list is taken as it stands.
    clickTab(w->C1Tab1(), MotorTabs::AttachPhotos);
    (void)QTest::qWaitFor([w] { return !w->photoTab()->isFilling(); }, 10000);
    const VeskGrid& photos = *w->photoTab()->fgPhtoosh();
    QStringList files;
    // All file names go into one value in grid order, so the same photos in another order count as
    // a difference.
    for (int r = 0; r < photos.rows(); ++r)
        files << photos.textMatrix(r, PhotoTab::File);
    values.insert(QStringLiteral("photos"), files.join(QStringLiteral(", ")));
    picture(QStringLiteral("photos"));
    // Only the outer tab is set back; the inner tabs stay on their summaries.
    clickTab(w->C1Tab1(), MotorTabs::Particulars);
    return values;
}

} // namespace vesk::test
