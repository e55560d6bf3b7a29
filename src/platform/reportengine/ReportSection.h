#pragma once

#include "platform/reportengine/ReportObject.h"

#include <QString>
#include <memory>
#include <vector>

namespace vesk::report {

enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Details, GroupFooter, PageFooter, ReportFooter };

// A band of the layout with its objects. Suppress is kept on the section: a caller or a
// format handler sets it, and it holds until it is set again, or until the pass in which
// a handler set it ends (see Report).
class ReportSection
{
public:
    ReportSection(SectionKind kind, QString name, int height);

    SectionKind kind() const { return m_kind; }
    const QString& name() const { return m_name; }
    int height() const { return m_height; }
    void setHeight(int twips) { m_height = twips; }
    bool suppress() const { return m_suppress; }
    void setSuppress(bool suppress) { m_suppress = suppress; }
    bool newPageAfter() const { return m_newPageAfter; }
    void setNewPageAfter(bool on) { m_newPageAfter = on; }
    // Keep together: the section starts a new page rather than break across one, when it
    // fits on a page. Keep with next: it is also kept on the page of what follows it.
    bool keepTogether() const { return m_keepTogether; }
    void setKeepTogether(bool on) { m_keepTogether = on; }
    bool keepWithNext() const { return m_keepWithNext; }
    void setKeepWithNext(bool on) { m_keepWithNext = on; }
    // Keep with previous: what prints before it goes on to its page with it (a signature).
    bool keepWithPrevious() const { return m_keepWithPrevious; }
    void setKeepWithPrevious(bool on) { m_keepWithPrevious = on; }
    // Report or group header: repeated at the top of every page its records go on to, under
    // the repeated headers around it.
    bool repeatsOnNewPage() const { return m_repeat; }
    void setRepeatsOnNewPage(bool on) { m_repeat = on; }
    // Group header and footer: the field whose change opens and closes the group.
    const QString& groupField() const { return m_groupField; }
    void setGroupField(const QString& field) { m_groupField = field; }

    ReportObject& addObject(ObjectKind kind, const QString& name);
    const std::vector<std::unique_ptr<ReportObject>>& objects() const { return m_objects; }
    ReportObject* findObject(const QString& name) const;

private:
    SectionKind m_kind;
    QString m_name;
    int m_height;
    bool m_suppress = false;
    bool m_newPageAfter = false;
    bool m_keepTogether = false;
    bool m_keepWithNext = false;
    bool m_keepWithPrevious = false;
    bool m_repeat = false;
    QString m_groupField;
    std::vector<std::unique_ptr<ReportObject>> m_objects;
};

} // namespace vesk::report
