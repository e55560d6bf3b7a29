#pragma once

#include <QString>
#include <QStringList>
#include <utility>

namespace vesk {

// Whose reports a register or letter lists: every insurer's, one insurer's, one office's.
enum class RegisterScope { All, Company, Branch };

// A section of a layout and whether a print hides it.
using SectionShown = std::pair<QString, bool>; // name, hidden

} // namespace vesk
