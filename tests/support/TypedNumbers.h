#pragma once

#include "platform/ui/MessageBoxScript.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

namespace vesk::test {

// Clicks into the box, replaces its text with the typed one and leaves the box with the key:
// Tab moves the focus on, Return ends the edit in place.
inline void typeAndLeave(QLineEdit& box, const QString& text, Qt::Key leave = Qt::Key_Tab)
{
    QTest::mouseClick(&box, Qt::LeftButton);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, text);
    QTest::keyClick(&box, leave);
}

// A refused text is back in the box, selected, with the focus: the value typed over it, and
// the box left with the key.
inline void typeOverRefused(QLineEdit& box, const QString& typed, const QString& value,
                            Qt::Key leave = Qt::Key_Tab)
{
    QCOMPARE(box.text(), typed);
    QCOMPARE(box.selectedText(), typed);
    QVERIFY(box.hasFocus());
    QTest::keyClicks(&box, value);
    QTest::keyClick(&box, leave);
    QCoreApplication::processEvents();
}

// The texts of the messages said so far, a refusal said after the event included; the
// script is cleared.
inline QStringList messagesSaid(MessageBoxScript& script)
{
    QCoreApplication::processEvents();
    QStringList texts;
    for (const ShownMessage& m : script.shown())
        texts << m.text;
    script.clear();
    return texts;
}

} // namespace vesk::test
