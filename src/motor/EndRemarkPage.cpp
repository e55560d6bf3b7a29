#include "motor/EndRemarkPage.h"

#include "motor/RichField.h"
#include "platform/richtext/RichTextBox.h"
#include "textservices/RtfTextProcedures.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace vesk {

namespace {

RtfFieldOptions remarkOptions(const QString& field, bool spelling)
{
    RtfFieldOptions options;
    options.spelling = spelling;
    options.zoomSql = QStringLiteral("SELECT PolicyMaster.%1  From PolicyMaster WHERE (((PolicyMaster.PolicyCode)<=2));")
                          .arg(field);
    options.defaId = field;
    return options;
}

} // namespace

EndRemarkPage::EndRemarkPage(QWidget* parent) : QWidget(parent)
{
    m_remark = makeRichField(this, QStringLiteral("Remark"), remarkOptions(QStringLiteral("Remark"), true));
    m_remark->setToolTip(QStringLiteral("Press F5 key to set default remark"));
    m_enclose = makeRichField(this, QStringLiteral("Enclose"), remarkOptions(QStringLiteral("Enclose"), false));
    m_enclose->setToolTip(QStringLiteral("Press F5 Key to change default setting, Press F2 Key to zoom and edit text"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("End Remark"), this));
    layout->addWidget(m_remark, 3);
    layout->addWidget(new QLabel(QStringLiteral("Enclosures"), this));
    layout->addWidget(m_enclose, 2);
}

void EndRemarkPage::fillDefaults()
{
    const QString remark = m_remark->text();
    if (std::all_of(remark.cbegin(), remark.cend(), [](QChar c) { return c == u' '; }))
        LoadDefaultIfEmpty(m_remark, QStringLiteral("Remark"));
    LoadDefaultIfEmpty(m_enclose, QStringLiteral("Enclose"));
}

} // namespace vesk
