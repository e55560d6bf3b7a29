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

    void answer(const QString& fileName) { m_answers.append(fileName); }
    const QStringList& shownTitles() const { return m_titles; }

    static CommonDialogScript* active();
    QString take(const QString& title);

private:
    QStringList m_answers;
    QStringList m_titles;
    CommonDialogScript* m_previous;
};

} // namespace vesk
