#pragma once

#include <QWidget>
#include <functional>

class QPushButton;

namespace vesk {

class MainMenu;
class VeskGrid;

// The window of the docked recent-reports pane: the reports of the recent list as it was
// when the pane was first shown (number, report number and insured; the other cells in the
// row's tooltip), a click on a row reopening that report, and quick buttons to the office
// windows used most. The dock carries the pane's title.
class frmPane : public QWidget
{
    Q_OBJECT
public:
    explicit frmPane(MainMenu& main, QWidget* parent = nullptr);

    VeskGrid* vfg() const { return m_vfg; }
    QPushButton* button(const QString& name) const;

    // Opens the report of the grid's row, as a click on it does.
    void openRow(int row);
    // Refreshes which quick buttons have a window to open.
    void updateButtons();

    // The first-page field settings window, which no ribbon command opens.
    using WindowOpener = std::function<void(MainMenu&)>;
    static void setSpotFinalSetting(WindowOpener opener);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitColumns();
    QPushButton* addButton(const QString& name, const QString& caption, const QString& tip);
    void openFromWindow();
    void runCommand(int id);

    MainMenu& m_main;
    VeskGrid* m_vfg;
    QList<QPushButton*> m_buttons;
};

} // namespace vesk
