/*
 * Prepares the database that the valuation tests run against and builds the sample letters they
 * store. A ValuationFolder connects a program folder and fills in the firm's heading; its static
 * helpers, and motorLetter(), work through DbCon() instead of the object, so one has to be
 * constructed before they are called. machineLetter(), tenMachines() and motorLetterHeader() only
 * fill values in memory and need no database.
 */
#include "ValuationFixture.h"

#include "platform/db/Connection.h"

namespace vesk::test {

ValuationFolder::ValuationFolder()
{
    // The connection has to come first, as DbCon() is used right after it. The statement is an
    // UPDATE without a WHERE: it changes the rows TitelMaster already has and would leave an empty
    // table empty.
    m_folder.connect();
    DbCon().execute(QStringLiteral("UPDATE TitelMaster SET Companyname = ?, HeaderLeft = ?, Licence = ?"),
                    {QStringLiteral("SAMPLE SURVEYORS & VALUERS"), QStringLiteral("12, Station Road, Pune 411001"),
                     QStringLiteral("SLA-4521")});
}

int ValuationFolder::addGroup(const QString& name)
{
    // IFNULL covers the empty table, where MAX gives NULL: the first group becomes 0 + 1 = 1, the
    // next 2. The motor window's tests count on these numbers.
    const int id = DbCon().scalar(QStringLiteral("SELECT IFNULL(MAX(GroupID), 0) + 1 FROM GroupMaster")).toInt();
    DbCon().execute(QStringLiteral("INSERT INTO GroupMaster (GroupID, Groupnm) VALUES (?, ?)"), {id, name});
    return id;
}

qint64 ValuationFolder::count(const QString& table)
{
    // A table name cannot be bound as a parameter, so it is joined into the statement; pass the
    // plain name of an existing table.
    return DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong();
}

MachineLetterStore::Letter machineLetter()
{
    MachineLetterStore::Letter l;
    // The number stands in reportLeft and in reportNo, the year in reportLeft and in reportDate.
    // Nothing here derives one from the other, so change them together.
    l.reportLeft = QStringLiteral("VAL/M/12/2026");
    l.reportNo = QStringLiteral("12");
    l.fors = QStringLiteral("The Divisional Manager");
    l.reportDate = QDate(2026, 12, 17);
    l.valutaerName = QStringLiteral("New India Assurance Co. Ltd., Divisional Office 3");
    l.valutaerAdd1 = QStringLiteral("Ashram Road, Ahmedabad 380009");
    l.instruction = QStringLiteral("As instructed by you, we inspected the machinery of the party named above at its "
                                   "works and valued it as under, on the basis of its present condition and market rates.");
    l.remark = QStringLiteral("The values are the present market values of the machines in their condition as seen "
                              "on the date of inspection.");
    l.froms = QStringLiteral("Patel Engineering Works");
    l.fromsAddress = QStringLiteral("Plot 42, GIDC Vatva, Ahmedabad 382445");
    return l;
}

QList<MachineLetterStore::Line> tenMachines()
{
    const QList<std::tuple<const char*, const char*, int>> machines{
        {"CNC lathe LT-20, 2019, with tooling", "1 No.", 650000},
        {"Radial drill RD-40", "1 No.", 180000},
        {"Surface grinder SG-6", "1 No.", 240000},
        {"Air compressor 10 HP", "1 No.", 95000},
        {"Diesel generator 62.5 kVA", "1 No.", 410000},
        {"Overhead crane 5 t", "1 No.", 120000},
        {"Welding set 400 A", "2 Nos.", 38000},
        {"Hydraulic pallet truck", "1 No.", 22500},
        {"Computer with printer", "2 Sets", 65000},
        {"Office furniture", "Lot", 35000}};
    QList<MachineLetterStore::Line> lines;
    int serial = 0;
    for (const auto& [name, qty, amount] : machines)
        lines.append({0, QString::number(++serial), QString::fromLatin1(name), QString::fromLatin1(name),
                      QString::fromLatin1(qty), QString::number(amount)});
    return lines;
}

qint32 motorLetter(const QString& total, std::optional<QString> itemsGroup, int moreRows)
{
    // Each call adds two new groups, even when itemsGroup then overrides them, so a second call in
    // the same database gets two more with higher ids.
    const int vehicle = ValuationFolder::addGroup(QStringLiteral("Particulars of the vehicle"));
    const int condition = ValuationFolder::addGroup(QStringLiteral("Condition of the vehicle"));
    const QList<std::tuple<int, const char*, const char*, const char*>> rows{
        {vehicle, "Registration No.", "GJ-01-AB-1234", ""},
        {vehicle, "Make and model", "Maruti Suzuki Swift VXi", ""},
        {vehicle, "Year of manufacture", "2019", ""},
        {vehicle, "Engine No. / Chassis No.", "K12MN4521877", "MA3FJEB1S00452188"},
        {condition, "Body", "Good", "Paint faded on the roof"},
        {condition, "Tyres", "Average, about 40 % life left", ""},
        {condition, "Odometer", "48,215 km", ""}};
    QList<MotorLetterStore::Row> items;
    int srno = 0;
    int lastGroup = 0;
    for (const auto& [group, heading, value1, value2] : rows) {
        // The serial restarts at 1 where the group changes: 1 to 4 for the vehicle, 1 to 3 for its
        // condition. It follows the row's own group, so with itemsGroup given both runs land in
        // that one group. lastGroup starts at 0, below the ids addGroup() gives out, so the first
        // row starts a run.
        srno = group == lastGroup ? srno + 1 : 1;
        lastGroup = group;
        MotorLetterStore::Row r;
        r.srno = QString::number(srno);
        r.leftHeading = QString::fromLatin1(heading);
        r.value1 = QString::fromLatin1(value1);
        r.value2 = QString::fromLatin1(value2);
        r.groupId = itemsGroup.value_or(QString::number(group));
        items << r;
    }
    for (int i = 1; i <= moreRows; ++i) {
        MotorLetterStore::Row r;
        // Goes on from the last serial, 3, so the first accessory is 4 in the condition group;
        // with moreRows 0 none is added.
        r.srno = QString::number(++srno);
        r.leftHeading = QStringLiteral("Accessory %1").arg(i);
        r.value1 = QStringLiteral("Fitted, working");
        r.groupId = itemsGroup.value_or(QString::number(condition));
        items << r;
    }
    return MotorLetterStore::save(motorLetterHeader(total), items).id;
}

MotorLetterStore::Letter motorLetterHeader(const QString& total)
{
    MotorLetterStore::Letter l;
    l.reportLeft = QStringLiteral("VAL/MOT/7/2026");
    l.reportNo = QStringLiteral("7");
    l.reportDate = QDate(2026, 12, 17);
    l.toName = QStringLiteral("The Branch Manager, Oriental Insurance Co. Ltd.");
    l.toAddress = QStringLiteral("Branch Office 2, FC Road, Pune 411004");
    l.forName = QStringLiteral("Shri R. K. Patel");
    l.forAddress = QStringLiteral("Flat 12, Shanti Apartments, Kothrud, Pune");
    l.subject = QStringLiteral("Valuation of vehicle GJ-01-AB-1234");
    l.description = QStringLiteral("As instructed by you, we inspected the vehicle named below and report on its "
                                   "condition and present market value as under.");
    l.remark = QStringLiteral("The value is the fair market value of the vehicle in its present condition.");
    l.netAmount = total;
    return l;
}

} // namespace vesk::test
