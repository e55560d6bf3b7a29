#pragma once

#include "settings/FontSettingsStore.h"
#include "settings/OptionsStore.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class QTextEdit;

// src/settings: Settings (this file, the options and report fonts, FontSettingsStore and
// OptionsStore), PolicyHeading (report headings, PolicyHeadingStore), ReportHed (the letterhead
// editor, LetterheadStore, on command bars of its own by EditorRibbon), spotFinalseating (the
// first page's field settings), DefaultData (the default-text library, the F5 window,
// DefaultTextStore). Their rules live in the *Store files.
// Uses: common, grid, textservices, commandbars.

namespace vesk {

// "Settings Option": the program options on "General Settings" and the print font of each
// report heading on "Print Report Font settings". Save acts on the tab that is showing.
class Settings : public QDialog
{
    Q_OBJECT

public:
    explicit Settings(QWidget* parent = nullptr);
    ~Settings() override;

    void save();
    // Loads the font row of the heading chosen in the report-type list.
    void loadFont(int policyCode);
    // The chosen heading's code; 0 when no report type is chosen.
    int chosenCode() const;
    void chooseHeading(int policyCode);

    QTabWidget* tabs() const { return m_tabs; }
    QCheckBox* option(const QString& field) const { return m_options.value(field); }
    QComboBox* fgPolicytype() const { return m_policyType; }
    QComboBox* fontnm() const { return m_fontnm; }
    QComboBox* fSize() const { return m_size; }
    QCheckBox* chBold() const { return m_bold; }
    QCheckBox* chItalic() const { return m_italic; }
    QCheckBox* chUnderline() const { return m_underline; }
    QTextEdit* sample() const { return m_sample; }
    FontSettingsStore& fonts() { return m_fonts; }

protected:

private:
    QWidget* buildGeneralTab();
    QWidget* buildFontTab();
    void updateSample();

    OptionsStore m_optionsStore;
    FontSettingsStore m_fonts;
    QTabWidget* m_tabs;
    QHash<QString, QCheckBox*> m_options;
    QComboBox* m_policyType = nullptr;
    QComboBox* m_fontnm = nullptr;
    QComboBox* m_size = nullptr;
    QCheckBox* m_bold = nullptr;
    QCheckBox* m_italic = nullptr;
    QCheckBox* m_underline = nullptr;
    QTextEdit* m_sample = nullptr;
};

} // namespace vesk
