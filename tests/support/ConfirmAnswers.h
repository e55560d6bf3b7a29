#pragma once

#include "common/Dialog.h"

#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace vesk::test {

// Answers the confirmation window with OK whenever it shows, keeping what it said.
struct ConfirmAnswers
{
    QStringList texts;
    QTimer timer;

    void start()
    {
        texts.clear();
        QObject::connect(&timer, &QTimer::timeout, [this] {
            Dialog& dialog = Dialog::instance();
            if (!dialog.isVisible())
                return;
            texts << dialog.Text1->toPlainText();
            dialog.Command1->click();
        });
        timer.start(5);
    }
};

} // namespace vesk::test
