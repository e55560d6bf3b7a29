/*
 * Builds a small dialog with the program's icon, title, version, notices and an OK button that
 * closes it. The constructor does all the work: it makes the widgets first, then nests them in
 * layouts. The version text comes from the splash window's own function, so the two show the same
 * wording.
 */
#include "app/About.h"

#include "app/frmSplash2.h"
#include "platform/core/AppVersion.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vesk {

QString About::versionLine(const AppVersion& version)
{
    return frmSplash2::versionCaption(version);
}

// The widgets have the dialog as parent, which deletes them with itself, so no destructor has to.
About::About(QWidget* parent) : QDialog(parent), m_version(new QLabel(this))
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About"));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    // Falls back to a standard icon of the style when the application has none, so the label does
    // not stay empty. Needs a running QApplication.
    const QIcon appIcon = qApp->windowIcon().isNull() ? style()->standardIcon(QStyle::SP_DesktopIcon) : qApp->windowIcon();
    icon->setPixmap(appIcon.pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);

    auto* title = new QLabel(QStringLiteral("VESK SURVEY REPORT DESK"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setStyleSheet(QStringLiteral("font-size: 15pt; font-weight: bold;"));
    auto* description = new QLabel(QStringLiteral("Software for Insurance Surveyors and Loss Assessors "), this);
    description->setObjectName(QStringLiteral("lblDescription"));
    m_version->setObjectName(QStringLiteral("lblVersion"));
    m_version->setText(versionLine(appVersion()));
    m_version->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* disclaimer = new QLabel(
        QStringLiteral("Warning: this program is protected by copyright law and international treaties. "
                       "Unauthorised copying or distribution of it, or of any part of it, is not permitted by "
                       "the makers of VESK."),
        this);
    disclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    disclaimer->setWordWrap(true);
    auto* contact = new QLineEdit(QStringLiteral("Support: see Help, Content's"), this);
    contact->setObjectName(QStringLiteral("Text1"));
    contact->setReadOnly(true);
    contact->setFocusPolicy(Qt::ClickFocus); // selected by the mouse to copy; Tab stays on OK
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // Lets Enter press the button.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(description);
    texts->addWidget(m_version);
    texts->addSpacing(8);
    texts->addWidget(disclaimer);
    texts->addWidget(contact);
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    // The stretch of 1 gives spare width to the texts, while the icon keeps its own.
    row->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    // The stretch before the button pushes it to the right edge.
    buttons->addStretch();
    buttons->addWidget(ok);
    // Constructed with the dialog, this layout becomes the dialog's own; the others join it
    // through addLayout, which also hands over their ownership.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    // Only the width is fixed: the wrapped notice needs a known width, and the height can follow
    // from its lines.
    setFixedWidth(460);
}

} // namespace vesk
