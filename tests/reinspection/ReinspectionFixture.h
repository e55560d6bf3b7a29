#pragma once

#include "MasterFixture.h"
#include "TestProgramFolder.h"
#include "app/ReportOpening.h"
#include "app/ReportWindowTable.h"
#include "app/ReportWindows.h"
#include "common/AppState.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/grid/GridView.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"
#include "reinspection/ReinspectionReport.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QTest>

#include <memory>

namespace vesk::test {

// A program folder with a fresh database holding an insurer with an office and a make with
// a model, an MDI area standing in for the main window's, the report windows registered,
// message boxes answered by a script. setUp() in init(), tearDown() in cleanup().
struct ReinspectionFixture
{
    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<MessageBoxScript> m_script;
    std::unique_ptr<QMdiArea> m_area;
    QStringList m_tooltips;

    static inline const QString Insurer = QStringLiteral("National Insurance Co. Ltd.");
    static inline const QString Office = QStringLiteral("NI3001  Divisional Office Ring Road Surat");
    static constexpr int InsurerCode = 40000;
    static constexpr int OfficeKey = 70000;
    static constexpr int MakeKey = 40001;
    static constexpr int ModelKey = 70002;

    void setUp()
    {
        m_folder = std::make_unique<TestProgramFolder>();
        m_folder->connect();
        {
            Transaction rows;
            addCompany(InsurerCode, Insurer);
            addOffice(OfficeKey, InsurerCode, QStringLiteral("NI3001"), QStringLiteral("Divisional Office"),
                      QStringLiteral("Ring Road"), QStringLiteral("Surat"));
            addMake(MakeKey, QStringLiteral("Mahindra"));
            addModel(ModelKey, MakeKey, QStringLiteral("Scorpio N"));
            rows.commit();
        }
        m_script = std::make_unique<MessageBoxScript>();
        m_area = std::make_unique<QMdiArea>();
        m_area->resize(1200, 720);
        m_area->show();
        registerReportWindows();
        SetSaveTooltip = [this](const QString& text) { m_tooltips << text; };
    }

    void tearDown()
    {
        SetSaveTooltip = nullptr;
        m_area.reset();
        ReportWindows::unregisterKind(QStringLiteral("MOT"));
        ReportWindows::unregisterKind(QStringLiteral("SPO"));
        ReportWindows::unregisterKind(QStringLiteral("RIN"));
        m_script.reset();
        m_folder.reset();
    }

    ReinspectionReport* open(qint32 id = 0)
    {
        auto* w = qobject_cast<ReinspectionReport*>(ReportOpening::SurveyRepor(*m_area, QStringLiteral("RIN"), id));
        QApplication::setActiveWindow(m_area.get());
        return w;
    }

    static int rowsOf(const char* table)
    {
        return DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    static QVariant stored(const char* table, const char* field, qint32 transactionno)
    {
        return DbCon().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Transactionno = ?")
                                  .arg(QLatin1String(field), QLatin1String(table)),
                              {transactionno});
    }

    // The grid's own editor on the field's value cell.
    static QWidget* openEditor(ReinspectionReport* w, const QString& field)
    {
        VeskGrid* g = w->fg()->grid();
        const int row = w->fg()->rowOf(field);
        g->showCell(row, ParticularsCol::Value);
        g->setCurrentCell(row, ParticularsCol::Value);
        g->view()->setFocus();
        if (!g->isEditing())
            g->editCell();
        return static_cast<GridView*>(g->view())->currentEditor();
    }

    // Types the text into the field's value cell and ends the edit with Return.
    static void type(ReinspectionReport* w, const QString& field, const QString& text)
    {
        QWidget* editor = openEditor(w, field);
        QVERIFY2(editor, qPrintable(field));
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!w->fg()->grid()->isEditing());
    }

    // Picks the entry of a "Combo" row by its text and ends the edit.
    static void pick(ReinspectionReport* w, const QString& field, const QString& text)
    {
        auto* combo = qobject_cast<QComboBox*>(openEditor(w, field));
        QVERIFY2(combo, qPrintable(field));
        const int index = combo->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        combo->setCurrentIndex(index);
        QTest::keyClick(combo, Qt::Key_Return);
        QTRY_VERIFY(!w->fg()->grid()->isEditing());
    }

    // The insurer, its office, the make and the model chosen as a user chooses them.
    static void chooseInsurerAndVehicle(ReinspectionReport* w)
    {
        pick(w, QStringLiteral("Companycode"), Insurer);
        pick(w, QStringLiteral("Branchautocode"), Office);
        pick(w, QStringLiteral("Makeno"), QStringLiteral("Mahindra"));
        pick(w, QStringLiteral("Modlno"), QStringLiteral("Scorpio N"));
    }

    static QString thisYear() { return QString::number(QDate::currentDate().year()); }
};

} // namespace vesk::test
