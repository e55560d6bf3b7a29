#include "ValuationFixture.h"

#include "platform/db/Connection.h"

namespace vesk::test {

ValuationFolder::ValuationFolder()
{
    m_folder.connect();
    DbCon().execute(QStringLiteral("UPDATE TitelMaster SET Companyname = ?, HeaderLeft = ?, Licence = ?"),
                    {QStringLiteral("SAMPLE SURVEYORS & VALUERS"), QStringLiteral("12, Station Road, Pune 411001"),
                     QStringLiteral("SLA-4521")});
}

int ValuationFolder::addGroup(const QString& name)
{
    const int id = DbCon().scalar(QStringLiteral("SELECT IFNULL(MAX(GroupID), 0) + 1 FROM GroupMaster")).toInt();
    DbCon().execute(QStringLiteral("INSERT INTO GroupMaster (GroupID, Groupnm) VALUES (?, ?)"), {id, name});
    return id;
}

qint64 ValuationFolder::count(const QString& table)
{
    return DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong();
}

MachineLetterStore::Letter machineLetter()
{
    MachineLetterStore::Letter l;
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

} // namespace vesk::test
