#pragma once

#include <QColor>
#include <QFont>
#include <QTextEdit>

// platform/richtext: RichTextBox (this file), the project's own RTF tokenizer, reader (into a
// QTextDocument or plain text) and writer, with Rtf.h the interface other folders use, and
// FindReplace with the modeless FindReplaceDialog, one per window. The reader treats RTF as
// outside input: linear time, groups at most 256 deep, numbers clamped, unknown groups skipped;
// the writer writes plain ASCII with \u for the rest, so Unicode survives a round trip.
// Uses: core.

namespace vesk {

// The rich-text box of every formatted field: a QTextEdit whose content goes in and out
// as RTF, with the selection as a plain-text start and length (paragraph ends count as
// one character) and the formatting operations the ribbon and mini toolbar use.
class RichTextBox : public QTextEdit
{
    Q_OBJECT

public:
    explicit RichTextBox(QWidget* parent = nullptr);
    ~RichTextBox() override;

    // The content as RTF; written again only after the document or its font has changed.
    QString textRtf() const;
    // Loads RTF (plain text when it is none); the box counts as unmodified afterwards. The
    // same text again, while the document is unchanged since it was read, is not read again.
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

    // A box that is one field of a form: Tab moves to the next field, Ctrl+Tab types a tab.
    void setTabMovesOn(bool on);
    // A box holding a text the program proposed (a caption line the user writes after): reached
    // by the keyboard it is entered with the caret at the end of its text.
    void setEnteredAtEnd(bool on) { m_enteredAtEnd = on; }

Q_SIGNALS:
    // The box begins to go away, still whole: what watches it lets go now, not from the
    // events its base classes send while they are destroyed.
    void goingAway();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // An RTF text and the document state it belongs to: valid until the document's content
    // changes, and only for the default font it was read or written with.
    struct RtfOfDocument
    {
        QString rtf;
        QFont font;
        bool valid = false;
        bool holds(const QString& text, const QFont& now) const { return valid && font == now && rtf == text; }
    };

    bool allOfSelection(bool (*test)(const QTextCharFormat&)) const;
    void mergeSel(const QTextCharFormat& format);

    RtfOfDocument m_read;            // the RTF the document was last read from
    mutable RtfOfDocument m_written; // the RTF last written from the document
    bool m_enteredAtEnd = false;
};

} // namespace vesk
