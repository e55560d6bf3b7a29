#include "motor/EndRemarkPage.h"

#include "platform/richtext/RichTextBox.h"
#include "textservices/RtfFieldConvention.h"
#include "textservices/RtfTextProcedures.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace vesk {

namespace {

RichTextBox* makeBox(QWidget* parent, const QString& name, const QString& tip, const RtfFieldOptions& options)
{
    auto* box = new RichTextBox(parent);
    box->setObjectName(name);
    box->setToolTip(tip);
    RtfFieldConvention::attach(box, options);
    return box;
}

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
    m_remark = makeBox(this, QStringLiteral("Remark"), QStringLiteral("Press F5 key to set default remark"),
                       remarkOptions(QStringLiteral("Remark"), true));
    m_enclose = makeBox(this, QStringLiteral("Enclose"),
                        QStringLiteral("Press F5 Key to change default setting, Press F2 Key to zoom and edit text"),
                        remarkOptions(QStringLiteral("Enclose"), false));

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
