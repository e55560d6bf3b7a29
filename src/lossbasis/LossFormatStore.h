#pragma once

#include "lossbasis/LossLine.h"

#include <QString>
#include <vector>

namespace vesk {

// The loss-basis formats of the office (LossMaster) and their lines (LossAssessMaster).
namespace LossFormatStore {

struct Format
{
    int lossId = 0;
    QString name;      // LossDescrip
    QString totalHead; // the caption of the basis's total in the summary
    bool show = false; // printed by default
};

// A line of a format as the designer edits it.
struct FormatLine
{
    qint64 id = 0; // 0 while not stored
    QString srno;
    QString leftdesc;
    QString symbol;
    QString fieldnm;
    QString percentage;
};

std::vector<Format> formats(); // by LossId

// Every line of every format as a report's sheet starts: by LossId, then srno; no amounts.
std::vector<LossLine> sheetLines();

std::vector<FormatLine> lines(int lossId); // by srno

// The link names stored in any format, distinct and sorted; empty ones left out.
QStringList linkNames();

// The number a new format takes: one above the highest in use.
int nextFormatNumber();

// Stores the lines under the format's number and name in one transaction; the new ids reach
// the lines only when everything is stored. A line is a percentage line exactly when its
// percentage is above 0.
void saveLines(int lossId, const QString& name, std::vector<FormatLine>& lines);

// Stores the formats' names and total captions in one transaction, adding the new numbers.
void saveFormats(const std::vector<Format>& formats);

void deleteLine(qint64 id);

// Deletes a format that has no line; false (and nothing deleted) when it has one.
bool deleteFormat(int lossId);

} // namespace LossFormatStore
} // namespace vesk
