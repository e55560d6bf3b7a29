#pragma once

#include <QLineEdit>

namespace vesk {

// A box holding a text the program proposed (a report number): reached by Tab or given the
// focus it is entered with the caret at the end of its text (a click puts the caret where it
// lands), never with the text selected, so that a key meant for another box adds to the
// number instead of replacing it.
class ProposedTextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit ProposedTextBox(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace vesk
