#pragma once

class QLineEdit;
class QTextEdit;

namespace vesk {

// Where the caret and the selection of a box or a text editor stand, to be put back when
// the editor is open again (after a save ended it): the selection runs from anchor to
// position, the caret at position.
struct CaretPlace
{
    int anchor = 0;
    int position = 0;

    static CaretPlace of(const QLineEdit& box);
    static CaretPlace of(const QTextEdit& text);
    // Put back inside the text the editor holds now.
    void putBack(QLineEdit& box) const;
    void putBack(QTextEdit& text) const;
};

} // namespace vesk
