#pragma once

#include <QString>

namespace vesk {

namespace ErrNo {
inline constexpr int OutOfStackSpace = 28; // a recursive reader or writer went too deep
}

// One level of a recursive reader or writer, for as long as the guard lives. Entering a
// level beyond the limit calls tooDeep(), which throws; so hostile input ends in an error
// instead of running out of stack.
class NestingGuard
{
public:
    template <typename TooDeep>
    NestingGuard(int& depth, int limit, TooDeep&& tooDeep)
        : m_depth(depth)
    {
        if (m_depth >= limit)
            tooDeep();
        ++m_depth;
    }
    // Raises error 28: "<what> nested more than <limit> levels deep".
    NestingGuard(int& depth, int limit, const char* what);
    ~NestingGuard() { --m_depth; }

    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

    [[noreturn]] static void throwTooDeep(const QString& what, int limit);

private:
    int& m_depth;
};

} // namespace vesk
