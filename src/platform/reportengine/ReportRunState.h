#pragma once

#include "platform/reportengine/ReportObject.h"

#include <vector>

namespace vesk::report {

class ReportDocument;
class ReportSection;

// What a layout document looked like when a formatting pass began: every object whole
// (values, texts, suppression, geometry, fonts, pictures), each section's height,
// suppression, page break and keeping, and the record selection, of the document and its
// subreports. It is put back when the pass ends, also when the pass fails, so that what
// the handlers did in one pass never reaches the next while what a caller set before
// still holds.
class ReportRunState
{
public:
    explicit ReportRunState(ReportDocument& document);
    ~ReportRunState();
    ReportRunState(const ReportRunState&) = delete;
    ReportRunState& operator=(const ReportRunState&) = delete;

private:
    struct SectionState
    {
        ReportSection* section;
        int height;
        bool suppress;
        bool newPageAfter;
        bool keepTogether;
        bool keepWithNext;
    };
    struct ObjectState
    {
        ReportObject* object;
        ReportObject saved;
    };
    struct DocumentState
    {
        ReportDocument* document;
        QString selection;
    };

    void capture(ReportDocument& document);

    std::vector<DocumentState> m_documents;
    std::vector<SectionState> m_sections;
    std::vector<ObjectState> m_objects;
};

} // namespace vesk::report
