#pragma once

#include <QString>

namespace vesk {

class Recordset;

// Vehicle makes (Make) and their models (Model): the list queries and the writes of the
// make-and-model master. Every value is bound; each write is one transaction.
namespace MakeModelStore {

// What a refused save says; the window shows the same words.
inline const QString NoMakeName = QStringLiteral("Please Enter Make Name  Then Click Save ");
inline const QString NoModelName = QStringLiteral("Please Enter model name ");
inline const QString NoMake = QStringLiteral("Please Select Make Name ....");

// All makes by name, every column as stored (name, then key).
void openMakes(Recordset& rs);
// The models of one make by name, every column as stored (make, key, name).
void openModels(Recordset& rs, qint64 makeno);
// The models of one make whose field (the search list's item: "Model", "Makeno" or
// "Modlno") contains the word, letter case ignored, by key; with any other item all its
// models in stored order.
void openModelSearch(Recordset& rs, qint64 makeno, const QString& searchField, const QString& word);

// Adds a make (key 0: the highest key plus one) or renames one; returns its key. A name
// of blanks only is refused (3314), and so is a name that another make has, letter case
// ignored in every script (3022).
qint64 saveMake(qint64 makeno, const QString& name);
// Adds a model (key 0: the highest key over all models plus one) or rewrites one, under
// the make; returns its key. A name of blanks only (3314) and a make that does not exist
// (3201) are refused.
qint64 saveModel(qint64 modlno, qint64 makeno, const QString& name);

} // namespace MakeModelStore
} // namespace vesk
