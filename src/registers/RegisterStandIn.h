#pragma once

#include "registers/RegisterScope.h"

#include <QHash>
#include <QString>
#include <QVariant>

namespace vesk {

class Connection;

namespace report {
class ReportSection;
}

// What a register or statement prints when nothing falls within its choice, in place of the
// values its records would give: the firm's letterhead, and the insurer and office chosen.
class RegisterStandIn
{
public:
    void choose(RegisterScope scope, qint32 companyCode, qint32 officeCode);

    // Every object of the section the pass left empty, whose value comes from the firm, the
    // insurer or the office, takes it from their rows.
    void fill(report::ReportSection& section, Connection& connection);

private:
    void read(Connection& connection);

    RegisterScope m_scope = RegisterScope::All;
    qint32 m_companyCode = 0;
    qint32 m_officeCode = 0;
    bool m_read = false;
    QHash<QString, QVariant> m_values; // by source, lower case: "titelmaster.companyname", "@insurertitle"
};

} // namespace vesk
