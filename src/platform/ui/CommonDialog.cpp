/*
 * Runs Qt's open, save and folder dialogs, or takes the answer from the active script instead, and
 * writes an accepted path back into FileName. Open and save share one route: work out the starting
 * folder, name and filter, obtain a choice, complete its extension, then keep its folder in the
 * settings file under FolderKind. Scripts nest through one pointer shared by the whole program, so
 * they must be destroyed in the reverse order of their construction.
 */
#include "platform/ui/CommonDialog.h"

#include "platform/core/Log.h"
#include "platform/core/ProgramFolder.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace vesk {

namespace {

// The innermost live script, or null while real dialogs are shown.
CommonDialogScript* currentScript = nullptr;

QString folderKey(const QString& kind)
{
    return QStringLiteral("Folders/") + kind;
}

// The program's settings file, where the folders are kept beside its other settings.
QString settingsFile()
{
    return settingsPath(QStringLiteral("VESK.ini"));
}

QString keptFolder(const QString& kind)
{
    if (kind.isEmpty())
        return {};
    const QString folder = QSettings(settingsFile(), QSettings::IniFormat).value(folderKey(kind)).toString();
    // A kept folder that no longer exists counts as none.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void keepFolder(const QString& kind, const QString& folder)
{
    if (kind.isEmpty())
        return;
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(folderKey(kind), folder);
    // Writes at once, so that status() can report a failed write; a failure is only logged and the
    // user's choice still stands.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(lcUi) << "The folder of" << kind << "files could not be kept in" << settings.fileName();
}

// The extension of a filter's first pattern ("PDF files (*.pdf)": "pdf"); none for "*.*".
QString filterSuffix(const QString& filter)
{
    const qsizetype star = filter.indexOf(QStringLiteral("*."));
    if (star < 0)
        return {};
    QString suffix = filter.mid(star + 2);
    // The suffix ends at the first character that is no letter or digit: "pdf)" gives "pdf", while
    // "*)" from "*.*" stops at index 0 and gives nothing.
    for (qsizetype i = 0; i < suffix.size(); ++i)
        if (!suffix.at(i).isLetterOrNumber())
            return suffix.left(i);
    return suffix;
}

} // namespace

QString CommonDialog::qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Parts are taken in pairs and an odd one at the end is dropped. "Images|*.png;*.jpg" becomes
    // "Images (*.png *.jpg)"; a description that has a bracket already is cut there first, so that
    // the patterns do not appear twice.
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
    const QFileInfo given(FileName);
    // A bare "report.txt" has no folder of its own and uses the kept one; "out/report.txt" is
    // resolved against the working folder.
    const bool givenFolder = !FileName.isEmpty() && (given.isAbsolute() || FileName.contains(QLatin1Char('/')));
    CommonDialogScript::Shown shown;
    shown.title = DialogTitle;
    shown.folder = givenFolder ? given.absolutePath() : keptFolder(FolderKind);
    shown.fileName = given.fileName();
    const QStringList filters = qtFilter(Filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    // Clamped before use: with two filters, an index of 0 picks the first and 5 picks the second.
    // With no filters the result is an empty string.
    shown.filter = filters.value(std::clamp(FilterIndex, 1, int(std::max<qsizetype>(filters.size(), 1))) - 1);
    QString chosen;
    if (CommonDialogScript* script = CommonDialogScript::active()) {
        chosen = script->take(shown);
    } else {
        QFileDialog dialog(parent, DialogTitle, shown.folder);
        dialog.setNameFilter(qtFilter(Filter));
        if (!shown.filter.isEmpty())
            dialog.selectNameFilter(shown.filter);
        dialog.setDefaultSuffix(DefaultExt);
        // A name typed without its extension takes the one of the filter chosen.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            const QString suffix = filterSuffix(filter);
            if (!suffix.isEmpty())
                dialog.setDefaultSuffix(suffix);
        });
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // A save may name a file that does not exist yet; an open must pick one that does.
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (!shown.fileName.isEmpty())
            dialog.selectFile(shown.fileName);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            chosen = dialog.selectedFiles().first();
            // A filter not found in the list gives -1 + 1 = 0, which is raised to 1 to keep the
            // index counting from 1.
            FilterIndex = std::max(1, int(filters.indexOf(dialog.selectedNameFilter())) + 1);
        }
    }
    // Scripted and real choices are treated alike from here; a cancel leaves FileName and the kept
    // folder unchanged.
    if (chosen.isEmpty())
        return false;
    // "letter" with the default "txt" becomes "letter.txt"; a name that has a suffix keeps it.
    if (!DefaultExt.isEmpty() && QFileInfo(chosen).suffix().isEmpty())
        chosen += QLatin1Char('.') + DefaultExt;
    FileName = chosen;
    keepFolder(FolderKind, QFileInfo(chosen).absolutePath());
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

// Works apart from show(): FolderKind is neither read nor updated, and a script records the title
// alone.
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

// Remembers the script active until now, so that the destructor can hand the dialogs back to it.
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
    Shown dialog;
    dialog.title = title;
    return take(dialog);
}

QString CommonDialogScript::take(const Shown& dialog)
{
    // Recorded before the answer is taken, so a dialog cancelled for want of an answer is listed
    // too.
    m_titles.append(dialog.title);
    m_shown.append(dialog);
    return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
}

} // namespace vesk
