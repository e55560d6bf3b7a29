#pragma once

#include "lossbasis/LossLine.h"

#include <vector>

// The computation of a loss-basis sheet and the values handed into its lines by link name.
namespace vesk::LossCalc {

// Walks the lines in order: "+" adds, "-" subtracts, "T" shows the running net and carries
// it on, "GT" shows it as its basis's grand total and starts again from 0. A percentage line
// first takes p / (p + 100) of the running net (the share that an amount including p per
// cent already holds), then counts by its own symbol.
void compute(std::vector<LossLine>& lines);

// Writes the text into the amount of every line of the link name; an empty name links nothing.
void setValue(std::vector<LossLine>& lines, const QString& name, const QString& text);

// As setValue, with the text's leading number as plain decimal text.
void setNumber(std::vector<LossLine>& lines, const QString& name, const QString& text);

// The plain decimal text of a computed amount ("43500", "34864.41").
QString plainText(double value);

} // namespace vesk::LossCalc
