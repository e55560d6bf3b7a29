#pragma once

#include <QDialog>

namespace vesk {

class CommandBars;

// The customisation dialog of the command bars: the commands of their customisation list
// by category, with their tip texts. The bars raise customization() before it opens.
class CustomizeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CustomizeDialog(CommandBars* bars, QWidget* parent = nullptr);
};

} // namespace vesk
