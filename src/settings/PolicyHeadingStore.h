#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <optional>

namespace vesk {

// What the heading window writes into a PolicyHeading row.
struct HeadingFields
{
    QString policyType;
    QString shiftto;
    QString saveRs; // the group label of the kind
    QString repNoText;
    QString reportHed; // RTF
    QString billHeading;
};

// A save the heading window refuses, with the message and title it shows.
struct HeadingRefusal
{
    QString text;
    QString title;
};

// The report headings: the edit recordset over every PolicyHeading row, the list in the
// order of the heading texts, and the mode that decides whether a save adds a row (new)
// or updates the current one (edit).
class PolicyHeadingStore
{
public:
    enum class Mode { New, Edit };

    void open();
    void close();

    Recordset& edit() { return m_edit; }
    Recordset& list() { return m_list; }
    Mode mode() const { return m_mode; }
    void setMode(Mode mode) { m_mode = mode; }

    // Moves the edit recordset to the heading; EOF (reads raise 3021) when there is none.
    void findHeading(const QString& code);

    // Why a heading text cannot be saved, or nothing when it can.
    static std::optional<HeadingRefusal> refusal(const QString& policyType);

    // Adds (new) or updates (edit) the row, then takes edit mode and requeries the list.
    // A heading text the refusal names is refused (3314) with the refusal's text. A failure
    // leaves the stored row and the mode as they were and rises to the caller.
    void save(const HeadingFields& fields);

private:
    Recordset m_edit;
    Recordset m_list;
    Mode m_mode = Mode::New;
};

} // namespace vesk
