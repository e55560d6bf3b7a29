#pragma once

#include "registers/RegisterScope.h"

#include <QList>

namespace vesk {

// What the outstanding-bills letter selects and prints: the unpaid fee bills (no receipt, not
// paid where the report came from, a positive fee total) of every insurer, one insurer or one
// office; the opening and
// closing texts print only in the letter to an office.
class OutstandingSelection
{
public:
    OutstandingSelection(RegisterScope scope, qint32 companyCode, qint32 officeCode);

    RegisterScope scope() const { return m_scope; }
    qint32 companyCode() const { return m_companyCode; }
    qint32 officeCode() const { return m_officeCode; }
    QString formula() const;
    // Every section the scope decides, each set on every print.
    QList<SectionShown> sections() const;

private:
    RegisterScope m_scope;
    qint32 m_companyCode;
    qint32 m_officeCode;
};

} // namespace vesk
