#pragma once

#include "settings/LetterheadStore.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace vesk {

class CommandBars;
class CommandControl;
class MiniToolBar;
class RibbonWidget;
class RichTextBox;
class StatusBar;

// "Report Header Footer": the letterhead editor. It edits the firm's name and licence, the
// seven rich-text heading and footer blocks and how the left and right headings share the
// page, on command bars of its own (ribbon, quick-access bar, context menu, mini toolbar).
class ReportHed : public QDialog
{
    Q_OBJECT

public:
    explicit ReportHed(QWidget* parent = nullptr);
    ~ReportHed() override;

    // Runs a command of the editor's bars; control carries the combo text or the colour.
    void execute(int id, const CommandControl* control = nullptr);
    // Saves the letterhead; a failure is shown under "Save Error" and changes nothing.
    void saveLetterhead();

    CommandBars* commandBars() const { return m_bars; }
    RibbonWidget* ribbon() const { return m_ribbon; }
    StatusBar* statusBar() const { return m_statusBar; }
    MiniToolBar* miniToolBar() const { return m_miniBar; }
    QTabWidget* tabs() const { return m_tabs; }
    QLineEdit* companyName() const { return m_company; }
    QLineEdit* licence() const { return m_licence; }
    // The blocks in the order of LetterheadStore::blockFields().
    RichTextBox* block(int index) const { return m_boxes.at(index); }
    QRadioButton* halfOption() const { return m_option1; }
    QRadioButton* mergeOption() const { return m_lodGraphic; }
    const std::array<int, 5>& fontHeights() const { return m_fontHeights; }

    // The text control the clipboard commands act on: the focused box of this window.
    QWidget* editingControl() const;
    // The current rich-text box when it belongs to this window, or none.
    RichTextBox* currentBox() const;

    // Where the editor's bar layout is kept when it closes.
    static QString barLayoutPath();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildClient();
    void loadLetterhead();
    void updateControl(CommandControl* control);
    void showMenus(int button);

    CommandBars* m_bars;
    RibbonWidget* m_ribbon = nullptr;
    StatusBar* m_statusBar;
    QWidget* m_picClient = nullptr;
    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_company = nullptr;
    QLineEdit* m_licence = nullptr;
    std::array<RichTextBox*, 7> m_boxes{};
    QRadioButton* m_option1 = nullptr;
    QRadioButton* m_lodGraphic = nullptr;
    MiniToolBar* m_miniBar = nullptr;
    LetterheadStore m_store;
    std::array<int, 5> m_fontHeights{};
};

} // namespace vesk
