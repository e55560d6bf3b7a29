#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace vesk {

// The confirmation window: the question in Text1, "OK" (Command1) and "Cancel" (OKButton).
// Its answer is left in ConfirmOk.
class Dialog : public QDialog
{
    Q_OBJECT

public:
    explicit Dialog(QWidget* parent = nullptr);

    // The one instance the program keeps, created on first use.
    static Dialog& instance();

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace vesk
