#include "AssessmentFixture.h"
#include "PacedTyping.h"
#include "assessment/AddLessGrid.h"
#include "assessment/AssessmentPage.h"
#include "assessment/AssessmentSettings.h"
#include "assessment/AssessmentTaxes.h"
#include "platform/ui/FocusReturn.h"
#include "totals/PaintingPage.h"
#include "totals/SummaryPage.h"
#include "totals/TotalsEngine.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

using namespace vesk;

namespace {

// A stored figure of the report: the query of its value, and the value.
struct Stored
{
    QString sql;
    double value;
};

// Where the keyboard is: a grid by its name and current cell, any other widget by its name.
QString keyboardAt()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("nowhere");
    if (auto* grid = qobject_cast<VeskGrid*>(focus->parentWidget()); grid && grid->view() == focus)
        return QStringLiteral("%1 %2,%3").arg(grid->objectName()).arg(grid->row()).arg(grid->col());
    return focus->objectName();
}

QStringList cells(const QString& grid, const QList<int>& rows, const QList<int>& cols)
{
    QStringList list;
    for (int row : rows)
        for (int col : cols)
            list << QStringLiteral("%1 %2,%3").arg(grid).arg(row).arg(col);
    return list;
}

} // namespace

Q_DECLARE_METATYPE(QList<Stored>)

// The Add/Less /Tax and Painting Calc. pages of a saved report's assessment typed through with
// the keyboard: Tab goes from one cell the user types to the next, never to a caption beside
// them, and on from grid to grid in the order they stand; what is typed is stored.
class TestAssessmentTabKeys : public QObject
{
    Q_OBJECT

    test::AssessmentFixture f;
    std::unique_ptr<FocusReturn> m_focusReturn;
    std::unique_ptr<QWidget> m_window;
    AssessmentPage* m_page = nullptr;
    TotalsEngine* m_totals = nullptr;

    QWidget* widget(const QString& name) const { return m_window->findChild<QWidget*>(name); }
    VeskGrid* grid(const QString& name) const { return m_window->findChild<VeskGrid*>(name); }

    void showSubTab(int index)
    {
        QTabBar* bar = m_page->C1Tab2()->findChild<QTabBar*>();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QTRY_COMPARE(m_page->C1Tab2()->currentIndex(), index);
    }

private Q_SLOTS:
    void init()
    {
        f.setUp();
        m_focusReturn = std::make_unique<FocusReturn>();
        m_window = std::make_unique<QWidget>();
        m_window->resize(1280, 800);
        m_page = new AssessmentPage(f.m_host, m_window.get());
        auto* heading = new RichTextBox(m_page);
        heading->setObjectName(QStringLiteral("Heading"));
        m_page->setHeadingBox(heading);
        auto* summary = new SummaryPage(m_page);
        auto* painting = new PaintingPage(PaintSheet::Assessment, m_page);
        m_page->setSubTabPage(AssessmentPage::Summary, summary);
        m_page->setSubTabPage(AssessmentPage::PaintingCalc, painting);
        m_totals = new TotalsEngine(f.m_host, *summary, *painting, m_page);
        m_page->addLess().load();
        m_page->taxes().Load_AssTax();
        (new QVBoxLayout(m_window.get()))->addWidget(m_page);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        m_focusReturn.reset();
        f.tearDown();
    }

    // From the last cell typed into, Shift+Tab goes back through every such cell of the page's
    // grids; from the first, Tab goes forward through them all and on to the box after them.
    void tabGoesThroughTheTypedCells_data()
    {
        QTest::addColumn<int>("subTab");
        QTest::addColumn<QStringList>("typedCells");
        QTest::addColumn<QString>("after");
        QTest::newRow("add/less, then taxes")
            << int(AssessmentPage::AddLessTax)
            << cells(QStringLiteral("Fgaddless"), {1, 2, 3, 4, 5, 6}, {2}) +
                   cells(QStringLiteral("Fgtax"), {1, 2}, {TaxGrid::HeadingCol, TaxGrid::Tax1Col, TaxGrid::Tax2Col})
            << QStringLiteral("Addtax");
        QTest::newRow("painting percentages") << int(AssessmentPage::PaintingCalc)
                                              << cells(QStringLiteral("Fgpaintcalc"), {1, 2, 3, 4}, {3})
                                              << QStringLiteral("Chkbifurpaintass");
    }
    void tabGoesThroughTheTypedCells()
    {
        QFETCH(int, subTab);
        QFETCH(QStringList, typedCells);
        QFETCH(QString, after);
        showSubTab(subTab);
        const QStringList last = typedCells.last().split(QLatin1Char(' '));
        const QStringList at = last.at(1).split(QLatin1Char(','));
        VeskGrid& g = *grid(last.at(0));
        QWidget* viewport = g.view()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {},
                          viewport->mapFrom(&g, g.cellRect(at.at(0).toInt(), at.at(1).toInt()).center()));
        QCOMPARE(keyboardAt(), typedCells.last());

        QStringList back{keyboardAt()};
        while (back.size() <= typedCells.size() && typedCells.contains(back.last())) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            back << keyboardAt();
        }
        back.removeLast(); // the box before the grids
        QStringList backwards = typedCells;
        std::reverse(backwards.begin(), backwards.end());
        QCOMPARE(back, backwards);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QStringList forth{keyboardAt()};
        while (forth.size() <= typedCells.size() && typedCells.contains(forth.last())) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forth << keyboardAt();
        }
        QCOMPARE(forth, typedCells + QStringList{after});
    }

    // Figures typed at a typist's pace from the Assessment choice above the sheet, Tab before
    // and between them: each is stored where its row says, none lost on a caption.
    void figuresTypedWithTabAreStored_data()
    {
        const QString policy = QStringLiteral("SELECT %1 FROM PolicyMaster WHERE Transactionno = 7");
        const QString page2 = QStringLiteral("SELECT %1 FROM FinalSheet2 WHERE Transactionno = 7");
        const QString tax = QStringLiteral("SELECT %1 FROM AssTaxTran WHERE Transactionno = 7 AND TaxType = 1");
        const QString paint = QStringLiteral("SELECT %1 FROM PaintCalc WHERE Transactionno = 7");
        QTest::addColumn<int>("subTab");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<Stored>>("stored");
        QTest::newRow("add/less amounts")
            << int(AssessmentPage::AddLessTax) << QStringLiteral("2500\t300\t\t\t\t150\t")
            << QList<Stored>{{policy.arg(QStringLiteral("LessExcess")), 2500},
                             {page2.arg(QStringLiteral("ImposedExcess")), 300},
                             {page2.arg(QStringLiteral("SpotRepairCharges")), 150}};
        QTest::newRow("on past the add/less into the taxes")
            << int(AssessmentPage::AddLessTax) << QStringLiteral("40\t\t\t\t\t\tGST on parts\t18\t9\t")
            << QList<Stored>{{policy.arg(QStringLiteral("LessExcess")), 40},
                             {tax.arg(QStringLiteral("tax1")), 18},
                             {tax.arg(QStringLiteral("tax2")), 9}};
        QTest::newRow("painting percentages")
            << int(AssessmentPage::PaintingCalc) << QStringLiteral("25\t800\t\t5\t")
            << QList<Stored>{{paint.arg(QStringLiteral("PaintMaterialRate")), 25},
                             {paint.arg(QStringLiteral("PaintLabourRate")), 800},
                             {paint.arg(QStringLiteral("DentLabourRate")), 5}};
    }
    void figuresTypedWithTabAreStored()
    {
        QFETCH(int, subTab);
        QFETCH(QString, keys);
        QFETCH(QList<Stored>, stored);
        showSubTab(subTab);
        QTest::mouseClick(m_page->Option2(), Qt::LeftButton);
        QTRY_VERIFY(m_page->Option2()->hasFocus());
        test::typeAtPace(QStringLiteral("\t") + keys);
        for (const Stored& s : stored)
            QTRY_COMPARE(DbCon().scalar(s.sql).toDouble(), s.value);
        QCOMPARE(f.m_script->shown().size(), 0);
    }

    // The summary's grids only show figures: Tab from the choice above the sheet passes them on
    // to the heading box, where the keys typed land, and Shift+Tab comes back past them.
    void summaryGridsArePassedByTab()
    {
        showSubTab(AssessmentPage::Summary);
        QTest::mouseClick(m_page->Option2(), Qt::LeftButton);
        QTRY_VERIFY(m_page->Option2()->hasFocus());
        test::typeAtPace(QStringLiteral("\tUrgent survey"));
        QCOMPARE(keyboardAt(), QStringLiteral("Heading"));
        QCOMPARE(qobject_cast<RichTextBox*>(widget(QStringLiteral("Heading")))->toPlainText(), QStringLiteral("Urgent survey"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(keyboardAt(), QStringLiteral("Option2"));
    }

    // The settings take keys on their ticks only: Tab lands on the first, an arrow never makes a
    // caption current, Space ticks, Tab goes down to the next.
    void settingsKeysTickTheOptions()
    {
        showSubTab(AssessmentPage::Settings);
        QTest::mouseClick(m_page->Option2(), Qt::LeftButton);
        QTRY_VERIFY(m_page->Option2()->hasFocus());
        AssessmentSettings& settings = m_page->settings();
        QVERIFY(settings.isTicked(AssessmentSettings::AutoComplete));
        QVERIFY(!settings.isTicked(AssessmentSettings::AutoAccept));
        test::typeAtPace(QStringLiteral("\t"));
        QCOMPARE(keyboardAt(), QStringLiteral("FgSet 1,0"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(keyboardAt(), QStringLiteral("FgSet 1,0"));
        test::typeAtPace(QStringLiteral(" \t "));
        QCOMPARE(keyboardAt(), QStringLiteral("FgSet 2,0"));
        QVERIFY(!settings.isTicked(AssessmentSettings::AutoComplete));
        QVERIFY(settings.isTicked(AssessmentSettings::AutoAccept));
    }

    // A sub-tab clicked while the keyboard is in the heading box beside the sub-tabs takes the
    // keyboard into its first typing field: the figure typed next is stored there.
    void clickedSubTabTakesTheKeys_data()
    {
        QTest::addColumn<int>("subTab");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<double>("value");
        QTest::newRow("painting") << int(AssessmentPage::PaintingCalc) << QStringLiteral("25\t")
                                  << QStringLiteral("SELECT PaintMaterialRate FROM PaintCalc WHERE Transactionno = 7") << 25.0;
        QTest::newRow("add/less") << int(AssessmentPage::AddLessTax) << QStringLiteral("2500\t")
                                  << QStringLiteral("SELECT LessExcess FROM PolicyMaster WHERE Transactionno = 7") << 2500.0;
    }
    void clickedSubTabTakesTheKeys()
    {
        QFETCH(int, subTab);
        QFETCH(QString, keys);
        QFETCH(QString, sql);
        QFETCH(double, value);
        showSubTab(AssessmentPage::Settings);
        auto* heading = qobject_cast<RichTextBox*>(widget(QStringLiteral("Heading")));
        QTest::mouseClick(heading->viewport(), Qt::LeftButton);
        QTRY_VERIFY(heading->hasFocus());
        showSubTab(subTab);
        test::typeAtPace(keys);
        QTRY_COMPARE(DbCon().scalar(sql).toDouble(), value);
        QCOMPARE(heading->toPlainText(), QString());
    }
};

QTEST_MAIN(TestAssessmentTabKeys)
#include "tst_assessmenttabkeys.moc"
