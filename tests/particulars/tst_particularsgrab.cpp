/*
 * Seeds a definition table with one fixed set of rows, builds a particulars grid on it and takes
 * pictures of the grid in several states. Qt Test runs init before each test slot and cleanup
 * after it, so both slots start on a new definition database. Within a slot the order is rows
 * first, then build, then size and current cell, then the grab. The slots compare nothing
 * themselves; their result is the pictures, told apart by the name given to each grab.
 */
#include "DefinitionFixture.h"
#include "WindowGrab.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"

#include <QTest>

using namespace vesk;
using test::Definition;

// The particulars grids filled with a report's rows, as pictures at 1366 x 768: shown and
// grabbed, and written as PNG into the folder VESK_GRAB_DIR names (when it is set).
class TestParticularsGrab : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::DefinitionDatabase> m_database;

    // Static, so it has no access to m_database: the rows reach the table through
    // test::addDefinition by table name alone, and init must have run first.
    static void addRows(const QString& table)
    {
        struct Line
        {
            int cat;
            const char* category;
            const char* label;
            const char* field;
            const char* type;
            const char* value;
        };
        // The field names double as lookup keys: motorGrid finds rows by "dateofregistration",
        // "PeriodFromdate" and "Causeandnarure", so a spelling changed here must change there too.
        const Line lines[] = {
            {1, "Policy Particulars", "Name of Insurer", "Companycode", "Combo", "The New India Assurance Co. Ltd."},
            {1, "Policy Particulars", "Issuing Office", "Branchautocode", "Combo", "151400  DO III  Shivaji Nagar Pune"},
            {1, "Policy Particulars", "Policy No.", "PolicyNo", "Texts", "151400/31/2026/4521"},
            {1, "Policy Particulars", "Period of Insurance From", "PeriodFromdate", "Dtp", "01/03/2026"},
            {1, "Policy Particulars", "Period of Insurance To", "Periodtodate", "Dtp", "28/02/2027"},
            {1, "Policy Particulars", "Sum Insured (IDV)", "Suminsured", "Int", "485000"},
            {2, "Insured", "Name of Insured", "Insuredname", "Texts", "Shri Ramesh Vasant Kulkarni"},
            {2, "Insured", "Address of Insured", "InsuredAdd", "Texts", "Flat 12, Sai Krupa Apartments, Karve Road, Kothrud, Pune 411038"},
            {3, "Vehicle Particulars", "Registration No.", "RegnNo", "Texts", "MH-12-KT-4521"},
            {3, "Vehicle Particulars", "Date of Registration", "dateofregistration", "Dtp", "14/07/2021"},
            {3, "Vehicle Particulars", "Make", "Makeno", "Combo", "Maruti Suzuki"},
            {3, "Vehicle Particulars", "Model", "Modlno", "Combo", "Swift VXI"},
            {4, "Driver", "Name of Driver", "Drivername", "Texts", "Shri Ramesh Vasant Kulkarni"},
            {4, "Driver", "Driving Licence No.", "LicenceNo", "Texts", "MH12 20110045213"},
            {5, "Accident", "Date and Time of Accident", "Accidentdate", "Dtp", "02/12/2026"},
            {5, "Accident", "Place of Accident", "Accidentplace", "Texts", "Near Chandni Chowk, Mumbai - Bangalore Highway"},
            {5, "Accident", "Cause and Nature of Accident", "Causeandnarure", "Memo",
             "While the vehicle was proceeding towards Satara, a truck coming from the opposite direction hit the "
             "vehicle on its right side. The right front door, fender and head lamp were damaged."},
        };
        // Incremented before use and not restarted per category, so ids run from 1 to 17: the
        // first vehicle row, Registration No., gets id and srno 9.
        int id = 0;
        for (const Line& line : lines) {
            ++id;
            // Bold comes out true for the first row alone, as only that row has id 1.
            test::addDefinition(table, {.id = id, .catId = line.cat, .srno = id, .category = line.category,
                                        .label = line.label, .field = line.field, .type = line.type,
                                        .bold = line.cat == 1 && id == 1, .initial = line.value});
        }
    }

private Q_SLOTS:
    void init()
    {
        m_database = std::make_unique<test::DefinitionDatabase>();
    }
    // Each grid is a local of its test slot, so it is already destroyed when the database goes.
    void cleanup() { m_database.reset(); }

    void motorGrid()
    {
        addRows(QStringLiteral("SpotFinalMaster"));
        ParticularsGrid grid(ParticularsPolicy::motor());
        grid.build({"SF1"});
        // The memo's seeded text is read back from the grid and handed in again through setRtf,
        // which is why this follows build.
        grid.setRtf("Causeandnarure", grid.valueOf("Causeandnarure"));
        grid.resize(1366, 768);
        grid.grid()->setCurrentCell(grid.rowOf("dateofregistration"), ParticularsCol::Value);
        test::grabWindow(grid, QStringLiteral("ParticularsMotor"));
        // editCell takes no cell, so the current cell has to be set before it. The same grid
        // serves all three pictures, and its state carries over from one to the next.
        grid.grid()->setCurrentCell(grid.rowOf("PeriodFromdate"), ParticularsCol::Value);
        grid.grid()->editCell();
        test::grabWindow(grid, QStringLiteral("ParticularsMotorDate"));
        grid.grid()->setCurrentCell(grid.rowOf("Causeandnarure"), ParticularsCol::Value);
        grid.grid()->editCell();
        test::grabWindow(grid, QStringLiteral("ParticularsMotorMemo"));
    }

    void reinspectionGrid()
    {
        // Needed before addRows here, whereas motorGrid adds to its table without creating it.
        test::createDefinitionTable(QStringLiteral("ReinspectionMaster"));
        addRows(QStringLiteral("ReinspectionMaster"));
        ParticularsGrid grid(ParticularsPolicy::reinspection());
        grid.build({});
        grid.resize(1366, 768);
        test::grabWindow(grid, QStringLiteral("ParticularsReinspection"));
    }
};

// Supplies main with the application object that widgets need before they are constructed. The moc
// include after it is there because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestParticularsGrab)
#include "tst_particularsgrab.moc"
