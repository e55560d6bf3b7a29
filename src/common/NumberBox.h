#pragma once

#include "common/NumberCells.h"

#include <QObject>

#include <optional>

class QLineEdit;
class QWidget;

namespace vesk {

// The typed-number check of a line edit, as checkNumberCells is a grid's: when an edit of
// the box ends (Enter, or the focus leaving it), before any handler of the box sees its
// text, the text is checked against the field's column (typedNumberFor). Accepted, the box
// shows the text of the value it will store; refused, it shows again the text it held
// before the edit, and the refusal is said once the key or the focus change is done, the
// typed text then back in the box, selected. Texts the code puts into the box are taken as
// they are. A save ends the box's edit first (OpenEdit); a refusal then, or one still
// unsaid from the click that saves, stops the save and gives the box its typed text again.
class NumberBox : public QObject
{
    Q_OBJECT

public:
    // Checks the box from now on; its current text counts as accepted.
    static void attach(QLineEdit& box, const NumberCell& field);
    // A figure the code puts into the box, shown as its field stores it: in a field of whole
    // numbers rounded to the whole number (halves to the even one), as the save and the fee
    // scale read it; any other text as it is.
    static void put(QLineEdit& box, const QString& figure);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NumberBox(QLineEdit& box, const NumberCell& field);
    // Checks an edited text: the refusal's words when it is refused, the box then back at its
    // old text; nothing when it is taken.
    std::optional<QString> commit();
    bool holdsWholeNumbers() const;
    // The typed text back in the box, selected, with the focus; the accepted text kept.
    void giveBack(const QString& typed);

    QLineEdit& m_box;
    NumberCell m_field;
    QString m_accepted;
};

} // namespace vesk
