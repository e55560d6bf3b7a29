#include "motor/AttachLetterPage.h"

#include "motor/MotorMode.h"
#include "platform/richtext/RichTextBox.h"
#include "textservices/RtfFieldConvention.h"
#include "textservices/RtfTextProcedures.h"

#include <QFormLayout>

namespace vesk {

namespace {

RichTextBox* makeBox(QWidget* parent, const QString& name, int lines)
{
    auto* box = new RichTextBox(parent);
    box->setObjectName(name);
    if (lines > 0)
        box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 2 * box->frameWidth() + 8);
    RtfFieldConvention::attach(box);
    return box;
}

} // namespace

AttachLetterPage::AttachLetterPage(QWidget* parent) : QWidget(parent)
{
    m_address = makeBox(this, QStringLiteral("address"), 4);
    m_subject = makeBox(this, QStringLiteral("Subject"), 2);
    m_letterDesc = makeBox(this, QStringLiteral("LetterDesc"), 0);

    auto* layout = new QFormLayout(this);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->addRow(QStringLiteral("Address"), m_address);
    layout->addRow(QStringLiteral("Subject  : "), m_subject);
    layout->addRow(m_letterDesc);
}

void AttachLetterPage::fillDefaults(int policyCode)
{
    LoadDefaultIfEmpty(m_letterDesc, QStringLiteral("LetterDesc"));
    if (m_subject->text().isEmpty())
        m_subject->setPlainText(MotorMode::letterSubject(policyCode));
}

} // namespace vesk
