/*
 * Reads and writes the letterhead row through a recordset that stays open between calls. open()
 * comes first; read() and save() then work on the current row, and hasRow() guards both of them.
 * The block array and the field list are matched by position.
 */
#include "settings/LetterheadStore.h"

#include "common/RowWrite.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"

namespace vesk {

const QStringList& LetterheadStore::blockFields()
{
    static const QStringList fields{QStringLiteral("FirstLine"),      QStringLiteral("HeaderLeft"),
                                    QStringLiteral("HeaderRight"),    QStringLiteral("HeaderPage2"),
                                    QStringLiteral("Footer"),         QStringLiteral("FooterBill"),
                                    QStringLiteral("FooterBillRight")};
    return fields;
}

bool LetterheadStore::open()
{
    Rssetopen(m_rs, QStringLiteral("Select TitelMaster.* From TitelMaster"));
    if (m_rs.recordCount() > 0)
        m_rs.moveFirst();
    return hasRow();
}

bool LetterheadStore::hasRow() const
{
    return m_rs.isOpen() && m_rs.recordCount() > 0 && !m_rs.eof() && !m_rs.bof();
}

Letterhead LetterheadStore::read() const
{
    Letterhead l;
    // Without a row the struct's defaults are returned, so lodGraphic is true here.
    if (!hasRow())
        return l;
    // The bound 7 must equal the size of both blockFields() and Letterhead::blocks. Index 4, for
    // example, is Footer in both, and save() relies on the same order.
    for (int i = 0; i < 7; ++i)
        l.blocks[i] = m_rs.text(blockFields().at(i));
    l.lodGraphic = m_rs.value(QStringLiteral("LodGraphic")).toBool();
    l.companyName = m_rs.text(QStringLiteral("CompanyName"));
    l.licence = m_rs.text(QStringLiteral("licence"));
    return l;
}

void LetterheadStore::save(const Letterhead& l)
{
    // Checked before the update starts, so a missing row raises an error and no field is touched.
    if (!hasRow())
        throw VeskError(ErrNo::NoCurrentRecord,
                        QStringLiteral("Either BOF or EOF is True, or the current record has "
                                       "been deleted. The letterhead has no row to save into."));
    updateRow(m_rs, [&] {
        for (int i = 0; i < 7; ++i)
            m_rs.setValue(blockFields().at(i), l.blocks[i]);
        m_rs.setValue(QStringLiteral("CompanyName"), l.companyName);
        m_rs.setValue(QStringLiteral("licence"), l.licence);
        m_rs.setValue(QStringLiteral("LodGraphic"), l.lodGraphic);
    });
    // Reads the table again after the write.
    m_rs.requery();
    if (m_rs.recordCount() > 0)
        m_rs.moveFirst(); // the row the editor shows
}

} // namespace vesk
