/*
 * Compares OpenReportDelegate with Qt's own painting. Two table views in one window share a model
 * and the same layout, one painted by QStyledItemDelegate and the other by OpenReportDelegate;
 * both are grabbed as images, which must be equal. The data rows vary the current row and the
 * focus, since both affect how a cell is painted.
 */
#include "app/OpenReportDelegate.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

using namespace vesk;

// The Open Report list's cells painted by its own delegate look as QStyledItemDelegate paints
// them, pixel for pixel: texts that fit, texts cut short, empty cells, the fixed column's
// colour, chosen rows, the current cell.
class TestOpenReportDelegate : public QObject
{
    Q_OBJECT

    static QStandardItemModel* listOf(QObject* parent)
    {
        const QStringList texts{QStringLiteral("1204"), QStringLiteral("Sunita Rao"), QString(),
                                QStringLiteral("MH12 AB 1021"), QStringLiteral("A name far too long for its column, cut short"),
                                QStringLiteral("3101/31/4013/2024"), QStringLiteral("Ünal Çelik"), QStringLiteral("  spaced  "),
                                QStringLiteral("two\nlines"), QStringLiteral("tab\there"), QStringLiteral("W"),
                                QStringLiteral("Tavi Yoga")};
        auto* model = new QStandardItemModel(12, 4, parent);
        for (int r = 0; r < 12; ++r) {
            // The fixed column has a background colour and no text, so only its fill is compared.
            model->setData(model->index(r, 0), QApplication::palette().button(), Qt::BackgroundRole);
            // Shifting by five places per column puts each of the twelve texts once in columns 1
            // to 3, so each is tried at three widths. Row 0, for example, gets texts 5, 10 and 15
            // % 12 = 3.
            for (int c = 1; c < 4; ++c)
                model->setData(model->index(r, c), texts.at((r + c * 5) % texts.size()));
        }
        model->setHeaderData(1, Qt::Horizontal, QStringLiteral("Report Number"));
        return model;
    }

    // Both views have to be set up here: any difference in row height, column width or size would
    // show in the images as if the delegate had caused it.
    static void lay(QTableView& view, QAbstractItemModel* model, QAbstractItemDelegate* delegate)
    {
        view.setModel(model);
        view.setItemDelegate(delegate);
        view.setWordWrap(false);
        view.verticalHeader()->hide();
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 6);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.setColumnWidth(0, 20);
        view.setColumnWidth(1, 60);
        view.setColumnWidth(2, 140);
        view.setColumnWidth(3, 90);
        view.resize(360, 330);
    }

private Q_SLOTS:
    void cellsLookAsTheStylePaintsThem_data()
    {
        QTest::addColumn<int>("chosen"); // the current row, -1 for none
        QTest::addColumn<bool>("focused");
        QTest::newRow("nothing chosen") << -1 << false;
        QTest::newRow("nothing chosen, the list in focus") << -1 << true;
        QTest::newRow("a row chosen") << 3 << false;
        QTest::newRow("a row chosen, the list in focus") << 5 << true;
    }

    void cellsLookAsTheStylePaintsThem()
    {
        QFETCH(int, chosen);
        QFETCH(bool, focused);
        QWidget window;
        QTableView standard(&window);
        QTableView own(&window);
        // Holds the focus in the cases where neither table should have it.
        QLineEdit elsewhere(&window);
        elsewhere.move(0, 680);
        QStandardItemModel* model = listOf(&window);
        // A view does not take ownership of its delegate, so each delegate gets its view as
        // parent.
        lay(standard, model, new QStyledItemDelegate(&standard));
        lay(own, model, new OpenReportDelegate(&own));
        own.move(0, 340);
        window.resize(360, 720);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The model is shared but each view has its own selection model, so the row has to be
        // chosen in both.
        for (QTableView* view : {&standard, &own}) {
            if (chosen >= 0)
                view->selectionModel()->setCurrentIndex(model->index(chosen, 1), QItemSelectionModel::ClearAndSelect |
                                                                                      QItemSelectionModel::Rows);
        }
        for (int pass = 0; pass < 2; ++pass) { // the second paint draws from the texts kept
            QImage pictures[2];
            // Only one widget can have the focus at a time, so it is moved just before each grab:
            // the tables are pictured either both focused or both unfocused.
            for (int v = 0; v < 2; ++v) {
                QTableView* view = v == 0 ? &standard : &own;
                (focused ? static_cast<QWidget*>(view) : &elsewhere)->setFocus();
                pictures[v] = view->grab().toImage();
            }
            QCOMPARE(pictures[1], pictures[0]);
        }
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below.
QTEST_MAIN(TestOpenReportDelegate)
#include "tst_openreportdelegate.moc"
