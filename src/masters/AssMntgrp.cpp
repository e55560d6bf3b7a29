/*
 * Puts a UserControl1 into a modal dialog whose Click signal rejects the dialog, and calls
 * load_Data last, when the control is already laid out and connected.
 */
#include "masters/AssMntgrp.h"

#include "masters/UserControl1.h"

#include <QVBoxLayout>

namespace vesk {

AssMntgrp::AssMntgrp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AssMntgrp"));
    setWindowTitle(QStringLiteral("Assessment group"));
    setModal(true);
    m_assgrp = new UserControl1(this);
    m_assgrp->setObjectName(QStringLiteral("Assgrp"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_assgrp);
    resize(520, 480);
    connect(m_assgrp, &UserControl1::Click, this, &QDialog::reject);
    m_assgrp->load_Data();
}

} // namespace vesk
