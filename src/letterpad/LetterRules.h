#pragma once

#include <QString>

// What the letter pad checks and trims, on plain values.
namespace vesk::LetterRules {

// A combo box's text as its leaving keeps it: its first characters, trimmed at both ends.
QString leftBox(const QString& text, int limit);

enum class Refusal { None, NoToLine, NoName };
// Why a letter may not be saved: the to-line is tested first, then the name; both are
// tested for an empty text, so a blank passes.
Refusal saveRefusal(const QString& toLine, const QString& name);
QString refusalMessage(Refusal refusal);

// The body a stock letter starts: its opening text, a blank line, its closing text.
QString stockBody(const QString& opening, const QString& closing);

} // namespace vesk::LetterRules
