#pragma once

#include <QWidget>

namespace vesk {

class RichTextBox;

// The Attach Letter tab: the covering letter's address, subject line and body.
class AttachLetterPage : public QWidget
{
    Q_OBJECT

public:
    explicit AttachLetterPage(QWidget* parent = nullptr);

    RichTextBox* address() const { return m_address; }
    RichTextBox* Subject() const { return m_subject; }
    RichTextBox* LetterDesc() const { return m_letterDesc; }

    // What showing the tab does: the stored default into an empty letter body, the mode's
    // subject line into an empty subject.
    void fillDefaults(int policyCode);

private:
    RichTextBox* m_address;
    RichTextBox* m_subject;
    RichTextBox* m_letterDesc;
};

} // namespace vesk
