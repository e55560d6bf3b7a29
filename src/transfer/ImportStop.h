#pragma once

#include <QString>

namespace vesk {

class VeskError;

// The one message of an import stopped by its disk: the disk holding the program folder is
// full (and how much more is needed, where known), or a folder or the database cannot be
// written, and what was left as it was.
namespace ImportStop {

enum class Stage {
    Opening,  // the working copy of the chosen file in Data
    Importing // the report's rows and pictures
};

// The message, empty when the error has another cause (it is shown as it is).
QString text(const VeskError& error, Stage stage);

} // namespace ImportStop

} // namespace vesk
