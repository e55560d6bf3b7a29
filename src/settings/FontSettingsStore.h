#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <optional>

namespace vesk {

// The print font of one report heading (a Fontsettings row).
struct ReportFont
{
    QString name;
    int size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The font row of the chosen heading. The mode follows the heading: edit when it has a
// row, new when it has none, so a save adds the row the heading lacks.
class FontSettingsStore
{
public:
    enum class Mode { New, Edit };

    // Opens the row of the heading; its font, or nothing when it has none.
    std::optional<ReportFont> load(qint64 policyCode);
    // Adds (new) or updates (edit) the row of the loaded heading; code 0 does nothing. A
    // heading that does not exist is refused (3201) before anything is written.
    void save(qint64 policyCode, const ReportFont& font);
    Mode mode() const { return m_mode; }

private:
    Recordset m_rs;
    Mode m_mode = Mode::New;
    qint64 m_code = 0;
};

} // namespace vesk
