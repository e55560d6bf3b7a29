/*
 * Watches the document of one attached rich-text box. contentsChange picks out a single typed
 * character that ends a word and queues wordFinished, which replaces the word or puts up the
 * typing menu; a choice there comes back through typingChosen. The whole-box check takes another
 * path, from checkWholeBox to misspeltWord, and both paths end in replaceWord. The dictionary has
 * to be open when a box is attached, or the box gets neither marks nor watching. The box, its
 * highlighter and its connections belong together: attach and letGo change them as one.
 */
#include "textservices/SpellingService.h"

#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/spell/SpellHighlighter.h"
#include "platform/spell/SpellWords.h"
#include "platform/ui/MessageBox.h"
#include "textservices/AutoCorrectLibrary.h"
#include "textservices/CurRichText.h"
#include "textservices/TypingSuggestions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTextBlock>
#include <QTextDocument>

namespace vesk {

namespace {

// A QPointer, so shared() gives null once the service is destroyed, with no need to reset it.
QPointer<SpellingService> g_shared;

QString menuCaption(const QString& text)
{
    // A menu takes a single & as the mark of a shortcut letter, so "R&D" has to go in as "R&&D" to
    // show as written.
    QString caption = text;
    caption.replace(u'&', QLatin1String("&&"));
    return caption;
}

// Where a menu for the word ending at `end` shows, on the screen.
QPoint belowWordEnd(const RichTextBox& box, int end)
{
    QTextCursor at(box.document());
    // characterCount() includes the final paragraph separator, so the last position a cursor can
    // take is one less; in an empty document that is 0.
    at.setPosition(std::min(end, box.document()->characterCount() - 1));
    return box.viewport()->mapToGlobal(box.cursorRect(at).bottomLeft());
}

} // namespace

SpellingService::SpellingService(QObject* parent) : QObject(parent)
{
    m_menu = new QMenu;
    m_menu->setTitle(QStringLiteral("Suggestion"));
    m_menu->setObjectName(QStringLiteral("mpopup"));
    // Item 0 is the header and item i stands for suggestion i, which is entry i - 1 of
    // m_suggestions. The items are made once; misspeltWord only changes their texts and hides
    // those it does not need.
    for (int i = 0; i <= 5; ++i) {
        QAction* item = m_menu->addAction(i == 0 ? QStringLiteral("(Accept Word)") : QString());
        item->setData(i);
        connect(item, &QAction::triggered, this, [this, i] { suggestionClicked(i); });
        m_items.append(item);
    }
    m_menu->insertSeparator(m_items.value(1));
    // exec() returns when the menu has closed, and misspeltWord counts on that: it reads m_chosen
    // right after the call. Another runner must make its choice before it returns.
    m_runner = [](QMenu& menu, const QPoint& pos) { menu.exec(pos); };
    m_typing = new TypingSuggestions;
    connect(m_typing, &TypingSuggestions::chosen, this, &SpellingService::typingChosen);
}

SpellingService::~SpellingService()
{
    // Detaching comes first, since attach() still uses m_typing and the highlighter it deletes was
    // given m_checker. The two windows have no parent and are deleted here.
    attach(nullptr);
    delete m_typing;
    delete m_menu;
}

SpellingService* SpellingService::shared()
{
    return g_shared;
}

void SpellingService::setShared(SpellingService* service)
{
    g_shared = service;
}

bool SpellingService::loadDictionary(const QString& base)
{
    if (m_checker.open(base))
        return true;
    if (!m_warned) {
        // Set before the message shows, so a second failure while it is still open stays silent
        // too.
        m_warned = true;
        messageBox(QStringLiteral("The spelling dictionary could not be loaded from \"%1\". Spelling check is "
                                  "turned off.")
                       .arg(base),
                   QStringLiteral("Spell Check"), MsgIcon::Exclamation);
    }
    return false;
}

void SpellingService::setOptions(const SpellingOptions& options)
{
    m_checker.setOptions(options);
    if (m_highlighter)
        m_highlighter->rehighlight();
}

void SpellingService::reloadAutoCorrect()
{
    // The options in force are put back after the load, so a reload changes the word pairs and not
    // the options.
    const SpellingOptions options = m_checker.options();
    LoadAutoCorrectList(m_checker);
    m_checker.setOptions(options);
}

bool SpellingService::eventFilter(QObject* watched, QEvent* event)
{
    // Compared as objects: a watched box is never cast here.
    if (!m_watched || watched != m_watched || !m_typing->isVisible())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Escape closes the menu and nothing else: not the cell's edit, not the window.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // Accepting the override makes Qt deliver Escape as an ordinary key press instead of
            // running a shortcut. The menu stays visible here, because the KeyPress case is
            // reached only while it shows; hiding it now would let that press through to the box.
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        closeTypingMenu();
        // Escape is used up by closing the menu; with other keys the result is false and the box
        // receives them as usual.
        return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    case QEvent::FocusOut:
    case QEvent::Hide:
        closeTypingMenu();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void SpellingService::attach(RichTextBox* box)
{
    // The same box goes through again if it was attached while the dictionary was closed and that
    // is open now: it has no highlighter yet. Otherwise attaching it twice does nothing.
    if (box == m_box && (m_highlighter || !isOn()))
        return;
    closeTypingMenu();
    if (m_contents)
        disconnect(m_contents);
    if (m_goingAway)
        disconnect(m_goingAway);
    if (m_box)
        m_box->removeEventFilter(this);
    m_watched = nullptr;
    delete m_highlighter; // a highlighter of a box that went away went with its document
    m_highlighter = nullptr;
    m_box = box;
    if (!box || !isOn())
        return;
    m_highlighter = new SpellHighlighter(m_checker, box->document());
    // The highlighter is a child of the document and can die with it; clearing the pointer keeps
    // the next attach() from deleting it a second time.
    connect(m_highlighter, &QObject::destroyed, this, [this] { m_highlighter = nullptr; });
    m_contents = connect(box->document(), &QTextDocument::contentsChange, this, &SpellingService::contentsChange);
    box->installEventFilter(this);
    m_watched = box;
    m_goingAway = connect(box, &RichTextBox::goingAway, this, &SpellingService::letGo);
}

void SpellingService::letGo()
{
    // The box is still whole; its document takes the highlighter along as it goes.
    closeTypingMenu();
    disconnect(m_contents);
    disconnect(m_goingAway);
    // The old highlighter lives a little longer than this call. Were its destroyed signal still
    // connected, it could clear the pointer to a highlighter made for another box in the meantime.
    if (m_highlighter)
        disconnect(m_highlighter, nullptr, this, nullptr);
    if (m_box)
        m_box->removeEventFilter(this);
    m_highlighter = nullptr;
    m_watched = nullptr;
    m_box = nullptr;
}

void SpellingService::contentsChange(int position, int removed, int added)
{
    // One added character is taken as typing, also when it overwrites one selected character.
    // Pasted runs and deletions are passed over, and so are the changes replaceWord makes itself.
    if (m_replacing || added != 1 || removed > 1 || !m_box)
        return;
    const QChar typed = m_box->document()->characterAt(position);
    // Letters, digits and both apostrophes may continue a word, so "don't" is not cut at its
    // apostrophe.
    if (typed.isLetterOrNumber() || typed == u'\'' || typed == QChar(0x2019))
        return;
    // The document may not change inside its own change signal: finish the word after it.
    QPointer<RichTextBox> box = m_box;
    // By the time the queued call runs, the box may be gone or another one attached, hence the
    // test against m_box.
    QMetaObject::invokeMethod(this, [this, box, position] {
        if (box && box == m_box)
            wordFinished(position);
    }, Qt::QueuedConnection);
}

void SpellingService::wordFinished(int position)
{
    const QTextBlock block = m_box->document()->findBlock(position);
    if (!block.isValid())
        return;
    const QString text = block.text();
    WordSpan span;
    // The position is turned into a column of its paragraph: with the block at 10 and a blank
    // typed at 13, the word is looked for before column 3.
    if (!wordEndingAt(text, position - block.position(), &span))
        return;
    const int start = block.position() + span.start;
    const QString word = text.mid(span.start, span.length);
    // Auto-correction goes before the dictionary, so a word with a listed replacement is replaced
    // even if the dictionary knows it, and no menu follows.
    if (const std::optional<QString> replacement = m_checker.autoCorrection(word)) {
        replaceWord(m_box, start, span.length, *replacement);
        return;
    }
    if (m_checker.options().showSuggestions && !m_checker.isCorrect(word))
        offerWhileTyping(start, span.length, word);
}

void SpellingService::offerWhileTyping(int start, int length, const QString& word)
{
    QStringList suggestions = m_checker.suggestions(word);
    if (suggestions.isEmpty())
        return;
    // Kept because the choice arrives later: typingChosen needs the place and the word to see
    // whether the text is still the same.
    m_offered = {start, length, word, suggestions.mid(0, 5)};
    m_typing->showAt(belowWordEnd(*m_box, start + length), word + QStringLiteral(" (not in dictionary)"),
                     m_offered.suggestions);
}

void SpellingService::typingChosen(int index)
{
    closeTypingMenu();
    // Row 0 is the header, so row 1 is suggestion 0. Hiding the menu leaves m_offered untouched,
    // and value() gives an empty string for an index outside the list.
    const QString chosen = m_offered.suggestions.value(index - 1);
    // Only the word offered is replaced, where it still stands.
    if (!m_box || chosen.isEmpty() || m_box->text().mid(m_offered.start, m_offered.length) != m_offered.word)
        return;
    replaceWord(m_box, m_offered.start, m_offered.length, chosen);
}

void SpellingService::closeTypingMenu()
{
    if (m_typing)
        m_typing->hide();
}

void SpellingService::replaceWord(RichTextBox* box, int start, int length, const QString& text)
{
    // Typing goes on where it was, shifted by the change of length.
    const QTextCursor caret = box->textCursor();
    const int anchor = caret.anchor();
    const int pos = caret.position();
    // A position at or behind the word's end moves by the change of length, one before it stays.
    // With "teh" at 0 replaced by "their", a caret at 4 goes to 4 + 5 - 3 = 6.
    const auto shifted = [&](int p) { return p >= start + length ? p + int(text.size()) - length : p; };
    // The flag is up during the edit because a one-character replacement would otherwise look like
    // typing to contentsChange.
    m_replacing = true;
    box->setSel(start, length);
    box->setSelText(text);
    m_replacing = false;
    QTextCursor after(box->document());
    // The anchor is set first and the position then moved with KeepAnchor, which restores a
    // selection together with its direction.
    after.setPosition(std::min(shifted(anchor), box->document()->characterCount() - 1));
    after.setPosition(std::min(shifted(pos), box->document()->characterCount() - 1), QTextCursor::KeepAnchor);
    box->setTextCursor(after);
}

void SpellingService::misspeltWord(RichTextBox* box, int start, int length, bool& handled)
{
    if (!box)
        return;
    const QString word = box->text().mid(start, length);
    m_suggestions = m_checker.suggestions(word);
    const int n = int(m_suggestions.size());
    // Without suggestions no menu appears and `handled` stays as the caller set it, so
    // checkWholeBox moves on to the next word.
    if (n == 0)
        return;
    m_items.at(0)->setText(menuCaption(word + QStringLiteral(" (not in dictionary)")));
    for (int i = 1; i <= 5; ++i) {
        m_items.at(i)->setVisible(i <= n);
        m_items.at(i)->setText(i <= n ? menuCaption(m_suggestions.at(i - 1)) : QString());
    }
    // Cleared before the menu runs, so closing it without a choice cannot reuse the choice made
    // for an earlier word.
    m_chosen.clear();
    const QPoint pos = belowWordEnd(*box, start + length);
    QApplication::setOverrideCursor(Qt::ArrowCursor); // also during a whole-box check
    m_runner(*m_menu, pos);
    QApplication::restoreOverrideCursor();
    if (m_chosen.isEmpty())
        return;
    replaceWord(box, start, length, m_chosen);
    handled = true;
}

void SpellingService::suggestionClicked(int index)
{
    if (index <= 0 || index > m_suggestions.size())
        return; // the header keeps the word
    m_chosen = m_suggestions.at(index - 1);
}

void SpellingService::checkWholeBox(RichTextBox* box)
{
    if (!box || !isOn())
        return;
    int from = 0;
    for (;;) {
        // The text is read anew each round, as the last replacement may have changed it. The word
        // spans count from `from`, not from the start of the text.
        const QString text = box->text();
        const QList<WordSpan> words = wordsIn(QStringView(text).mid(from));
        auto misspelt = std::find_if(words.begin(), words.end(), [&](const WordSpan& w) {
            return !m_checker.isCorrect(text.mid(from + w.start, w.length));
        });
        if (misspelt == words.end())
            return;
        const int start = from + misspelt->start;
        const int before = int(text.size());
        bool handled = false;
        misspeltWord(box, start, misspelt->length, handled);
        // Goes on right behind the word, replaced or not, so no word is asked about twice. In "teh
        // cat" with "teh" replaced by "their", the text grows from 7 to 9 and `from` becomes 0 + 3
        // + 2 = 5.
        from = start + misspelt->length + (handled ? int(box->text().size()) - before : 0);
    }
}

SpellingOptions readSpellingOptions()
{
    Recordset rs;
    Rssetopen(rs, QStringLiteral("SELECT Settings.* FROM Settings"));
    // The names passed in are column names of the Settings table and must keep their spelling, odd
    // as it is.
    const auto on = [&](const char* field) { return boolFromStored(rs.value(QString::fromLatin1(field))); };
    SpellingOptions options;
    options.autoCorrect = on("isautocorrect");
    options.ignoreNumbers = on("Iwnumber");
    options.ignoreUpperCase = on("Iwuppercase");
    options.ignoreMixedCase = on("Iwmixedcase");
    options.showSuggestions = on("Suggetion");
    return options;
}

void Check_Spelling(SpellingService& spelling)
{
    // Fetched before the cursor changes, so an error for a missing box leaves no wait cursor
    // behind.
    RichTextBox& box = requireCurRichText();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor takes the wait cursor off on every way out, including an exception. Override
    // cursors stack, so the arrow misspeltWord sets lies on top and uncovers this one again.
    struct Restore { ~Restore() { QApplication::restoreOverrideCursor(); } } restore;
    spelling.checkWholeBox(&box);
}

} // namespace vesk
