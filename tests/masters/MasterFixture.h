#pragma once

#include "TestProgramFolder.h"

#include <QString>
#include <QStringList>

// Rows of the master tables for the master windows' tests.
class QWidget;

namespace vesk {
class VeskGrid;
}

namespace vesk::test {

void addCompany(int code, const QString& name);
void addOffice(int key, int company, const QString& code, const QString& brdiv, const QString& address1,
               const QString& city, const QString& state = {});
void addReportOnOffice(int transactionno, int office);
void addMake(int makeno, const QString& name);
void addModel(int modlno, int makeno, const QString& name);
void addPlace(const QString& name, const QString& shiftto);
void addListEntry(const QString& fieldName, const QString& value);

void addPartLabour(const QString& name, const QString& type, const QString& description = {});
void addRate(int partLabourId, int modlno, double estimate, double assessed);
void addSubGroup(const QString& name, int groupcode, const QString& sparlab, const QString& kind);
void addAssessmentRemark(const QString& text, bool delitm);
void addStockRemark(const QString& text);
void addSpotHeading(const QString& heading);
void addSpotSentence(int headingNumber, const QString& text);
void addKindHeading(const QString& kind, int defaSrno, const QString& heading);
void addSurveyor(const QString& name, const QString& city, const QString& mobile);
void addValuationGroup(int groupId, const QString& name);
// The valuation template and letter tables, as far as the group master reads them.
void addValuationTables();
void addValuationUse(const QString& table, int groupId);
// The rows of the part-labour, remark, heading, surveyor and valuation-group masters.
void addMoreMasterRows();

// Insurers with offices, makes with models, places and a list, as the pictures show them.
void addMasterRows();

// One column of a table, in key order.
QStringList columnValues(const QString& table, const QString& column, const QString& orderBy);
// The first value of a query, as a number.
int countOf(const QString& sql);
// The texts of a grid's column below its heading row.
QStringList gridColumn(const VeskGrid& grid, int col);
// A mouse click on a cell of the grid, scrolled into view first.
void clickCell(VeskGrid& grid, int row, int col);
// Shows a window as the active one, so that the focus it sets can be read back.
void showActive(QWidget& window);
// The object name of the widget that has the focus; empty for none.
QString focusName();

// A program folder with a fresh database holding the master rows, connected.
class MasterFolder
{
public:
    MasterFolder();

private:
    TestProgramFolder m_folder;
};

} // namespace vesk::test
