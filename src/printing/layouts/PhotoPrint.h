#pragma once

#include "platform/reportengine/Report.h"

namespace vesk::report {
class ReportObject;
}

namespace vesk {

// The photo sheet: one row of the buffer photoreport per printed row, its two photographs
// side by side; a lone photograph stands in the middle of its row. Its photographs print
// whatever the preview's "Photo Attach" box says.
class PhotoPrint : public report::Report
{
public:
    PhotoPrint();

private:
    void Section10_Format();

    report::ReportObject& m_picture1;
    report::ReportObject& m_picture2;
    report::ReportObject& m_pathname;
    report::ReportObject& m_filename1;
    report::ReportObject& m_filename2;
    int m_pairLeft;  // the span the two photographs share
    int m_pairRight;
};

} // namespace vesk
