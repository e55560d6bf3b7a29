/*
 * Drives date boxes with real clicks and keys, and supplies the rows of dates to try; comparing
 * the result is left to the calling test.
 */
#include "DateTyping.h"

#include <QTest>
#include <QWidget>

namespace vesk::test {

void typeDate(QWidget& box, const QString& keys)
{
    box.window()->activateWindow();
    // On failure this returns from the helper only; the calling test goes on to its next
    // statement.
    QVERIFY(QTest::qWaitForWindowActive(box.window()));
    QTest::mouseClick(&box, Qt::LeftButton);
    QTest::keyClicks(&box, keys);
    QTest::keyClick(&box, Qt::Key_Tab);
    QCoreApplication::processEvents(); // a refusal is said once the key is done
}

void typeDateAgain(QWidget& box, const QDate& date)
{
    // No click comes first, as it would undo the selection that the typed date has to replace.
    QTest::keyClicks(&box, date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    // An empty text sends no keys, so Delete removes the selected one.
    if (!date.isValid())
        QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClick(&box, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

void typedDateRows(const QDate& before)
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("messages");
    QTest::newRow("with slashes") << "30/12/2026" << QDate(2026, 12, 30) << 0;
    QTest::newRow("without slashes") << "15122026" << QDate(2026, 12, 15) << 0;
    QTest::newRow("impossible") << "31/02/2026" << before << 1;
}

} // namespace vesk::test
