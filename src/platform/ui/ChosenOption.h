#pragma once

#include <QObject>

namespace vesk {

// A choice of options (the radio buttons of one group) is one stop of the Tab chain, as on a
// desktop: Tab or Shift+Tab into it lands on the chosen option, so that the arrow keys choose
// the next one and a blank chooses nothing new (Qt enters a choice at its first option, chosen
// or not), and Tab or Shift+Tab on an option leaves the whole choice. Installed on the
// application.
class ChosenOption : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_passing = false; // a Tab on its way out of a choice
};

} // namespace vesk
