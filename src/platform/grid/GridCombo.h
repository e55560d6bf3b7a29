#pragma once

#include <QComboBox>
#include <QElapsedTimer>

namespace vesk {

// What a name typed into a list that takes no typing is refused with when no entry begins with it.
inline QString listHasNoEntryFor(const QString& typed)
{
    return QStringLiteral("No entry of this list begins with \"%1\".").arg(typed.trimmed());
}

// A cell's drop-down editor. Choosing an entry in its open list (a click, or Enter) says
// picked: the choice ends the edit, as in a grid's list; the arrow keys on the closed box
// change the entry without ending it. A list that takes no typing finds its entry by the keys
// typed, a blank among them; Tab in the open list takes the entry shown and moves on.
class GridCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit GridCombo(QWidget* parent = nullptr);

    void hidePopup() override;
    // In a list that takes no typing: the name typed since the last pick when no entry begins
    // with it (the list stays on the entry it showed); empty when the typing found its entry.
    QString unmatchedSearch() const;

Q_SIGNALS:
    void picked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followSearch(const QKeyEvent& event);

    bool m_listClosing = false; // the open list closes; a choice follows at once when it was one
    QString m_search;           // the keys of the search going on, as the list's own search takes them
    QElapsedTimer m_lastKey;
};

} // namespace vesk
