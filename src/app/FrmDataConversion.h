#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

class CommonDialog;
class MainMenu;

// "Data Conversion": moves the shared connection to another database file of this program
// (IsOldDatabase, OldDatabasePath), where reports can be opened for viewing and exported, and
// back to the program's own file. The switch is refused while windows are open, as they show
// the rows of the file connected now; a file that cannot be opened leaves the connection as it
// was.
class FrmDataConversion : public QDialog
{
    Q_OBJECT
public:
    explicit FrmDataConversion(MainMenu& main);
    ~FrmDataConversion() override;

    // The ribbon command: shows the kept window, or a new one, modally. The window is kept,
    // hidden with its state, after a connection; otherwise it goes when it closes.
    static void showShared(MainMenu& main);

    QLabel* label1() const { return m_label1; }
    QLineEdit* txtpath() const { return m_path; }
    QPushButton* cmdBrowse() const { return m_browse; }
    QPushButton* cmdConnectToOld() const { return m_connectOld; }
    QPushButton* cmdConnectToDefault() const { return m_connectDefault; }

private:
    void browse();
    void connectToOld();
    void connectToDefault();
    bool refusedForOpenWindows();

    MainMenu& m_main;
    QLabel* m_label1;
    QLineEdit* m_path;
    QPushButton* m_browse;
    QPushButton* m_connectOld;
    QPushButton* m_connectDefault;
    std::unique_ptr<CommonDialog> m_dialog;
    bool m_keep = false;
};

} // namespace vesk
