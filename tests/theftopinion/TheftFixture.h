#pragma once

#include "TestProgramFolder.h"
#include "app/ReportOpening.h"
#include "app/ReportWindowTable.h"
#include "app/ReportWindows.h"
#include "common/AppState.h"
#include "particulars/ParticularsDateEditor.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"
#include "theftopinion/Theft_Opinion.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <memory>

namespace vesk::test {

// A program folder with a fresh database holding one insurer with an office and one make
// with a model, an MDI area standing in for the main window's, the report windows
// registered, message boxes answered by a script. setUp() in init(), tearDown() in cleanup().
struct TheftFixture
{
    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<MessageBoxScript> m_script;
    std::unique_ptr<QMdiArea> m_area;
    QStringList m_tooltips;

    void setUp()
    {
        m_folder = std::make_unique<TestProgramFolder>();
        m_folder->connect();
        DbCon().execute(QStringLiteral("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (3, 'Oriental Insurance')"));
        DbCon().execute(QStringLiteral("INSERT INTO Companysub (Branchautocode, CompanyCode, BranchCode, BRDIV, "
                                       "BranchAddress1, City) VALUES (7, 3, '141100', 'Divisional Office', "
                                       "'Ring Road', 'Surat')"));
        DbCon().execute(QStringLiteral("INSERT INTO Make (Makeno, Make) VALUES (2, 'Maruti Suzuki')"));
        DbCon().execute(QStringLiteral("INSERT INTO Model (Modlno, Makeno, Model) VALUES (5, 2, 'Swift VXI')"));
        m_script = std::make_unique<MessageBoxScript>();
        m_area = std::make_unique<QMdiArea>();
        m_area->resize(1200, 760);
        m_area->show();
        registerReportWindows();
        m_tooltips.clear();
        SetSaveTooltip = [this](const QString& text) { m_tooltips << text; };
    }

    void tearDown()
    {
        SetSaveTooltip = nullptr;
        m_area.reset();
        ReportWindows::unregisterKind(QStringLiteral("MOT"));
        ReportWindows::unregisterKind(QStringLiteral("SPO"));
        ReportWindows::unregisterKind(QStringLiteral("OPI"));
        m_script.reset();
        m_folder.reset();
    }

    Theft_Opinion* open(qint32 id = 0)
    {
        auto* w = qobject_cast<Theft_Opinion*>(ReportOpening::SurveyRepor(*m_area, QStringLiteral("OPI"), id));
        if (w) {
            m_area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
            QApplication::setActiveWindow(m_area.get());
            (void)QTest::qWaitForWindowActive(m_area.get());
        }
        return w;
    }

    static int count(const QString& table)
    {
        // Table names from the tests' own fixed list.
        return DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
    }

    static QVariant stored(const QString& table, const QString& field, qint32 transactionno)
    {
        return DbCon().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Transactionno = ?").arg(field, table),
                              {transactionno});
    }
};

// Keys and clicks as a user gives them, to the widget that has the focus.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY2(focus, "no window is active");
    QTest::keyClick(focus, key, modifiers);
    QCoreApplication::processEvents();
}

inline void type(const QString& text)
{
    for (const QChar c : text) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus, "no widget has the focus");
        QTest::keyClick(focus, c.toLatin1());
    }
    QCoreApplication::processEvents();
}

inline void click(QWidget* widget, QPoint at = {})
{
    QVERIFY(widget && widget->isVisible());
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    QCoreApplication::processEvents();
}

// The value cell of the field's row clicked, scrolled into sight first.
inline void clickValue(ParticularsGrid& fg, const QString& field)
{
    VeskGrid* g = fg.grid();
    const int row = fg.rowOf(field);
    QVERIFY2(row > 0, qPrintable(field));
    QTRY_VERIFY(!g->isEditing());
    g->showCell(row, ParticularsCol::Value);
    QCoreApplication::processEvents();
    QWidget* viewport = g->view()->viewport();
    click(viewport, viewport->mapFrom(g, g->cellRect(row, ParticularsCol::Value).center()));
    QCOMPARE(g->row(), row);
}

// Typed on the field's cell and ended with Enter.
inline void enterText(ParticularsGrid& fg, const QString& field, const QString& text)
{
    clickValue(fg, field);
    type(text);
    press(Qt::Key_Return);
    QTRY_VERIFY(!fg.grid()->isEditing());
    QCOMPARE(fg.valueOf(field), text);
}

// A date typed into the field's date editor, opened with Enter.
inline void enterDate(ParticularsGrid& fg, const QString& field, const QString& date)
{
    clickValue(fg, field);
    press(Qt::Key_Return);
    QTRY_VERIFY(fg.dateEditor()->isVisible());
    type(date);
    press(Qt::Key_Return);
    QTRY_VERIFY(!fg.dateEditor()->isVisible());
    QCOMPARE(fg.valueOf(field), date);
}

// The entry of a drop-down row picked by typing its first letters.
inline void pickEntry(ParticularsGrid& fg, const QString& field, const QString& start, const QString& expected)
{
    clickValue(fg, field);
    press(Qt::Key_Return);
    QTRY_VERIFY(fg.grid()->isEditing());
    type(start);
    press(Qt::Key_Return);
    QTRY_VERIFY(!fg.grid()->isEditing());
    QCOMPARE(fg.valueOf(field), expected);
}

} // namespace vesk::test
