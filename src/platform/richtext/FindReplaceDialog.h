#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vesk {

class RichTextBox;

// The modeless Find and Replace dialog on a rich-text box: it opens with the box's
// selected text in both fields, and each command works on the box while the user may go on
// editing it. Letter case never matters; "Match whole word only" is honoured.
class FindReplaceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FindReplaceDialog(QWidget* parent = nullptr);

    // Shows the dialog of the box's window on that box (one dialog per window).
    static FindReplaceDialog* open(RichTextBox* box);

    void setTarget(RichTextBox* box);
    RichTextBox* target() const { return m_target; }

    QLineEdit* findWhat() const { return m_find; }
    QLineEdit* replaceWith() const { return m_replace; }
    QCheckBox* wholeWord() const { return m_wholeWord; }
    QPushButton* findNextButton() const { return m_findNext; }
    QPushButton* replaceButton() const { return m_replaceOne; }
    QPushButton* replaceAllButton() const { return m_replaceAll; }

    void findNext();
    void replace();
    void replaceAll();

private:
    void updateButtons();

    QPointer<RichTextBox> m_target;
    QLineEdit* m_find;
    QLineEdit* m_replace;
    QCheckBox* m_wholeWord;
    QPushButton* m_findNext;
    QPushButton* m_replaceOne;
    QPushButton* m_replaceAll;
};

} // namespace vesk
