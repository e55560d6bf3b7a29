/*
 * Records a document and its subreports on construction and writes the state back in the
 * destructor, so the object's lifetime brackets the pass. The entries point at the live sections
 * and objects, which must not be removed in between.
 */
#include "platform/reportengine/ReportRunState.h"

#include "platform/reportengine/ReportDocument.h"

namespace vesk::report {

ReportRunState::ReportRunState(ReportDocument& document)
{
    capture(document);
}

void ReportRunState::capture(ReportDocument& document)
{
    m_documents.push_back({&document, document.recordSelectionFormula()});
    for (const auto& section : document.sections()) {
        m_sections.push_back({section.get(), section->height(), section->suppress(), section->newPageAfter(),
                              section->keepTogether(), section->keepWithNext()});
        // The object is copied whole, so a field added to ReportObject is restored without a
        // change here.
        for (const auto& object : section->objects())
            m_objects.push_back({object.get(), *object});
    }
    // Subreports at any depth add to the same three lists.
    for (const auto& sub : document.subreports())
        capture(*sub);
}

ReportRunState::~ReportRunState()
{
    for (const DocumentState& d : m_documents)
        d.document->setRecordSelectionFormula(d.selection);
    for (const SectionState& s : m_sections) {
        s.section->setHeight(s.height);
        s.section->setSuppress(s.suppress);
        s.section->setNewPageAfter(s.newPageAfter);
        s.section->setKeepTogether(s.keepTogether);
        s.section->setKeepWithNext(s.keepWithNext);
    }
    for (ObjectState& o : m_objects)
        *o.object = o.saved;
}

} // namespace vesk::report
