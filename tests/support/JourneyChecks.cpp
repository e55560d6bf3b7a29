/*
 * Collects what is wrong in a stage as lines of text and fails the stage once, at its end. The
 * expect methods only add to the list, so a journey runs on after a miss; stageDone logs the
 * messages and misses, empties both lists and gives the verdict.
 */
#include "JourneyChecks.h"

#include "platform/ui/MessageBoxScript.h"

#include <QTest>
#include <QWidget>

namespace vesk::test {

namespace {

// Works cell by cell on texts joined with "|": "a||False|5" becomes "a|0|0|5". A wholly empty text
// counts as one empty cell and becomes "0".
QString figures(const QString& shown)
{
    QStringList cells = shown.split(QLatin1Char('|'));
    for (QString& cell : cells)
        if (cell.isEmpty() || cell == QLatin1String("False"))
            cell = QStringLiteral("0");
    return cells.join(QLatin1Char('|'));
}

} // namespace

void JourneyChecks::expect(const QString& what, const QString& actual, const QString& expected)
{
    if (actual != expected)
        m_misses << QStringLiteral("%1: \"%2\", expected \"%3\"").arg(what, actual, expected);
}

void JourneyChecks::expectTrue(const QString& what, bool ok)
{
    if (!ok)
        m_misses << what;
}

void JourneyChecks::expectFits(const QWidget& window)
{
    // The larger of the layout's hint and the set minimum, for width and height separately.
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    const QRect frame = window.frameGeometry();
    expectTrue(QStringLiteral("%1 (frame %2x%3 at %4,%5, at least %6x%7) fits 1366x768")
                   .arg(window.windowTitle())
                   .arg(frame.width())
                   .arg(frame.height())
                   .arg(frame.x())
                   .arg(frame.y())
                   .arg(least.width())
                   .arg(least.height()),
               least.width() <= 1366 && least.height() <= 768 &&
                   (window.isMaximized() ||
                    (frame.width() <= 1366 && frame.height() <= 768)));
}

void JourneyChecks::expectSame(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
{
    // Keys of both maps are taken, so a value that is missing on one side is reported too.
    // "(none)" is not turned into 0, which keeps a missing value apart from an empty one.
    QStringList keys = before.keys() + after.keys();
    keys.removeDuplicates();
    const QString none = QStringLiteral("(none)");
    for (const QString& key : std::as_const(keys))
        if (figures(before.value(key, none)) != figures(after.value(key, none)))
            m_misses << QStringLiteral("reopened, %1: \"%2\", before closing \"%3\"")
                            .arg(key, after.value(key, none), before.value(key, none));
}

void JourneyChecks::stageDone(MessageBoxScript& script)
{
    for (const ShownMessage& message : script.shown())
        qInfo("message: \"%s\" (%s)", qPrintable(message.text), qPrintable(message.title));
    script.clear();
    // Emptied before the verdict, because QVERIFY2 returns on failure and the next stage must
    // start without old misses.
    const QStringList misses = std::exchange(m_misses, {});
    for (const QString& miss : misses)
        qWarning("%s", qPrintable(miss));
    QVERIFY2(misses.isEmpty(),
             qPrintable(QStringLiteral("%1 values not as they should be (listed above)").arg(misses.size())));
}

} // namespace vesk::test
