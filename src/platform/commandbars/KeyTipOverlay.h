#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QEvent;
class QKeyEvent;
class QLabel;
class QWidget;

namespace vesk {

class RibbonWidget;

// Key tips: pressing and releasing Alt shows the key tips of the top row (the tabs, the
// quick-access buttons, the tab-row controls); typing a tab's tip, or Alt with a tab's
// letter, chooses the tab and shows the tips of its commands; typing one of those runs the
// command and closes the tips. Escape steps back a level; a click or leaving the window
// closes them. Alt with a letter an access key of the active child window uses is that window's.
class KeyTipOverlay : public QObject
{
    Q_OBJECT
public:
    explicit KeyTipOverlay(RibbonWidget* ribbon);

    bool isShowing() const { return !m_tips.isEmpty(); }
    // Whether the tips shown are those of a tab's commands.
    bool showsTabCommands() const { return m_level == Level::Commands; }
    // The texts shown now (for tests).
    QStringList shownTips() const;
    // The tip shown on the widget, empty when it has none.
    QString tipOf(const QWidget* widget) const;
    void showTabTips();
    void showCommandTips(int tab);
    void hide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Level { None, Top, Commands };
    struct Tip
    {
        QString keys;
        QPointer<QWidget> target;
        int tabIndex; // >= 0 for a tab
        QLabel* label;
    };
    struct Candidate
    {
        QWidget* widget;
        QString caption;
        QString given;
    };
    void showTips(const QList<Candidate>& candidates, const QList<int>& tabIndexes);
    void addTip(const QString& keys, QWidget* target, int tabIndex);
    bool typed(const QString& letter);
    int tabOfLetter(const QString& letter) const;
    QWidget* activeChild() const;
    bool childAccessKey(const QString& letter, bool run) const;
    bool keyPressed(QKeyEvent* key);

    RibbonWidget* m_ribbon;
    QList<Tip> m_tips;
    QString m_typed;
    Level m_level = Level::None;
    bool m_altAlone = false;
};

} // namespace vesk
