#include "DateTyping.h"

#include <QTest>
#include <QWidget>

namespace vesk::test {

void typeDate(QWidget& box, const QString& keys)
{
    box.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(box.window()));
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, box.height() / 2));
    QTest::keyClicks(&box, keys);
    QTest::keyClick(&box, Qt::Key_Tab);
}

} // namespace vesk::test
