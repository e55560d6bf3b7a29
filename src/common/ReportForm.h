#pragma once

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"

namespace vesk {

// What the shell asks of a report window (and of the few office windows that answer the
// ribbon's Save and Print). A window that lacks a member answers 438, which the command
// dispatcher passes over silently.
class ReportForm
{
public:
    virtual ~ReportForm() = default;

    virtual void Save_data() { notSupported(); }
    virtual void Print_report() { notSupported(); }
    virtual void Export_data() { notSupported(); }
    // The report's Transactionno a claim-report window shows; 0 for other windows.
    virtual qint32 shownReport() const { return 0; }

protected:
    [[noreturn]] static void notSupported()
    {
        throw VeskError(ErrNo::MemberNotSupported, QStringLiteral("Object doesn't support this property or method"));
    }
};

} // namespace vesk
