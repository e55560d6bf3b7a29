#include "platform/ui/CommonDialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace vesk {

namespace {
CommonDialogScript* currentScript = nullptr;
}

QString CommonDialog::qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' '));
        QString description = parts.at(i).trimmed();
        if (!description.contains(QLatin1Char('(')))
            description += QStringLiteral(" (") + patterns + QLatin1Char(')');
        else
            description = description.left(description.indexOf(QLatin1Char('('))).trimmed() +
                          QStringLiteral(" (") + patterns + QLatin1Char(')');
        out << description;
    }
    return out.join(QStringLiteral(";;"));
}

bool CommonDialog::show(QWidget* parent, bool save)
{
    QString chosen;
    if (CommonDialogScript* script = CommonDialogScript::active()) {
        chosen = script->take(DialogTitle);
    } else {
        QFileDialog dialog(parent, DialogTitle, FileName.isEmpty() ? QString() : QFileInfo(FileName).absolutePath());
        dialog.setNameFilter(qtFilter(Filter));
        dialog.setDefaultSuffix(DefaultExt);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (!FileName.isEmpty())
            dialog.selectFile(QFileInfo(FileName).fileName());
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().first();
    }
    if (chosen.isEmpty())
        return false;
    if (!DefaultExt.isEmpty() && QFileInfo(chosen).suffix().isEmpty())
        chosen += QLatin1Char('.') + DefaultExt;
    FileName = chosen;
    return true;
}

bool CommonDialog::ShowOpen(QWidget* parent)
{
    return show(parent, false);
}

bool CommonDialog::ShowSave(QWidget* parent)
{
    return show(parent, true);
}

bool CommonDialog::ShowFolder(QWidget* parent)
{
    QString chosen;
    if (CommonDialogScript* script = CommonDialogScript::active())
        chosen = script->take(DialogTitle);
    else
        chosen = QFileDialog::getExistingDirectory(parent, DialogTitle, FileName);
    if (chosen.isEmpty())
        return false;
    FileName = chosen;
    return true;
}

CommonDialogScript::CommonDialogScript() : m_previous(currentScript)
{
    currentScript = this;
}

CommonDialogScript::~CommonDialogScript()
{
    currentScript = m_previous;
}

CommonDialogScript* CommonDialogScript::active()
{
    return currentScript;
}

QString CommonDialogScript::take(const QString& title)
{
    m_titles.append(title);
    return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
}

} // namespace vesk
