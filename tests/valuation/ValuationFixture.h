#pragma once

#include "TestProgramFolder.h"
#include "valuation/MachineLetterStore.h"

#include <QString>
#include <QStringList>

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

} // namespace vesk::test
