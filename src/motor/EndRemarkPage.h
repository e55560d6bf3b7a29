#pragma once

#include <QWidget>

class QPushButton;

namespace vesk {

class RichTextBox;
class VeskGrid;

// The End Remark tab: the report's end remark and its list of enclosures, beside them the
// stock remarks that a double-click puts into the end remark.
class EndRemarkPage : public QWidget
{
    Q_OBJECT

public:
    explicit EndRemarkPage(QWidget* parent = nullptr);

    RichTextBox* Remark() const { return m_remark; }
    RichTextBox* Enclose() const { return m_enclose; }
    VeskGrid* Fgr() const { return m_fgr; }
    QPushButton* CmdEditRemark() const { return m_editRemark; }

    // What showing the tab does: the stored defaults into an empty remark and an empty
    // enclosure list.
    void fillDefaults();
    // Lists the stock remarks afresh.
    void loadStockRemarks();
    // The stock remark of the row and a line break go into the end remark at its caret;
    // nothing there is overwritten.
    void pickStockRemark(int row);

private:
    void editRemarkLibrary();

    RichTextBox* m_remark;
    RichTextBox* m_enclose;
    VeskGrid* m_fgr;
    QPushButton* m_editRemark;
};

} // namespace vesk
