/*
 * Wraps QTextEdit so that callers exchange RTF and work with plain-text positions. Loading and
 * saving go through two cached RTF texts, which a change of the document's content invalidates, so
 * repeated calls cost no parsing or writing. The selection methods take a copy of the text cursor,
 * change it and, where the caret must follow, set it back. Formatting setters merge a format
 * holding one property into the selection. While the box has the focus and Tab leaves it, an
 * application-wide event filter catches Ctrl+Tab.
 */
#include "platform/richtext/RichTextBox.h"

#include "platform/richtext/Rtf.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

namespace vesk {

namespace {

// Makes "my_name2" a single word for whole-word searches.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The cast is unchecked, so the caller must first make sure that this is a key event.
// Ctrl+Shift+Tab does not match, as the modifiers must be Ctrl alone.
bool isCtrlTab(const QEvent* event)
{
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier;
}

} // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setFont(QFont(QStringLiteral("Tahoma"), 10));
    setTabChangesFocus(false);
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        m_read.valid = false;
        m_written.valid = false;
    });
}

RichTextBox::~RichTextBox()
{
    Q_EMIT goingAway();
}

void RichTextBox::setTabMovesOn(bool on)
{
    setTabChangesFocus(on);
}

void RichTextBox::focusInEvent(QFocusEvent* event)
{
    // Ctrl+Tab is the box's own key, not the window switch an MDI area takes before any
    // widget: the box's filter goes first while it has the focus.
    if (tabChangesFocus())
        qApp->installEventFilter(this);
    QTextEdit::focusInEvent(event);
    if (m_enteredAtEnd && (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason))
        moveCursor(QTextCursor::End);
}

void RichTextBox::focusOutEvent(QFocusEvent* event)
{
    // Done without asking tabChangesFocus, which may have changed since the focus came; removing a
    // filter that is not installed does nothing.
    qApp->removeEventFilter(this);
    QTextEdit::focusOutEvent(event);
}

bool RichTextBox::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the application and sees the events of other objects too, so the receiver
    // is tested first.
    if (watched == this && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        tabChangesFocus() && !isReadOnly() && isCtrlTab(event)) {
        // The key arrives first as ShortcutOverride, accepted here so that no shortcut takes it,
        // and then as KeyPress, which types the single tab.
        if (event->type() == QEvent::KeyPress)
            textCursor().insertText(QStringLiteral("\t"));
        event->accept();
        return true;
    }
    return QTextEdit::eventFilter(watched, event);
}

QString RichTextBox::textRtf() const
{
    const QFont font = document()->defaultFont();
    // Writing is repeated when the default font differs, even if the content has not changed.
    if (!m_written.valid || m_written.font != font)
        m_written = {documentToRtf(document()), font, true};
    return m_written.rtf;
}

void RichTextBox::setTextRtf(const QString& rtf)
{
    const QFont font = document()->defaultFont();
    if (!m_read.holds(rtf, font)) {
        rtfToDocument(rtf, document());
        // Must follow the load: filling the document emits contentsChanged, which would clear the
        // flag again.
        m_read = {rtf, font, true};
    }
    document()->setModified(false);
    moveCursor(QTextCursor::Start);
}

int RichTextBox::selStart() const
{
    return textCursor().selectionStart();
}

int RichTextBox::selLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

// For "abc" the end is 3, so setSel(2, 5) selects one character and setSel(9, 1) puts the caret at
// 3. Start is clamped first because the room left for the length depends on it.
void RichTextBox::setSel(int start, int length)
{
    const int end = document()->characterCount() - 1; // without the last paragraph mark
    start = std::clamp(start, 0, end);
    length = std::clamp(length, 0, end - start);
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString RichTextBox::selText() const
{
    QString text = textCursor().selectedText();
    // One character replaces one, so the result stays as long as selLength says.
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void RichTextBox::setSelText(const QString& text)
{
    QTextCursor cursor = textCursor();
    QTextCharFormat format = cursor.charFormat();
    if (cursor.hasSelection()) {
        QTextCursor first(document());
        // A cursor reports the format of the character before it, so the look of the character at
        // 5 is read from position 6.
        first.setPosition(cursor.selectionStart() + 1);
        format = first.charFormat(); // the format of the first selected character
    }
    cursor.insertText(text, format);
    setTextCursor(cursor);
}

// Walks the text fragments of each paragraph the selection reaches and stops at the first that
// fails the test. Ranges are half open: for a selection from 3 to 7, fragments ending at 3 or
// starting at 7 are skipped. A selection holding only paragraph ends has no fragments and gives
// true.
bool RichTextBox::allOfSelection(bool (*test)(const QTextCharFormat&)) const
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return test(cursor.charFormat());
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.position() + f.length() <= start || f.position() >= end)
                continue;
            if (!test(f.charFormat()))
                return false;
        }
    }
    return true;
}

// Only the properties set in the format are overwritten, so a mixed selection made bold keeps its
// different sizes and colours.
void RichTextBox::mergeSel(const QTextCharFormat& format)
{
    mergeCurrentCharFormat(format); // the selection, or what is typed next at the caret
}

bool RichTextBox::selBold() const
{
    // DemiBold and heavier weights count as bold, Medium does not.
    return allOfSelection([](const QTextCharFormat& f) { return f.fontWeight() > QFont::Medium; });
}

bool RichTextBox::selItalic() const
{
    return allOfSelection([](const QTextCharFormat& f) { return f.fontItalic(); });
}

bool RichTextBox::selUnderline() const
{
    return allOfSelection([](const QTextCharFormat& f) { return f.fontUnderline(); });
}

void RichTextBox::setSelBold(bool on)
{
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeSel(format);
}

void RichTextBox::setSelItalic(bool on)
{
    QTextCharFormat format;
    format.setFontItalic(on);
    mergeSel(format);
}

void RichTextBox::setSelUnderline(bool on)
{
    QTextCharFormat format;
    format.setFontUnderline(on);
    mergeSel(format);
}

// Reads the format at the cursor's position only, not across the selection as selBold does;
// selFontSize and selColor do the same.
QString RichTextBox::selFontName() const
{
    const QStringList families = textCursor().charFormat().fontFamilies().toStringList();
    return families.isEmpty() ? document()->defaultFont().family() : families.first();
}

void RichTextBox::setSelFontName(const QString& family)
{
    if (family.trimmed().isEmpty())
        return;
    QTextCharFormat format;
    format.setFontFamilies({family.trimmed()});
    mergeSel(format);
}

double RichTextBox::selFontSize() const
{
    const double size = textCursor().charFormat().fontPointSize();
    return size > 0 ? size : document()->defaultFont().pointSizeF();
}

void RichTextBox::setSelFontSize(double points)
{
    // The negated comparison also turns away NaN, which a test for points <= 0 would let through.
    if (!(points > 0) || points > 1638)
        return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeSel(format);
}

QColor RichTextBox::selColor() const
{
    const QTextCharFormat format = textCursor().charFormat();
    // Text without a colour of its own is drawn in the palette's text colour, so that is reported.
    return format.foreground().style() == Qt::NoBrush ? palette().color(QPalette::Text)
                                                      : format.foreground().color();
}

void RichTextBox::setSelColor(const QColor& color)
{
    if (!color.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(color);
    mergeSel(format);
}

Qt::Alignment RichTextBox::selAlignment() const
{
    return alignment() & Qt::AlignHorizontal_Mask;
}

void RichTextBox::setSelAlignment(Qt::Alignment alignment)
{
    setAlignment(alignment); // every paragraph the selection touches
}

// A match is as long as the searched text, so callers select text.size() characters from the
// result. An empty text gives -1, and a negative start counts as 0.
int RichTextBox::find(const QString& text, int from, bool wholeWord) const
{
    if (text.isEmpty())
        return -1;
    const QString content = toPlainText();
    qsizetype at = std::max(0, from);
    while ((at = content.indexOf(text, at, Qt::CaseInsensitive)) >= 0) {
        const qsizetype end = at + text.size();
        // An edge that is not a word character needs no boundary: "cat" is refused in "concat",
        // but "(x" is accepted in "f(x".
        const bool startsWord = at == 0 || !isWordChar(content.at(at - 1)) || !isWordChar(text.front());
        const bool endsWord = end == content.size() || !isWordChar(content.at(end)) || !isWordChar(text.back());
        if (!wholeWord || (startsWord && endsWord))
            return int(at);
        // Moves on by one, not by the match's length, so an overlapping candidate is still tested.
        ++at;
    }
    return -1;
}

} // namespace vesk
