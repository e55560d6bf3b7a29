#pragma once

#include <QWidget>

namespace vesk {

class RichTextBox;

// The End Remark tab: the report's end remark and its list of enclosures.
class EndRemarkPage : public QWidget
{
    Q_OBJECT

public:
    explicit EndRemarkPage(QWidget* parent = nullptr);

    RichTextBox* Remark() const { return m_remark; }
    RichTextBox* Enclose() const { return m_enclose; }

    // What showing the tab does: the stored defaults into an empty remark and an empty
    // enclosure list.
    void fillDefaults();

private:
    RichTextBox* m_remark;
    RichTextBox* m_enclose;
};

} // namespace vesk
