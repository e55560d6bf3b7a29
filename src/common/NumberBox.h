#pragma once

#include "common/NumberCells.h"

#include <QObject>

class QLineEdit;
class QWidget;

namespace vesk {

// The typed-number check of a line edit, as checkNumberCells is a grid's: when an edit of
// the box ends (Enter, or the focus leaving it), before any handler of the box sees its
// text, the text is checked against the field's column (typedNumberFor). Accepted, the box
// shows the text of the value it will store; refused, it shows again the text it held
// before the edit, and the refusal is said once the key or the focus change is done. Texts
// the code puts into the box are taken as they are.
class NumberBox : public QObject
{
    Q_OBJECT

public:
    // Checks the box from now on; its current text counts as accepted.
    static void attach(QLineEdit& box, const NumberCell& field);
    // Ends an edit still open in a checked box under root (the one with the focus, when the
    // user saves without leaving it). False when the box refused its text: the refusal is
    // said and the box is back at its old text.
    static bool commitAll(QWidget& root);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NumberBox(QLineEdit& box, const NumberCell& field);
    // Checks an edited text; throws the refusal, the box back at its old text.
    void commit();

    QLineEdit& m_box;
    NumberCell m_field;
    QString m_accepted;
};

} // namespace vesk
