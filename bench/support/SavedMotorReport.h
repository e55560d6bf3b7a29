#pragma once

#include <QSize>
#include <QTimer>
#include <memory>

namespace vesk {
class MotorReport;
}

namespace vesk::bench {

// A saved final report opened into a shown motor report window. While the object lives,
// a warning that would wait for an answer is answered at once. A report that does not
// open ends the benchmark with exit code 2.
class SavedMotorReport
{
public:
    explicit SavedMotorReport(qint32 transactionno, const QSize& size = {});
    ~SavedMotorReport();
    SavedMotorReport(const SavedMotorReport&) = delete;
    SavedMotorReport& operator=(const SavedMotorReport&) = delete;

    MotorReport& window() const { return *m_window; }

private:
    QTimer m_answer;
    std::unique_ptr<MotorReport> m_window;
};

} // namespace vesk::bench
