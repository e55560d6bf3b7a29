#pragma once

#include "registers/RegisterScope.h"

#include <QDate>
#include <QList>

namespace vesk {

// The registers of survey reports over a range of report dates, both ends included: the
// bills issued (no receipt yet, nor paid where the copy came from), the bills received (a
// receipt), each for every insurer, one insurer or one office, and the register in the
// regulator's format, which takes the range alone.
class RegisterSelection
{
public:
    // IrdaRange: the IRDA register of the range print, under its own heading.
    enum class Register { BillIssued, BillReceived, Irda, IrdaRange };

    RegisterSelection(Register kind, RegisterScope scope, qint32 companyCode, qint32 officeCode, const QDate& from,
                      const QDate& to);

    // The layout that prints the register.
    QString layoutName() const;
    RegisterScope scope() const { return m_scope; }
    qint32 companyCode() const { return m_companyCode; }
    qint32 officeCode() const { return m_officeCode; }
    QString formula() const;
    QString heading() const;
    // The sections the scope decides, each set on every print (none for the IRDA register).
    QList<SectionShown> sections() const;

    // A date as the formulas write it, Date(2014,07,01), and as headings do, 01/07/2014.
    static QString formulaDate(const QDate& date);
    static QString headingDate(const QDate& date);

private:
    QString range() const;
    bool irda() const { return m_kind == Register::Irda || m_kind == Register::IrdaRange; }

    Register m_kind;
    RegisterScope m_scope;
    qint32 m_companyCode;
    qint32 m_officeCode;
    QDate m_from;
    QDate m_to;
};

} // namespace vesk
