#pragma once

#include <QString>
#include <QStringList>

// Rows of the master tables for the master windows' tests.
namespace vesk::test {

void addCompany(int code, const QString& name);
void addOffice(int key, int company, const QString& code, const QString& brdiv, const QString& address1,
               const QString& city, const QString& state = {});
void addReportOnOffice(int transactionno, int office);
void addMake(int makeno, const QString& name);
void addModel(int modlno, int makeno, const QString& name);
void addPlace(const QString& name, const QString& shiftto);
void addListEntry(const QString& fieldName, const QString& value);

// Insurers with offices, makes with models, places and a list, as the pictures show them.
void addMasterRows();

// One column of a table, in key order.
QStringList columnValues(const QString& table, const QString& column, const QString& orderBy);

} // namespace vesk::test
