#pragma once

#include <QString>
#include <QStringList>

namespace vesk {

// The lines a new theft opinion's note starts with: two openings for the surveyor to finish,
// then the grounds of the opinion.
QStringList opinionNoteLines();

// The note as the opinion prints it: the two openings left out where they stand unfinished, as
// the note started; a note without them as stored (its rich text kept).
QString printedOpinionNote(const QString& rtfOrText);

} // namespace vesk
