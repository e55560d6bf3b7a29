/*
 * Loads and saves the print font of one report heading through a recordset kept open between
 * calls. load() records the heading's code and whether a row was found, and save() relies on both
 * to choose between adding and updating.
 */
#include "settings/FontSettingsStore.h"
#include "common/RowChecks.h"
#include "common/RowWrite.h"

namespace vesk {

std::optional<ReportFont> FontSettingsStore::load(qint64 policyCode)
{
    Rssetopen(m_rs, QStringLiteral(" SELECT Fontsettings.*FROM Fontsettings where PolicyCode = ?"),
              {policyCode});
    // Recorded even when no row is found, so that save() can add one for this heading without
    // querying again.
    m_code = policyCode;
    if (m_rs.recordCount() == 0) {
        m_mode = Mode::New;
        return std::nullopt;
    }
    m_mode = Mode::Edit;
    m_rs.moveFirst();
    ReportFont font;
    font.bold = m_rs.value(QStringLiteral("ChBold")).toBool();
    font.italic = m_rs.value(QStringLiteral("ChItalic")).toBool();
    font.underline = m_rs.value(QStringLiteral("ChUnderline")).toBool();
    font.name = m_rs.text(QStringLiteral("Fontnm"));
    font.size = m_rs.value(QStringLiteral("Fontsize")).toInt();
    return font;
}

void FontSettingsStore::save(qint64 policyCode, const ReportFont& font)
{
    if (policyCode == 0)
        return;
    RowChecks::requireRow(QStringLiteral("PolicyHeading"), QStringLiteral("PolicyCode"), policyCode,
                          QStringLiteral("The report heading of the font does not exist."));
    // After load(7), a save for 9 must open 9 first, or it would write into the row of 7. The font
    // load() returns is ignored; the caller's font is written.
    if (!m_rs.isOpen() || policyCode != m_code)
        load(policyCode);
    if (m_mode == Mode::New)
        m_rs.addNew();
    updateRow(m_rs, [&] {
        m_rs.setValue(QStringLiteral("ChBold"), font.bold);
        m_rs.setValue(QStringLiteral("ChItalic"), font.italic);
        m_rs.setValue(QStringLiteral("ChUnderline"), font.underline);
        m_rs.setValue(QStringLiteral("Fontnm"), font.name);
        m_rs.setValue(QStringLiteral("PolicyCode"), policyCode);
        m_rs.setValue(QStringLiteral("Fontsize"), font.size);
    });
    m_mode = Mode::Edit;
}

} // namespace vesk
