/*
 * A dialog that turns two chosen dates into a RegisterSelection and hands out its child widgets
 * through accessors.
 */
#pragma once

#include "registers/RegisterSelection.h"

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace vesk {

class DatePicker;

// " Register Print": the IRDA register over a range of report dates.
class Registprn : public QDialog
{
    Q_OBJECT

public:
    explicit Registprn(QWidget* parent = nullptr, const QDate& today = QDate::currentDate());

    DatePicker* Fdate() const { return m_from; }
    DatePicker* tdate() const { return m_to; }
    // The index is not checked: it must be 0 to 4, in the order of the captions, with 4 the IRDA
    // report.
    QRadioButton* option(int index) const { return m_options[index]; }
    QPushButton* Prn() const { return m_print; }

    RegisterSelection selection() const;

private:
    DatePicker* m_from;
    DatePicker* m_to;
    QRadioButton* m_options[5];
    QPushButton* m_print;
};

} // namespace vesk
