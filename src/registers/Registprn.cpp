/*
 * This dialog asks for a range of dates and prints the IRDA register for it. The constructor
 * builds all the widgets and connects the print button; selection() reads the two date pickers
 * afresh whenever it is called. The option buttons play no part in the selection, which has a
 * fixed kind and scope.
 */
#include "registers/Registprn.h"

#include "common/GuardedStep.h"
#include "masters/MasterWidgets.h"
#include "platform/grid/DatePicker.h"
#include "platform/ui/EnterMovesOn.h"
#include "registers/RegisterPrint.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vesk {

Registprn::Registprn(QWidget* parent, const QDate& today) : QDialog(parent)
{
    setObjectName(QStringLiteral("Registprn"));
    setWindowTitle(QStringLiteral(" Register Print"));
    auto* range = new QGroupBox(QStringLiteral("Register Print Range "), this);
    auto* rangeForm = new QFormLayout(range);
    m_from = new DatePicker(range);
    m_from->setObjectName(QStringLiteral("Fdate"));
    // The range opens with the 30 days up to today: on 31 March it starts at 1 March.
    m_from->setDate(today.addDays(-30));
    m_to = new DatePicker(range);
    m_to->setObjectName(QStringLiteral("tdate"));
    m_to->setDate(today);
    // Enter takes the date and moves on, as Tab does.
    EnterMovesOn::attach(*m_from);
    EnterMovesOn::attach(*m_to);
    rangeForm->addRow(QStringLiteral("From "), m_from);
    rangeForm->addRow(QStringLiteral("To"), m_to);
    const char* const captions[] = {"Survey Register Part 1", "Survey Register Part 2", "Bill Issued", "Bill Received",
                                    "IRDA Report"};
    // Captions and object names are matched by position, so both arrays and m_options must keep
    // the same order and length.
    const char* const names[] = {"Surveyp1", "Surveyp2", "Billisu", "Billrec", "Compwise"};
    auto* frame = new QGroupBox(QStringLiteral("Report option"), this);
    auto* column = new QVBoxLayout(frame);
    for (int i = 0; i < 5; ++i) {
        m_options[i] = new QRadioButton(QLatin1String(captions[i]), frame);
        m_options[i]->setObjectName(QLatin1String(names[i]));
        // Only the IRDA register prints from here.
        m_options[i]->setEnabled(i == 4);
        column->addWidget(m_options[i]);
    }
    m_options[4]->setChecked(true);
    m_print = MasterWidgets::makeButton(this, QStringLiteral("&Print"), QStringLiteral("Prn"));
    m_print->setToolTip(QStringLiteral("Print Report"));
    connect(m_print, &QPushButton::clicked, this, [this] {
        // The selection is made inside the guarded step at the moment of the click, so it holds
        // the dates then shown.
        runGuarded(windowTitle(), this,
                   [&] { printRegisterAlone(selection(), QStringLiteral("All insurers")); });
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_print);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(range);
    outer->addWidget(frame);
    outer->addLayout(buttons);
}

// Both codes are 0 because the scope All needs neither.
RegisterSelection Registprn::selection() const
{
    return RegisterSelection(RegisterSelection::Register::IrdaRange, RegisterScope::All, 0, 0, m_from->date(),
                             m_to->date());
}

} // namespace vesk
