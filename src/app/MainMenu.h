#pragma once

#include <QMainWindow>

class QMdiArea;

namespace vesk {

// The main window: every report and office window opens inside its MDI area.
class MainMenu : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainMenu(QWidget* parent = nullptr);
    ~MainMenu() override;

    // The one main window of the process, or null before start-up made it.
    static MainMenu* instance();

    QMdiArea* mdiArea() const { return m_mdiArea; }

private:
    QMdiArea* m_mdiArea;
};

} // namespace vesk
