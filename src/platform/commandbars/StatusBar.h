#pragma once

#include <QLabel>
#include <QList>
#include <QStatusBar>

namespace vesk {

// A pane of the status bar, addressed by its id: a text, or a widget of the window's own.
class StatusPane : public QWidget
{
    Q_OBJECT
public:
    StatusPane(int id, QWidget* parent = nullptr);

    int id() const { return m_id; }
    QString text() const { return m_label->text(); }
    void setText(const QString& text) { m_label->setText(text); }
    void setPaneVisible(bool visible) { setVisible(visible); m_shown = visible; }
    bool isPaneVisible() const { return m_shown; }
    void setPaneWidth(int width);
    // Puts a widget in place of the text; the pane keeps it.
    void setContent(QWidget* widget);
    QWidget* content() const { return m_content; }
    // The lock-key panes show their indicator in full strength when the key is on.
    void setIndicatorOn(bool on);

private:
    int m_id;
    QLabel* m_label;
    QWidget* m_content = nullptr;
    bool m_shown = true;
};

// The status bar of a window of command bars, with panes by id. Panes 59137, 59138 and 59139
// are the Caps Lock, Num Lock and Scroll Lock indicators.
class StatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    StatusPane* addPane(int id);
    StatusPane* findPane(int id) const;
    StatusPane* paneAt(int position) const;
    int paneCount() const { return int(m_panes.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<StatusPane*> m_panes;
    bool m_caps = false;
    bool m_num = false;
    bool m_scroll = false;
};

} // namespace vesk
