#pragma once

#include "TestProgramFolder.h"
#include "app/ReportOpening.h"
#include "app/ReportWindowTable.h"
#include "app/ReportWindows.h"
#include "common/AppState.h"
#include "common/Dialog.h"
#include "motor/MotorReport.h"
#include "platform/db/Connection.h"
#include "platform/ui/MessageBoxScript.h"

#include <QDate>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <memory>

namespace vesk::test {

// Answers the save's plausibility questions with their first button while it lives.
struct ConfirmAnswer
{
    QTimer m_timer;
    ConfirmAnswer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (Dialog::instance().isVisible())
                Dialog::instance().Command1->click();
        });
        m_timer.start(5);
    }
};

// A program folder with a fresh database, an MDI area standing in for the main window's,
// the motor windows registered for their kinds, message boxes answered by a script and the
// Save tooltip recorded. setUp() in init(), tearDown() in cleanup().
struct MotorFixture
{
    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<MessageBoxScript> m_script;
    std::unique_ptr<QMdiArea> m_area;
    QStringList m_tooltips; // every Save tooltip the windows set

    void setUp()
    {
        m_folder = std::make_unique<TestProgramFolder>();
        m_folder->connect();
        m_script = std::make_unique<MessageBoxScript>();
        m_area = std::make_unique<QMdiArea>();
        m_area->resize(1000, 700);
        m_area->show();
        registerReportWindows();
        m_tooltips.clear();
        SetSaveTooltip = [this](const QString& text) { m_tooltips << text; };
    }

    void tearDown()
    {
        SetSaveTooltip = nullptr;
        OpenReportWindow = nullptr;
        m_area.reset();
        ReportWindows::unregisterKind(QStringLiteral("MOT"));
        ReportWindows::unregisterKind(QStringLiteral("SPO"));
        m_script.reset();
        m_folder.reset();
    }

    MotorReport* open(const QString& kind, qint32 id = 0)
    {
        return qobject_cast<MotorReport*>(ReportOpening::SurveyRepor(*m_area, kind, id));
    }

    void activate(MotorReport* window) { m_area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget())); }

    // A stored report's PolicyMaster row.
    static void insertReport(qint32 transactionno, int reportno, const QString& shiftto, int policyCode = 0,
                             const QString& reporttext = {}, const QString& reportDate = {})
    {
        DbCon().execute(QStringLiteral("INSERT INTO PolicyMaster (Transactionno, Reportno, Shiftto, PolicyCode, "
                                       "Reporttext, ReportDate) VALUES (?, ?, ?, ?, ?, ?)"),
                        {transactionno, reportno, shiftto, policyCode > 0 ? QVariant(policyCode) : QVariant(),
                         reporttext.isEmpty() ? QVariant() : QVariant(reporttext),
                         reportDate.isEmpty() ? QVariant() : QVariant(reportDate)});
    }

    static QString thisYear() { return QString::number(QDate::currentDate().year()); }
};

} // namespace vesk::test
