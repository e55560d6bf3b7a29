#pragma once

#include "textservices/AutoCorrectLibrary.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vesk {

// The "Auto-Correct Library" window: the entries of table Spellcheck in word order, with
// search as you type, add, replace and delete. Changes reach the spelling checker at the
// next start of the program.
class Autocorrect : public QDialog
{
    Q_OBJECT

public:
    enum class Mode { Add, Replace };

    explicit Autocorrect(QWidget* parent = nullptr);

    QTableWidget* fgAuto() const { return m_grid; }
    QLineEdit* Replace() const { return m_replace; }
    QLineEdit* Withdisc() const { return m_with; }
    QPushButton* Cmdadd() const { return m_add; }
    QPushButton* CmdDelete() const { return m_delete; }
    QPushButton* Command1() const { return m_exit; }
    QLabel* idno() const { return m_idno; }
    QLabel* Lblcurid() const { return m_curId; }
    Mode mode() const { return m_mode; }

    // A double-click on a grid row.
    void chooseRow(int row);
    void save();
    void remove();

protected:

private:
    void reloadGrid();
    void setMode(Mode mode);
    void replaceChanged(const QString& text);
    void withChanged();
    void showRow(int row, bool focusGrid);
    int rowOfId(qlonglong id) const;
    qlonglong idOfRow(int row) const;

    AutoCorrectLibrary m_library;
    QTableWidget* m_grid;
    QLineEdit* m_replace;
    QLineEdit* m_with;
    QPushButton* m_add;
    QPushButton* m_delete;
    QPushButton* m_exit;
    QLabel* m_idno;
    QLabel* m_curId;
    Mode m_mode = Mode::Add;
};

} // namespace vesk
