#pragma once

#include "textservices/ZoomHistory.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTimer;

namespace vesk {

class RichTextBox;

// The zoom editor " Edit": edits CurRichText in a large box and shows below it the values
// the same column holds in earlier records (ZoomSql with ZoomSqlParams). Save and Close
// write the editing box back into CurRichText; closing from the title bar writes nothing.
class ZOOM1 : public QDialog
{
    Q_OBJECT

public:
    explicit ZOOM1(QWidget* parent = nullptr);
    ~ZOOM1() override;

    RichTextBox* RichTextBox1() const { return m_edit; }
    RichTextBox* RichTextBox2() const { return m_preview; }
    QPushButton* Navigator(int index) const { return m_navigator[index]; }
    QCheckBox* Check2() const { return m_auto; }
    QTimer* Timer1() const { return m_timer; }
    QPushButton* Navigat1(int index) const { return m_navigat1[index]; }

    void navigate(int index);
    // F2 in either box: an empty editing box takes the preview's plain text.
    void takeOver();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void showCurrent(bool nullAsBlank);
    void saveAndClose();
    void autoToggled(bool on);

    RichTextBox* m_edit;
    RichTextBox* m_preview;
    QPushButton* m_navigator[4];
    QPushButton* m_navigat1[2];
    QCheckBox* m_auto;
    QTimer* m_timer;
    ZoomHistory m_history;
};

// Opens the zoom editor modally on CurRichText (the caller has set it and ZoomSql).
void openZoomEditor(QWidget* parent);

} // namespace vesk
