#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QEvent;
class QLabel;
class QWidget;

namespace vesk {

class RibbonWidget;

// Key tips: pressing and releasing Alt shows the access letter of every tab; typing one
// chooses the tab and shows the key tips of its controls; typing those raises the control.
// Escape or a click hides them.
class KeyTipOverlay : public QObject
{
    Q_OBJECT
public:
    explicit KeyTipOverlay(RibbonWidget* ribbon);

    bool isShowing() const { return !m_tips.isEmpty(); }
    // The texts shown now (for tests).
    QStringList shownTips() const;
    void showTabTips();
    void hide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tip
    {
        QString keys;
        QPointer<QWidget> target;
        int tabIndex; // >= 0 for a tab
        QLabel* label;
    };
    void showControlTips(int tab);
    void addTip(const QString& keys, QWidget* anchor, QWidget* target, int tabIndex);
    bool typed(const QString& letter);

    RibbonWidget* m_ribbon;
    QList<Tip> m_tips;
    QString m_typed;
    bool m_altAlone = false;
};

} // namespace vesk
