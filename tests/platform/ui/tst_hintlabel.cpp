/*
 * Compares a HintLabel with a QLabel in one row by counting the layout requests their page
 * receives. The hint's text is set and cleared first and must cause none; the QLabel's text is
 * changed last and must cause some, which proves that the counter works.
 */
#include "platform/ui/HintLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

using namespace vesk;

namespace {

// Counts the layout requests a widget receives.
class LayoutRequests : public QObject
{
public:
    int count = 0;

protected:
    // Returns false so that the page still handles the event; the filter only counts.
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::LayoutRequest ? 1 : 0;
        return false;
    }
};

} // namespace

class TestHintLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A changing hint repaints the hint alone: the page around it is not laid out again,
    // where a QLabel's is.
    void changingHintLeavesTheLayoutAlone()
    {
        QWidget page;
        auto* hint = new HintLabel(QStringLiteral(".."), &page);
        auto* label = new QLabel(&page);
        auto* row = new QHBoxLayout(&page);
        row->addWidget(hint, 1);
        row->addWidget(label, 2);
        page.resize(600, 40);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Showing the page queues layout requests of its own. They are drained before the filter
        // goes on, or they would be counted against the hint.
        QCoreApplication::processEvents();
        const QRect before = hint->geometry();
        LayoutRequests requests;
        page.installEventFilter(&requests);

        hint->setText(QStringLiteral("Press F3 Key To Copy Paste estimate amount"));
        QCoreApplication::processEvents();
        QCOMPARE(hint->text(), QStringLiteral("Press F3 Key To Copy Paste estimate amount"));
        hint->clear();
        QCoreApplication::processEvents();
        QCOMPARE(hint->text(), QString());
        QCOMPARE(requests.count, 0);
        QCOMPARE(hint->geometry(), before);

        label->setText(QStringLiteral("a QLabel's text"));
        QCoreApplication::processEvents();
        QVERIFY(requests.count > 0);
    }
};

QTEST_MAIN(TestHintLabel)
#include "tst_hintlabel.moc"
