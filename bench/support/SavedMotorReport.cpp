/*
 * Opens a stored report in a real window and keeps a timer running that clicks away message
 * dialogs.
 */
#include "SavedMotorReport.h"

#include "common/AppState.h"
#include "common/Dialog.h"
#include "motor/MotorReport.h"

#include <QCoreApplication>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

namespace vesk::bench {

SavedMotorReport::SavedMotorReport(qint32 transactionno, const QSize& size)
{
    // Runs before the window exists, so that a dialog shown while loading is answered too; the
    // timer fires inside the dialog's own event loop.
    QObject::connect(&m_answer, &QTimer::timeout, [] {
        if (Dialog::instance().isVisible())
            Dialog::instance().Command1->click();
    });
    m_answer.start(5);

    CurPolicyCode = 1;
    m_window = std::make_unique<MotorReport>();
    m_window->open_id = transactionno;
    if (size.isValid())
        m_window->resize(size);
    m_window->show();
    QCoreApplication::processEvents();
    if (std::optional<VeskError> error = m_window->takeLoadError()) {
        std::fprintf(stderr, "the report did not open: %s\n", qPrintable(error->description()));
        std::exit(2);
    }
}

SavedMotorReport::~SavedMotorReport()
{
    // The timer still runs here, so a dialog raised by closing is answered as well.
    m_window->close();
}

} // namespace vesk::bench
