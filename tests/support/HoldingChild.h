#pragma once

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace vesk::test {

// Another process that takes something (the program folder's lock, an open database) and holds
// it until it is killed. Once the constructor returns it holds what it took, or it is gone
// (pid 0) when the taking threw.
class HoldingChild
{
public:
    explicit HoldingChild(const std::function<void()>& take)
    {
        int reports[2];
        if (pipe(reports) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            ::close(reports[0]);
            try {
                take();
            } catch (...) {
                _exit(1);
            }
            (void)::write(reports[1], "k", 1);
            for (;;)
                pause();
        }
        ::close(reports[1]);
        char c = 0;
        const bool took = m_pid > 0 && ::read(reports[0], &c, 1) == 1;
        ::close(reports[0]);
        if (!took)
            kill();
    }
    ~HoldingChild() { kill(); }
    HoldingChild(const HoldingChild&) = delete;
    HoldingChild& operator=(const HoldingChild&) = delete;

    pid_t pid() const { return m_pid; }

    // Killed as a power cut kills it, without its own clean-up; true when it was reaped.
    bool kill()
    {
        if (m_pid <= 0)
            return false;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        const bool reaped = waitpid(m_pid, &status, 0) == m_pid;
        m_pid = 0;
        return reaped;
    }

private:
    pid_t m_pid = 0;
};

} // namespace vesk::test
