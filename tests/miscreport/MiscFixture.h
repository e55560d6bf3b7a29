#pragma once

#include "MasterFixture.h"
#include "TestProgramFolder.h"
#include "app/ReportOpening.h"
#include "app/ReportWindowTable.h"
#include "app/ReportWindows.h"
#include "common/AppState.h"
#include "miscreport/Macelepolicy.h"
#include "particulars/ParticularsDateEditor.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "platform/db/Connection.h"
#include "platform/grid/GridView.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <memory>

namespace vesk::test {

// A program folder with a fresh database and an insurer with two offices, an MDI area
// standing in for the main window's, the report windows registered for their kinds,
// message boxes answered by a script and the Save tooltip recorded. setUp() in init(),
// tearDown() in cleanup().
struct MiscFixture
{
    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<MessageBoxScript> m_script;
    std::unique_ptr<QMdiArea> m_area;
    QStringList m_tooltips;

    static constexpr const char* insurer = "Oriental Insurance Co. Ltd.";
    static constexpr const char* officeLine = "123456  DO-2 Station Road Anand";

    void setUp()
    {
        m_folder = std::make_unique<TestProgramFolder>();
        m_folder->connect();
        addCompany(3, QStringLiteral("New India Assurance Co. Ltd."));
        addCompany(4, QString::fromLatin1(insurer));
        addOffice(40, 4, QStringLiteral("123456"), QStringLiteral("DO-2"), QStringLiteral("Station Road"),
                  QStringLiteral("Anand"));
        addOffice(41, 4, QStringLiteral("123499"), QStringLiteral("BO"), QStringLiteral("Bazar"),
                  QStringLiteral("Nadiad"));
        addOffice(30, 3, QStringLiteral("770011"), QStringLiteral("DO-1"), QStringLiteral("Mill Road"),
                  QStringLiteral("Surat"));
        m_script = std::make_unique<MessageBoxScript>();
        m_area = std::make_unique<QMdiArea>();
        m_area->resize(1100, 740);
        m_area->show();
        registerReportWindows();
        m_tooltips.clear();
        SetSaveTooltip = [this](const QString& text) { m_tooltips << text; };
    }

    void tearDown()
    {
        SetSaveTooltip = nullptr;
        m_area.reset();
        for (const char* kind : {"MOT", "SPO", "MIS", "ENG", "FIR"})
            ReportWindows::unregisterKind(QString::fromLatin1(kind));
        m_script.reset();
        m_folder.reset();
    }

    Macelepolicy* open(const QString& kind, qint32 id = 0)
    {
        auto* w = qobject_cast<Macelepolicy*>(ReportOpening::SurveyRepor(*m_area, kind, id));
        QApplication::setActiveWindow(m_area.get());
        return w;
    }

    // Saved, closed and opened again.
    Macelepolicy* saveAndReopen(Macelepolicy* w)
    {
        w->Save_data();
        const QString kind = w->shiftto();
        const qint32 id = w->transactionno();
        m_area->closeAllSubWindows();
        return open(kind, id);
    }

    // The grid's own editor on the field's value cell.
    static QWidget* openEditor(Macelepolicy* w, const QString& field)
    {
        VeskGrid* g = w->fg()->grid();
        g->setCurrentCell(w->fg()->rowOf(field), ParticularsCol::Value);
        if (!g->isEditing())
            g->editCell();
        return static_cast<GridView*>(g->view())->currentEditor();
    }

    static void type(Macelepolicy* w, const QString& field, const QString& text)
    {
        QWidget* editor = openEditor(w, field);
        QVERIFY(editor);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!w->fg()->grid()->isEditing());
    }

    // Picks the entry of a "Combo" row by its text, as the user does.
    static void pick(Macelepolicy* w, const QString& field, const QString& text)
    {
        auto* combo = qobject_cast<QComboBox*>(openEditor(w, field));
        QVERIFY(combo);
        const int index = combo->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        combo->setCurrentIndex(index);
        QTest::keyClick(combo, Qt::Key_Return);
        QTRY_VERIFY(!w->fg()->grid()->isEditing());
    }

    // Types a date into a "Dtp" row's date editor and leaves it with Enter.
    static void typeDate(Macelepolicy* w, const QString& field, const QString& date)
    {
        VeskGrid* g = w->fg()->grid();
        g->setCurrentCell(w->fg()->rowOf(field), ParticularsCol::Value);
        g->editCell();
        ParticularsDateEditor* editor = w->fg()->dateEditor();
        QVERIFY(editor->isVisible());
        QTest::keySequence(editor, QKeySequence::SelectAll);
        QTest::keyClicks(editor, date);
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!editor->isVisible());
    }

    // The insurer and office filled from the policy number, as the user gets them.
    static void fillInsurer(Macelepolicy* w) { type(w, QStringLiteral("PolicyNo"), QStringLiteral("1234567/2014")); }

    static QString thisYear() { return QString::number(QDate::currentDate().year()); }
};

} // namespace vesk::test
