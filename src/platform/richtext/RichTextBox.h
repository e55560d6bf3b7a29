#pragma once

#include <QColor>
#include <QTextEdit>

namespace vesk {

// The rich-text box of every formatted field: a QTextEdit whose content goes in and out
// as RTF, with the selection as a plain-text start and length (paragraph ends count as
// one character) and the formatting operations the ribbon and mini toolbar use.
class RichTextBox : public QTextEdit
{
    Q_OBJECT

public:
    explicit RichTextBox(QWidget* parent = nullptr);

    QString textRtf() const;
    // Loads RTF (plain text when it is none); the box counts as unmodified afterwards.
    void setTextRtf(const QString& rtf);
    QString text() const { return toPlainText(); }

    int selStart() const;
    int selLength() const;
    // Selects length characters from start, both kept inside the text.
    void setSel(int start, int length);
    QString selText() const;
    // Replaces the selection (or inserts at the caret) in the look of its first character.
    void setSelText(const QString& text);
    void insertAtCaret(const QString& text) { setSelText(text); }

    // True when the whole selection (or the caret's format) has the property.
    bool selBold() const;
    bool selItalic() const;
    bool selUnderline() const;
    void setSelBold(bool on);
    void setSelItalic(bool on);
    void setSelUnderline(bool on);
    QString selFontName() const;
    void setSelFontName(const QString& family);
    double selFontSize() const;
    void setSelFontSize(double points);
    QColor selColor() const;
    void setSelColor(const QColor& color);
    Qt::Alignment selAlignment() const;
    void setSelAlignment(Qt::Alignment alignment);

    // Position of the first match from `from` on, or -1: without regard to letter case,
    // optionally only where the match is a whole word.
    int find(const QString& text, int from = 0, bool wholeWord = true) const;

private:
    bool allOfSelection(bool (*test)(const QTextCharFormat&)) const;
    void mergeSel(const QTextCharFormat& format);
};

} // namespace vesk
