#pragma once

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
    // A window of its own fits the smallest screen the program is for (a maximized one takes
    // the screen it is on).
    void expectFits(const QWidget& window);
    // The messages a user would have read on the way, for the log; then the stage's verdict.
    void stageDone(MessageBoxScript& script);

private:
    QStringList m_misses;
};

} // namespace vesk::test
