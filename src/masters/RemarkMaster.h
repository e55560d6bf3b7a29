#pragma once

#include <QDialog>

class QPushButton;

namespace vesk {

class RichTextBox;
class VeskGrid;

// "Add Edit Remark Master": the library of stock end remarks of motor reports.
class RemarkMaster : public QDialog
{
    Q_OBJECT

public:
    explicit RemarkMaster(QWidget* parent = nullptr);

    VeskGrid* fg() const { return m_fg; }
    RichTextBox* Remark() const { return m_remark; }
    QPushButton* Cmdadd() const { return m_add; }
    QPushButton* CmdNew() const { return m_new; }
    QPushButton* CmdDelete() const { return m_delete; }
    QPushButton* CmdClose() const { return m_close; }

    bool isNewMode() const { return m_remarknumber == 0; }
    int remarknumber() const { return m_remarknumber; }

    void Save_Remark();
    void Load_Remark(qint64 remarknumber);
    void Delete_Remark();
    void New_Remark();
    // Double-click on the list.
    void remarkPicked(int row);

private:
    void showDeleteState();
    void bindRemarks();

    VeskGrid* m_fg;
    RichTextBox* m_remark;
    QPushButton* m_add;
    QPushButton* m_new;
    QPushButton* m_delete;
    QPushButton* m_close;
    qint64 m_remarknumber = 0; // the remark in the editor; 0 in new mode
};

} // namespace vesk
