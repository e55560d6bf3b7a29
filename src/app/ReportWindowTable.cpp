#include "app/ReportWindowTable.h"

#include "app/ReportOpening.h"
#include "app/ReportWindows.h"
#include "common/AppState.h"
#include "common/ReportWindow.h"
#include "investigation/Investigation.h"
#include "letterpad/Letterpad.h"
#include "miscreport/Macelepolicy.h"
#include "motor/MotorReport.h"
#include "reinspection/ReinspectionReport.h"
#include "theftopinion/Theft_Opinion.h"
#include "valuation/ValuMachin.h"
#include "valuation/ValuationMotor.h"

#include <QMdiArea>

namespace vesk {

namespace {

// A kind that has a window already keeps it: a stand-in put in place before the main
// window was made stays.
void offer(const QString& kind, ReportWindows::Maker maker)
{
    if (!ReportWindows::hasWindow(kind))
        ReportWindows::registerKind(kind, std::move(maker));
}

} // namespace

void registerReportWindows()
{
    // One line per kind. A motor report takes its mode from CurPolicyCode when it loads.
    offer(QStringLiteral("MOT"), [](const QString&) -> ReportWindow* { return new MotorReport; });
    offer(QStringLiteral("SPO"), [](const QString&) -> ReportWindow* { return new MotorReport; });
    offer(QStringLiteral("OPI"), [](const QString&) -> ReportWindow* { return new Theft_Opinion; });
    offer(QStringLiteral("MIS"), [](const QString& kind) -> ReportWindow* { return new Macelepolicy(kind); });
    offer(QStringLiteral("ENG"), [](const QString& kind) -> ReportWindow* { return new Macelepolicy(kind); });
    offer(QStringLiteral("FIR"), [](const QString& kind) -> ReportWindow* { return new Macelepolicy(kind); });
    offer(QStringLiteral("RIN"), [](const QString&) -> ReportWindow* { return new ReinspectionReport; });
    offer(QStringLiteral("MAC"), [](const QString&) -> ReportWindow* { return new ValuMachin; });
    offer(QStringLiteral("MVL"), [](const QString&) -> ReportWindow* { return new ValuationMotor; });
    offer(QStringLiteral("INV"), [](const QString&) -> ReportWindow* { return new Investigation; });
    offer(QStringLiteral("LET"), [](const QString&) -> ReportWindow* { return new Letterpad; });
    // A report window opens another (the motor window a re-inspection) in its own area.
    OpenReportWindow = [](QWidget* asking, const QString& kind, qint32 id) -> ReportWindow* {
        for (QWidget* w = asking; w; w = w->parentWidget())
            if (auto* area = qobject_cast<QMdiArea*>(w))
                return ReportOpening::SurveyRepor(*area, kind, id);
        return nullptr;
    };
}

} // namespace vesk
