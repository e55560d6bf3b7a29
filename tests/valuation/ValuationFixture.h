#pragma once

#include "TestProgramFolder.h"
#include "valuation/MachineLetterStore.h"
#include "valuation/MotorLetterStore.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vesk::test {

// A program folder with the firm's letterhead and the valuation groups, connected.
class ValuationFolder
{
public:
    ValuationFolder();

    // The group's GroupID.
    static int addGroup(const QString& name);
    static qint64 count(const QString& table);

private:
    TestProgramFolder m_folder;
};

// A machinery valuation letter of a works to an insurer's office, and ten machines for it,
// 18,55,500 in all.
MachineLetterStore::Letter machineLetter();
QList<MachineLetterStore::Line> tenMachines();

// A motor valuation letter of two groups and `moreRows` accessories more; its total as given.
// Its items stand in the group given where one is.
qint32 motorLetter(const QString& total, std::optional<QString> itemsGroup = std::nullopt, int moreRows = 0);
MotorLetterStore::Letter motorLetterHeader(const QString& total);

} // namespace vesk::test
