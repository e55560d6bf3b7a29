#pragma once

#include <QSyntaxHighlighter>

namespace vesk {

class SpellChecker;

// Marks the misspelt words of a document with a red wavy underline. The marks are
// drawn only; they are no part of the document's content or of its RTF.
class SpellHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    SpellHighlighter(const SpellChecker& checker, QTextDocument* document);

protected:
    void highlightBlock(const QString& text) override;

private:
    const SpellChecker& m_checker;
    QTextCharFormat m_mark;
};

} // namespace vesk
