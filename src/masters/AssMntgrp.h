#pragma once

#include <QDialog>

namespace vesk {

class UserControl1;

// "Assessment group": hosts the sub-group editor and closes when the editor's Close is
// pressed.
class AssMntgrp : public QDialog
{
    Q_OBJECT

public:
    explicit AssMntgrp(QWidget* parent = nullptr);

    UserControl1* Assgrp() const { return m_assgrp; }

private:
    UserControl1* m_assgrp;
};

} // namespace vesk
