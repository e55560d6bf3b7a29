#pragma once

#include <QString>

// How lookups, duplicate checks and searches compare texts: letter case ignored in every
// script, through the connection's VESK_NOCASE collation and vesk_fold function.
namespace vesk::TextMatch {

// "column = ?" with letter case ignored, for lookups and duplicate checks.
QString equalsClause(const QString& column);

// The bound LIKE pattern of a "contains" search: the word's own %, _ and \ are plain
// characters.
QString containsPattern(const QString& word);
// "expression contains ?" with letter case ignored; the bound value is containsPattern's.
QString containsClause(const QString& expression);

// The same search outside SQL: a text holds a word when the text's matchForm contains the
// word's matchForm (letter case ignored as containsClause ignores it).
QString matchForm(const QString& text);
bool holds(QStringView textForm, QStringView wordForm);

} // namespace vesk::TextMatch
