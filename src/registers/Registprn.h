#pragma once

#include "registers/RegisterSelection.h"

#include <QDialog>

class QDateEdit;
class QPushButton;
class QRadioButton;

namespace vesk {

// " Register Print": the IRDA register over a range of report dates.
class Registprn : public QDialog
{
    Q_OBJECT

public:
    explicit Registprn(QWidget* parent = nullptr, const QDate& today = QDate::currentDate());

    QDateEdit* Fdate() const { return m_from; }
    QDateEdit* tdate() const { return m_to; }
    QRadioButton* option(int index) const { return m_options[index]; }
    QPushButton* Prn() const { return m_print; }

    RegisterSelection selection() const;

private:
    QDateEdit* m_from;
    QDateEdit* m_to;
    QRadioButton* m_options[5];
    QPushButton* m_print;
};

} // namespace vesk
