#include "motor/AttachLetterPage.h"

#include "motor/MotorMode.h"
#include "motor/RichField.h"
#include "platform/richtext/RichTextBox.h"
#include "textservices/RtfTextProcedures.h"

#include <QFormLayout>

namespace vesk {

namespace {

// A box of a fixed number of lines.
RichTextBox* linesBox(QWidget* parent, const QString& name, int lines)
{
    RichTextBox* box = makeRichField(parent, name);
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 2 * box->frameWidth() + 8);
    return box;
}

} // namespace

AttachLetterPage::AttachLetterPage(QWidget* parent) : QWidget(parent)
{
    m_address = linesBox(this, QStringLiteral("address"), 4);
    m_subject = linesBox(this, QStringLiteral("Subject"), 2);
    m_letterDesc = makeRichField(this, QStringLiteral("LetterDesc"));

    auto* layout = new QFormLayout(this);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->addRow(QStringLiteral("Address"), m_address);
    layout->addRow(QStringLiteral("Subject  : "), m_subject);
    layout->addRow(QStringLiteral("Letter"), m_letterDesc);
}

void AttachLetterPage::fillDefaults(int policyCode)
{
    LoadDefaultIfEmpty(m_letterDesc, QStringLiteral("LetterDesc"));
    if (m_subject->text().isEmpty())
        m_subject->setPlainText(MotorMode::letterSubject(policyCode));
}

} // namespace vesk
