#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace vesk {

// The DefaultText row of one id, as the default-text window edits it: new while the id
// has no row (a save adds it), edit once it has one (a save updates it).
class DefaultTextStore
{
public:
    enum class Mode { New, Edit };

    // Opens the row of the id and answers its text (RTF, or empty when there is none).
    QString open(const QString& defaID);
    // Stores the text under the id.
    void store(const QString& defaID, const QString& rtf);
    Mode mode() const { return m_mode; }

private:
    Recordset m_rs;
    Mode m_mode = Mode::New;
};

} // namespace vesk
