/*
 * Picks short key sequences for a list of captions so that a sequence is complete as soon as it
 * matches. A first pass honours the given tips, the earlier item winning a clash; a second pass
 * tries options from the caption, then the alphabet, for the items left. Both passes draw on one
 * pool of taken tips, which keeps out prefixes.
 */
#include "platform/commandbars/KeyTipAssigner.h"

#include "platform/commandbars/CommandControl.h"

namespace vesk {

namespace {

class TipPool
{
public:
    // Tested both ways: a taken "F" blocks "FA", which could not be typed to its end, and a taken
    // "FA" blocks "F".
    bool isFree(const QString& tip) const
    {
        if (tip.isEmpty())
            return false;
        for (const QString& taken : m_taken)
            if (taken.startsWith(tip) || tip.startsWith(taken))
                return false;
        return true;
    }
    void take(const QString& tip) { m_taken << tip; }

private:
    QStringList m_taken;
};

// In order of preference, repeats included: "Save As" gives its marked letter, S and A, then S, A,
// V, E, A, S, then SA, SV, SE, SA, SS.
QStringList candidates(const QString& caption)
{
    const QString plain = CommandControl::plainCaption(caption).toUpper();
    QStringList out;
    const QString marked = CommandControl::accessLetter(caption);
    if (!marked.isEmpty())
        out << marked;
    bool wordStart = true;
    for (const QChar c : plain) {
        if (c.isLetterOrNumber() && wordStart)
            out << QString(c);
        wordStart = !c.isLetterOrNumber();
    }
    for (const QChar c : plain)
        if (c.isLetterOrNumber())
            out << QString(c);
    // Two characters: the first letter with each later one.
    const QString letters = [&] {
        QString s;
        for (const QChar c : plain)
            if (c.isLetterOrNumber())
                s += c;
        return s;
    }();
    for (int i = 1; i < letters.size(); ++i)
        out << QString(letters.at(0)) + letters.at(i);
    return out;
}

} // namespace

QStringList assignKeyTips(const QStringList& captions, const QStringList& given)
{
    const int n = int(captions.size());
    QStringList tips(n);
    TipPool pool;
    for (int i = 0; i < n; ++i) {
        const QString tip = i < given.size() ? given.at(i).toUpper() : QString();
        if (pool.isFree(tip)) {
            pool.take(tip);
            tips[i] = tip;
        }
    }
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789");
    // With more items than single characters, the last characters lead two-character tips
    // only, so that the items beyond the single ones still find a tip.
    const qsizetype a = alphabet.size();
    qsizetype leads = 0;
    // Each reserved character gives up one single tip for 35 pairs, a gain of 34: 40 items need
    // one lead, as 35 + 34 = 69 covers them, and 70 need two.
    while (n > a + (a - 1) * leads && leads < a)
        ++leads;
    const QString reserved = alphabet.right(leads);
    for (int i = 0; i < n; ++i) {
        if (!tips.at(i).isEmpty())
            continue;
        const auto tryTake = [&](const QString& option) {
            // The reserve binds single characters only, and only in this pass: a given tip may
            // still use one.
            if (!pool.isFree(option) || (option.size() == 1 && reserved.contains(option)))
                return false;
            pool.take(option);
            tips[i] = option;
            return true;
        };
        bool done = false;
        for (const QString& option : candidates(captions.at(i)))
            if ((done = tryTake(option)))
                break;
        for (int x = 0; !done && x < a; ++x)
            done = tryTake(QString(alphabet.at(x)));
        // Last resort: pairs whose first character is not itself a tip. If none is free, the tip
        // stays empty.
        for (int x = 0; !done && x < a; ++x)
            for (int y = 0; !done && y < a; ++y)
                done = tryTake(QString(alphabet.at(x)) + alphabet.at(y));
    }
    return tips;
}

} // namespace vesk
