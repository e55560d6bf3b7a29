#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vesk {

class CommonDialog;

// "Survey Report Backup Utility": copies the program's database, while the program runs, into
// VireRavaBackup.mdb in a folder the user picks, checks the copy and only then lets it take the
// place of an earlier backup there. The folder is kept for the next time.
class BackupDatabase : public QDialog
{
    Q_OBJECT
public:
    explicit BackupDatabase(QWidget* parent = nullptr);
    ~BackupDatabase() override;

    QLineEdit* backupPath() const { return m_path; }
    QPushButton* cmdok() const { return m_ok; }
    QProgressBar* progress() const { return m_progress; }

    // Closes the window, unless a backup is running.
    void reject() override;

private:
    void browse();
    void takeBackup();

    QLineEdit* m_path;
    QPushButton* m_browse;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QProgressBar* m_progress;
    std::unique_ptr<CommonDialog> m_dialog;
    bool m_running = false;
};

} // namespace vesk
