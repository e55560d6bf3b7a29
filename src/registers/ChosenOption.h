#pragma once

#include <QList>
#include <QObject>

class QRadioButton;

namespace vesk {

// A choice of options entered by Tab or Shift+Tab has the keyboard on the chosen option, so
// that the arrow keys choose the next one and a blank chooses nothing new; Qt enters the
// group at its first option, chosen or not.
class ChosenOption : public QObject
{
    Q_OBJECT

public:
    static void attach(const QList<QRadioButton*>& options);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ChosenOption(const QList<QRadioButton*>& options);

    QList<QRadioButton*> m_options;
};

} // namespace vesk
