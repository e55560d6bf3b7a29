#pragma once

#include <QString>

namespace vesk {

class Recordset;

// Vehicle makes (Make) and their models (Model): the list queries and the writes of the
// make-and-model master. Every value is bound; each write is one transaction.
namespace MakeModelStore {

inline constexpr int MakeSize = 100;
inline constexpr int ModelSize = 150;
inline constexpr int NameBoxSize = 100; // both name boxes

// All makes by name, every column as stored (name, then key).
void openMakes(Recordset& rs);
// The models of one make by name, every column as stored (make, key, name).
void openModels(Recordset& rs, int makeno);
// The models of one make whose field (the search list's item: "Model", "Makeno" or
// "Modlno") contains the word, by key; with any other item all its models in stored order.
void openModelSearch(Recordset& rs, int makeno, const QString& searchField, const QString& word);

// Adds a make (key 0: the highest key plus one) or renames one; returns its key. A name
// that another make has is refused by the database (3022).
int saveMake(int makeno, const QString& name);
// Adds a model (key 0: the highest key over all models plus one) or rewrites one, under
// the make; returns its key.
int saveModel(int modlno, int makeno, const QString& name);

} // namespace MakeModelStore
} // namespace vesk
