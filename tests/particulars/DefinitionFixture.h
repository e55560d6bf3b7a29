#pragma once

#include "TestProgramFolder.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;

namespace vesk {
class ParticularsGrid;
}

namespace vesk::test {

// One definition row of a particulars grid, as a test inserts it.
struct Definition
{
    int id = 0;
    QString page = QStringLiteral("SF1");
    int catId = 1;
    int srno = 1;
    QVariant category = QStringLiteral("Policy Particulars"); // a Null QVariant for none
    QString label{};
    QString field{};
    QString type = QStringLiteral("Texts");
    QString sql{};
    QString listField{};
    QString keyField{};
    QString tag{}; // none: no target table, so no field size
    int maxlen = 0;
    bool cancelEdit = false;
    bool hide = false;
    bool bold = false;
    QString initial{};
};

// Empties SpotFinalMaster (its shipped rows stay out of the tests).
void clearMotorDefinitions();
// Makes a definition table of the re-inspection design (SeQuance, no Iscanceledit or Ishide);
// one the schema holds already is emptied instead.
void createDefinitionTable(const QString& table);
// Inserts the row into the table; SpotFinalMaster gets Srno, Iscanceledit and Ishide, the
// other tables SeQuance.
void addDefinition(const QString& table, const Definition& row);
inline void addMotorDefinition(const Definition& row) { addDefinition(QStringLiteral("SpotFinalMaster"), row); }

// A program folder with a fresh database, connected, whose SpotFinalMaster holds no rows.
class DefinitionDatabase
{
public:
    DefinitionDatabase();

private:
    TestProgramFolder m_folder;
};

// The grid's rows from the top: data rows by field name, heading rows as "[caption]".
QStringList shownRows(const ParticularsGrid& grid);
// The field names of the data rows; the captions of the heading rows.
QStringList shownFields(const ParticularsGrid& grid);
QStringList shownHeadings(const ParticularsGrid& grid);

// Shows the window as the active one, so that focus and key events reach its editors.
bool showActive(QWidget& window);

} // namespace vesk::test
