#pragma once

#include <QObject>

class QDialog;

namespace vesk {

// Esc that nothing inside a dialog took (no list, editor or menu was open) cancels the dialog
// only while it holds nothing the user typed: a box with typed text keeps the window open, so
// that what was typed is not lost without a question. An inline completion still shown in the
// box is taken back, as a list closed. One for the program.
class DialogEscape : public QObject
{
    Q_OBJECT

public:
    explicit DialogEscape(QObject* parent = nullptr);

    // Whether a box of the dialog holds text the user typed.
    static bool holdsTyped(const QDialog& dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vesk
