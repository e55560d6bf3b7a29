#pragma once

#include <QString>

class QLineEdit;

namespace vesk {

// The declared size of a text field in the schema of the shared connection, in
// characters; 0 for a field without a size (memo). An unknown table is 3078, an unknown
// field 3265.
int fieldSize(const QString& table, const QString& field);

// Limits the box to the field's size, and a key the full box refuses says so (a field without
// a size leaves the box as it is).
void limitToField(QLineEdit& box, const QString& table, const QString& field);

} // namespace vesk
