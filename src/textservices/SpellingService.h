#pragma once

#include "platform/richtext/RichTextBox.h"
#include "platform/spell/SpellChecker.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class QMenu;
class QAction;

namespace vesk {

class SpellHighlighter;
class TypingSuggestions;

// The main window's spelling checker: one dictionary and one list of auto-correct pairs,
// attached to the focused rich-text box. It marks the box's misspelt words and, as a word
// is finished while typing, replaces an auto-correct word (the only word replaced unasked)
// or offers the suggestions under a misspelt word. That menu never takes the keyboard: the
// next key closes it and goes on into the box, so a cell editor stays open; a click on a
// suggestion takes it. The Spell Check command asks word by word in a menu of its own.
class SpellingService : public QObject
{
    Q_OBJECT

public:
    // How the suggestion menu is shown (tests answer it without a person).
    using MenuRunner = std::function<void(QMenu& menu, const QPoint& globalPos)>;

    explicit SpellingService(QObject* parent = nullptr);
    ~SpellingService() override;

    // The service the rich-text fields attach to (the main window's), or none.
    static SpellingService* shared();
    static void setShared(SpellingService* service);

    SpellChecker& checker() { return m_checker; }
    // Opens the dictionary; when it cannot, says so once and spelling stays off.
    bool loadDictionary(const QString& base = SpellChecker::defaultDictionary());
    bool isOn() const { return m_checker.isOpen(); }

    // The program's spelling options, in force at once (marks are redrawn).
    void setOptions(const SpellingOptions& options);
    // Reads the auto-correct list again, after the library changed.
    void reloadAutoCorrect();

    // Checks the box as the user types from now on (and no longer the previous box).
    void attach(RichTextBox* box);
    RichTextBox* attachedBox() const { return m_box; }

    // The misspelt-word handling of Spell Check for the word at start/length of the box:
    // the suggestion menu, answered by the user; `handled` becomes true when the word was
    // replaced.
    void misspeltWord(RichTextBox* box, int start, int length, bool& handled);
    // Goes through the whole box, word by word.
    void checkWholeBox(RichTextBox* box);

    // The suggestion menu "Suggestion" with its items 0 (header) to 5.
    QMenu* suggestionMenu() const { return m_menu; }
    QAction* suggestionItem(int index) const { return m_items.value(index); }
    void suggestionClicked(int index);
    void setMenuRunner(MenuRunner runner) { m_runner = std::move(runner); }
    // The suggestions offered under the word just typed (hidden when none).
    TypingSuggestions* typingSuggestions() const { return m_typing; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void contentsChange(int position, int removed, int added);
    void wordFinished(int position);
    void replaceWord(RichTextBox* box, int start, int length, const QString& text);
    void offerWhileTyping(int start, int length, const QString& word);
    void typingChosen(int index);
    void closeTypingMenu();
    void letGo(); // of a box that begins to go away

    SpellChecker m_checker;
    QPointer<RichTextBox> m_box;
    SpellHighlighter* m_highlighter = nullptr;
    QObject* m_watched = nullptr; // m_box as the object its events come from
    QMetaObject::Connection m_contents;
    QMetaObject::Connection m_goingAway;
    bool m_replacing = false;
    bool m_warned = false;
    QMenu* m_menu = nullptr;
    QList<QAction*> m_items;
    QStringList m_suggestions;
    QString m_chosen;
    MenuRunner m_runner;
    TypingSuggestions* m_typing = nullptr;
    struct Offered { int start = 0; int length = 0; QString word; QStringList suggestions; } m_offered;
};

// The spelling options stored in the program's settings.
SpellingOptions readSpellingOptions();

// The Spell Check command: checks the whole text of CurRichText (error 91 without one).
void Check_Spelling(SpellingService& spelling);

} // namespace vesk
