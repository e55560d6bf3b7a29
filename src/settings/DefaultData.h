#pragma once

#include "settings/DefaultTextStore.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace vesk {

class RichTextBox;

// "Default library": edits the default text of the id in CurDefaID. Save stores it and
// closes; Close leaves it as it was.
class DefaultData : public QDialog
{
    Q_OBJECT

public:
    explicit DefaultData(QWidget* parent = nullptr);

    // Stores the box's text under CurDefaID.
    void SNDefault();

    QLabel* title() const { return m_title; }
    QLabel* label1() const { return m_label1; }
    RichTextBox* defaultText() const { return m_text; }
    QPushButton* cmdSave() const { return m_save; }
    QPushButton* cmdclos() const { return m_close; }
    DefaultTextStore& store() { return m_store; }

private:
    DefaultTextStore m_store;
    QLabel* m_title;
    QLabel* m_label1;
    RichTextBox* m_text;
    QPushButton* m_save;
    QPushButton* m_close;
};

// Opens the default-text window for CurDefaID with its title, modally over the window that
// has the focus.
void showDefaultTextWindow();

// Makes F5 in the fields that keep a default text open this window.
void registerDefaultTextWindow();

} // namespace vesk
