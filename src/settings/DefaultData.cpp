/*
 * Shows a modal editor for one stored default text and writes it back on Save. The id travels in
 * the global CurDefaID, which must be set before the window is constructed, since the constructor
 * loads the text by it. A registered hook leads to showDefaultTextWindow, which creates the
 * window, sets its title and runs it until it is closed.
 */
#include "settings/DefaultData.h"

#include "common/AppState.h"
#include "common/GuardedStep.h"
#include "platform/richtext/RichTextBox.h"
#include "settings/DefaultTextIds.h"
#include "textservices/CurRichText.h"
#include "textservices/RtfFieldConvention.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

DefaultData::DefaultData(QWidget* parent)
    : QDialog(parent), m_title(new QLabel(QStringLiteral("----"), this)), m_label1(new QLabel(this)),
      m_text(new RichTextBox(this)), m_save(new QPushButton(QStringLiteral("Save"), this)),
      m_close(new QPushButton(QStringLiteral("Close"), this))
{
    setObjectName(QStringLiteral("DefaultData"));
    setWindowTitle(QStringLiteral("Default library"));
    setModal(true);
    // The label bears the same object name as the dialog, so a search by name has to give the type
    // as well.
    m_title->setObjectName(QStringLiteral("DefaultData"));
    QFont big = m_title->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    m_title->setFont(big);
    m_title->setStyleSheet(QStringLiteral("QLabel { color: #15428b; }"));
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_text->setObjectName(QStringLiteral("DefaultText"));
    m_save->setObjectName(QStringLiteral("CmdSave"));
    m_close->setObjectName(QStringLiteral("Cmdclos"));
    // Push buttons in a QDialog are auto-default, so Enter could press one of them; both are
    // switched off.
    m_save->setAutoDefault(false);
    m_close->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_label1);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);
    resize(620, 420);

    // The box takes part in the context menu and mini toolbar only: no spelling, F2 or F5.
    RtfFieldOptions rtf;
    rtf.spelling = false;
    rtf.zoom = false;
    RtfFieldConvention::attach(m_text, rtf);

    connect(m_save, &QPushButton::clicked, this, [this] {
        // The dialog closes only after a store that succeeded. On a failure it stays open with the
        // edited text, so nothing typed is lost.
        if (runGuarded(QStringLiteral("Save Error"), this, [this] { SNDefault(); }))
            accept();
    });
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    m_text->setTextRtf(m_store.open(CurDefaID));
    m_label1->setText(QStringLiteral("Condition : ") + CurDefaID);
}

// Reads CurDefaID at the time of saving, so it must not change while the window is open. A failure
// is left to the caller.
void DefaultData::SNDefault()
{
    m_store.store(CurDefaID, m_text->textRtf());
}

void showDefaultTextWindow()
{
    QWidget* opener = QApplication::activeWindow();
    // Remembered before the window exists, because its own text box can become the current one
    // while it is open.
    RichTextBox* field = CurRichText;
    DefaultData window(opener);
    // Replaces the "----" that the constructor put there, so it has to come before exec, which
    // blocks until the window closes.
    window.title()->setText(DefaultTextIds::title(CurDefaID));
    window.exec();
    CurRichText = field; // the field from which F5 was pressed stays the current box
}

// Has to run before the hook is first used; a repeated call just sets the same function again.
void registerDefaultTextWindow()
{
    OpenDefaultTextWindow = [] { showDefaultTextWindow(); };
}

} // namespace vesk
