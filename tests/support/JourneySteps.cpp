#include "JourneySteps.h"

#include "JourneyChecks.h"
#include "UserInput.h"
#include "app/OpenRepor.h"
#include "app/OpenReportGrid.h"
#include "platform/commandbars/RibbonWidget.h"
#include "platform/ui/CommonDialog.h"
#include "printpreview/PreviewCommands.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

namespace vesk::test {

namespace {

// Runs the steps on the first active modal window the test accepts, from inside its exec;
// closes it afterwards when the steps left it open. True when one came while run ran.
bool answerModal(const std::function<bool(QWidget&)>& wanted, const std::function<void(QWidget&)>& steps,
                 const std::function<void()>& run)
{
    bool seen = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !wanted(*window))
            return;
        timer.stop();
        seen = true;
        steps(*window);
        if (window->isVisible())
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
    });
    timer.start();
    run();
    (void)QTest::qWaitFor([&] { return seen; }, 10000);
    return seen;
}

} // namespace

bool openFromList(int kind, const QString& text, const InWindow& inList)
{
    bool found = false;
    const bool seen = answerModal([](QWidget& w) { return qobject_cast<OpenRepor*>(&w) != nullptr; },
                                  [&](QWidget& w) {
                                      auto& open = static_cast<OpenRepor&>(w);
                                      click(open.kindButton(kind));
                                      OpenReportGrid& list = *open.SerchFg();
                                      if (inList)
                                          inList(open);
                                      int row = list.rows() - 1;
                                      if (!text.isEmpty())
                                          for (row = list.rows() - 1; row > 0; --row) {
                                              list.showCell(row, 1);
                                              if (list.textMatrix(row, 1) == text)
                                                  break;
                                          }
                                      if (row < 1)
                                          return;
                                      found = true;
                                      doubleClickCell(list, row, 1);
                                  },
                                  [] { press(Qt::Key_O, Qt::ControlModifier); });
    return seen && found;
}

QString printedText(const std::function<void()>& print, const QString& pdf, JourneyChecks& checks,
                    const InWindow& inPreview)
{
    CommonDialogScript files;
    files.answer(pdf);
    const bool seen = answerModal([](QWidget& w) { return w.findChild<RibbonWidget*>() != nullptr; },
                                  [&](QWidget& preview) {
                                      if (inPreview)
                                          inPreview(preview);
                                      checks.expectFits(preview);
                                      auto* ribbon = preview.findChild<RibbonWidget*>();
                                      click(ribbon->controlWidget(PreviewCmd::ExportPdf));
                                  },
                                  print);
    if (!seen) {
        checks.miss(QStringLiteral("no print preview came for %1").arg(QFileInfo(pdf).fileName()));
        return {};
    }
    if (!QFileInfo::exists(pdf)) {
        checks.miss(QStringLiteral("no PDF written: %1").arg(QFileInfo(pdf).fileName()));
        return {};
    }
    return pdfText(pdf);
}

} // namespace vesk::test
