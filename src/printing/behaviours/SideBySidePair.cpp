/*
 * Reads the flag field as a yes/no and passes the pair to SplitFieldWidth; the flag is converted
 * before that call starts.
 */
#include "printing/behaviours/SideBySidePair.h"

#include "platform/reportengine/ReportObject.h"
#include "printing/SplitFieldWidth.h"
#include "printing/behaviours/FieldValues.h"

namespace vesk {

void formatSideBySide(report::ReportObject& first, report::ReportObject& second, const report::ReportObject& flagField)
{
    SplitFieldWidth(first, second, yesNoValue(flagField.value()));
}

} // namespace vesk
