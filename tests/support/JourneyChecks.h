#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;

namespace vesk {
class MessageBoxScript;
}

namespace vesk::test {

// The checks of a journey's stage that let it go on: every value not as it should be is
// listed, not only the first, and the stage fails at its end.
class JourneyChecks
{
public:
    void expect(const QString& what, const QString& actual, const QString& expected);
    void expectTrue(const QString& what, bool ok);
    void miss(const QString& what) { m_misses << what; }
    // A window of its own fits, frame included, the smallest screen the program is for (a
    // maximized one takes the screen it is on).
    void expectFits(const QWidget& window);
    // What a window showed before it was closed, shown again after it was opened: values
    // compared as figures, so an empty cell and 0, an empty box and an unticked one, are one.
    void expectSame(const QMap<QString, QString>& before, const QMap<QString, QString>& after);
    // The messages a user would have read on the way, for the log; then the stage's verdict.
    void stageDone(MessageBoxScript& script);

private:
    QStringList m_misses;
};

} // namespace vesk::test
