#pragma once

#include "registers/RegisterSelection.h"

namespace vesk {

class RegisterLayout;

// Prepares a register's layout for the selection (sections, heading, selection, its tables
// on the program's database), reads its records and shows it in the shared preview.
void printRegister(const RegisterSelection& selection, const QString& scopeLine);
// The same in a preview window of its own (ShowPrintPreview).
void printRegisterAlone(const RegisterSelection& selection, const QString& scopeLine);
// The layout the selection prints, prepared as printRegister prepares it, not shown.
RegisterLayout& prepareRegister(const RegisterSelection& selection, const QString& scopeLine);

} // namespace vesk
