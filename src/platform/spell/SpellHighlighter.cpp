/*
 * Splits each block of text that Qt hands over into words and formats the ones the checker
 * rejects; the checker is held by reference and must outlive the highlighter.
 */
#include "platform/spell/SpellHighlighter.h"

#include "platform/spell/SpellChecker.h"
#include "platform/spell/SpellWords.h"

namespace vesk {

SpellHighlighter::SpellHighlighter(const SpellChecker& checker, QTextDocument* document)
    : QSyntaxHighlighter(document), m_checker(checker)
{
    m_mark.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    m_mark.setUnderlineColor(Qt::red);
}

void SpellHighlighter::highlightBlock(const QString& text)
{
    // A closed checker accepts every word, so splitting the block would be wasted work.
    if (!m_checker.isOpen())
        return;
    for (const WordSpan& word : wordsIn(text)) {
        if (!m_checker.isCorrect(text.mid(word.start, word.length)))
            setFormat(word.start, word.length, m_mark);
    }
}

} // namespace vesk
