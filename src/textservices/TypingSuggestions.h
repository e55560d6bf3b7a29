#pragma once

#include <QFrame>
#include <QStringList>

class QListWidget;

namespace vesk {

// The suggestion menu shown under a word just typed: its header and up to five suggestions
// in a window that never takes the keyboard or the focus, so that the box or cell editor
// goes on taking the keys. A click on a suggestion chooses it; a click on the header keeps
// the word; a click anywhere else closes it.
class TypingSuggestions : public QFrame
{
    Q_OBJECT

public:
    explicit TypingSuggestions(QWidget* parent = nullptr);

    // Shows the header and the suggestions (at most five) with their top left at `globalPos`.
    void showAt(const QPoint& globalPos, const QString& header, const QStringList& suggestions);
    // The captions shown, the header first.
    QStringList captions() const;
    // Where item `index` (0: the header) lies, in the coordinates of list()->viewport().
    QRect itemRect(int index) const;
    QListWidget* list() const { return m_list; }

Q_SIGNALS:
    void chosen(int index); // 1 to 5: that suggestion

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QListWidget* m_list;
};

} // namespace vesk
