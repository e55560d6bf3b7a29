#pragma once

#include "TestProgramFolder.h"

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

} // namespace vesk::test
