#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace vesk {

// The file dialog a window keeps and reads back: its title, filter ("Text|*.txt|All|*.*",
// description and pattern in turns), default extension and the file chosen last. Tests
// answer it in advance through CommonDialogScript.
class CommonDialog
{
public:
    QString DialogTitle;
    QString Filter;
    QString DefaultExt;
    QString FileName;
    // The filter chosen, from 1: shown first, and after a choice the one the user took.
    int FilterIndex = 1;
    // The kind of file the dialog is for: a FileName without a folder opens in the folder
    // last chosen for that kind, which is kept in the settings folder across starts.
    QString FolderKind;

    // Shows the open-file dialog; false when the user cancelled (FileName stays as it was).
    bool ShowOpen(QWidget* parent = nullptr);
    // Shows the save-file dialog; false when the user cancelled.
    bool ShowSave(QWidget* parent = nullptr);
    // Shows the folder chooser, starting at FileName; false when the user cancelled.
    bool ShowFolder(QWidget* parent = nullptr);

    // The filter in Qt's form: "Text (*.txt);;All (*.*)".
    static QString qtFilter(const QString& filter);

private:
    bool show(QWidget* parent, bool save);
};

// While a script is active, file dialogs are not shown: each is recorded and answered with
// the next queued file name, or cancelled when the queue is empty (an empty name cancels).
class CommonDialogScript
{
public:
    CommonDialogScript();
    ~CommonDialogScript();
    CommonDialogScript(const CommonDialogScript&) = delete;
    CommonDialogScript& operator=(const CommonDialogScript&) = delete;

    // A dialog as it would have opened.
    struct Shown
    {
        QString title;
        QString folder;   // the folder it opens in; empty for the working folder
        QString fileName; // the name it proposes
        QString filter;   // the filter chosen, in Qt's form
    };

    void answer(const QString& fileName) { m_answers.append(fileName); }
    const QStringList& shownTitles() const { return m_titles; }
    const QList<Shown>& shown() const { return m_shown; }

    static CommonDialogScript* active();
    QString take(const QString& title);
    QString take(const Shown& dialog);

private:
    QStringList m_answers;
    QStringList m_titles;
    QList<Shown> m_shown;
    CommonDialogScript* m_previous;
};

} // namespace vesk
