/*
 * Turns a kind code and a report number into a shown child window. Show_report translates the
 * global ReportTypeNo into a code and hands over to SurveyRepor, which settles the heading,
 * refuses what cannot be opened, and only then makes the window. The globals CurPolicyCode and
 * CurShiftto pass the choice on to the window, so they have to be set before it is made and shown.
 */
#include "app/ReportOpening.h"

#include "app/ReportKinds.h"
#include "app/ReportWindows.h"
#include "common/AppState.h"
#include "common/ReportWindow.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FrameClose.h"
#include "platform/ui/MessageBox.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace vesk::ReportOpening {

namespace {
const QString openTitle = QStringLiteral("Open Report");
}

bool Set_PolicyCode(const QString& kind)
{
    Recordset rs;
    Rssetopen(rs,
              QStringLiteral("SELECT PolicyHeading.* FROM PolicyHeading WHERE PolicyHeading.Shiftto = ? "
                             "ORDER BY PolicyHeading.PolicyCode"),
              {kind});
    if (rs.recordCount() < 1)
        return false;
    rs.moveFirst();
    CurPolicyCode = rs.value(QStringLiteral("PolicyCode")).toInt();
    return true;
}

QString missingWindowMessage(const QString& kind)
{
    if (ReportWindows::hasWindow(kind))
        return {};
    return QStringLiteral("%1 reports cannot be opened: this version has no window for them.")
        .arg(ReportKinds::title(kind));
}

ReportWindow* SurveyRepor(QMdiArea& area, const QString& Sutyp, qint32 idno)
{
    // Runs before the code is checked and for saved reports too, so CurPolicyCode can change even
    // when nothing is opened afterwards.
    const bool headed = Set_PolicyCode(Sutyp);
    if (!ReportKinds::isKnown(Sutyp))
        return nullptr;
    // The fixed code replaces whatever heading the lookup has just found: MOT ends with 1 and SPO
    // with 2. For the other kinds a missing heading stops only a new report; a saved one, with
    // idno above 0, goes on.
    if (const auto fixed = ReportKinds::fixedPolicyCode(Sutyp))
        CurPolicyCode = *fixed;
    else if (ReportKinds::needsHeading(Sutyp) && !headed && idno <= 0) {
        // A new report would otherwise be stored under the heading of the kind used last.
        messageBox(QStringLiteral("There is no Policy Heading of the kind %1 (%2). Add one under Policy Heading "
                                  "before starting such a report.")
                       .arg(ReportKinds::title(Sutyp), Sutyp),
                   openTitle, MsgIcon::Exclamation);
        return nullptr;
    }
    const QString missing = missingWindowMessage(Sutyp);
    if (!missing.isEmpty()) {
        messageBox(missing, openTitle, MsgIcon::Exclamation);
        return nullptr;
    }
    if (ReportKinds::setsShiftto(Sutyp))
        CurShiftto = Sutyp;
    ReportWindow* window = ReportWindows::make(Sutyp);
    // The number is set before show() so that the window knows its report when it appears.
    window->open_id = idno;
    QMdiSubWindow* sub = area.addSubWindow(window);
    FrameClose::attach(*sub);
    sub->show();
    // The load error is asked for only after show(), and before the window is made the active one.
    if (std::optional<VeskError> failed = window->takeLoadError()) {
        // A window whose load failed goes, frame and all; the caller reports the error.
        delete sub;
        // The error is held in a local variable, so it outlives the window deleted just before.
        throw *failed;
    }
    area.setActiveSubWindow(sub);
    return window;
}

ReportWindow* Show_report(QMdiArea& area, qint32 Tranno)
{
    // The caller has to set ReportTypeNo first: 3 opens the report as OPI, while 10 belongs to no
    // kind and gives null.
    const QString code = ReportKinds::codeOfTypeNo(ReportTypeNo);
    if (code.isEmpty())
        return nullptr;
    return SurveyRepor(area, code, Tranno);
}

} // namespace vesk::ReportOpening
