/*
 * Keeps the report headings in two recordsets over the same table, one for writing rows and one
 * that lists them sorted. A caller opens the store, finds a heading or sets the mode, then saves;
 * the mode held between those calls decides whether a row is added.
 */
#include "settings/PolicyHeadingStore.h"

#include "common/RowWrite.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"

namespace vesk {

void PolicyHeadingStore::open()
{
    Rssetopen(m_edit, QStringLiteral("SELECT PolicyHeading.* FROM PolicyHeading"));
    Rssetopen(m_list,
              QStringLiteral("SELECT PolicyHeading.PolicyType, PolicyHeading.PolicyCode From PolicyHeading "
                             "ORDER BY PolicyHeading.PolicyType"));
}

void PolicyHeadingStore::close()
{
    m_edit.close();
    m_list.close();
}

void PolicyHeadingStore::findHeading(const QString& code)
{
    m_edit.moveFirst();
    // Blanks around the code are dropped, so " 12 " looks for 12; a text that is no number looks
    // for 0.
    m_edit.find(QStringLiteral("PolicyCode"), code.trimmed().toLongLong());
}

std::optional<HeadingRefusal> PolicyHeadingStore::refusal(const QString& policyType)
{
    if (policyType.isEmpty())
        return HeadingRefusal{QStringLiteral("Please Enter Policy Heading Then Save ....."),
                              QStringLiteral("Save Error")};
    if (policyType.trimmed().isEmpty())
        return HeadingRefusal{QStringLiteral("Please Enter PolicyType "), QStringLiteral("Error save")};
    return std::nullopt;
}

void PolicyHeadingStore::save(const HeadingFields& fields)
{
    if (const std::optional<HeadingRefusal> refused = refusal(fields.policyType))
        throw VeskError(ErrNo::ValueRequired, refused->text);
    // In edit mode nothing here picks the row: the current one is overwritten, so findHeading must
    // have placed it.
    if (m_mode == Mode::New)
        m_edit.addNew();
    updateRow(m_edit, [&] {
        m_edit.setValue(QStringLiteral("Shiftto"), fields.shiftto);
        m_edit.setValue(QStringLiteral("PolicyType"), fields.policyType);
        m_edit.setValue(QStringLiteral("SaveRs"), fields.saveRs);
        m_edit.setValue(QStringLiteral("RepNoText"), fields.repNoText);
        m_edit.setValue(QStringLiteral("ReportHed"), fields.reportHed);
        m_edit.setValue(QStringLiteral("BillHeading"), fields.billHeading);
    });
    // Reached only when the write did not throw, so a failed add stays in new mode.
    m_mode = Mode::Edit;
    m_list.requery();
    if (m_list.recordCount() > 0)
        m_list.moveLast();
}

} // namespace vesk
