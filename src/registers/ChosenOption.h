#pragma once

#include <QList>
#include <QObject>

class QRadioButton;
class QWidget;

namespace vesk {

// A choice of options entered by Tab or Shift+Tab has the keyboard on the chosen option, so
// that the arrow keys choose the next one and a blank chooses nothing new (Qt enters the
// group at its first option, chosen or not); Tab and Shift+Tab on an option leave the choice.
class ChosenOption : public QObject
{
    Q_OBJECT

public:
    static void attach(const QList<QRadioButton*>& options);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ChosenOption(const QList<QRadioButton*>& options);
    bool isOption(const QWidget* widget) const;

    QList<QRadioButton*> m_options;
    bool m_passing = false; // a Tab on its way out of the choice
};

} // namespace vesk
