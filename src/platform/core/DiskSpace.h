#pragma once

#include <QString>

namespace vesk {

// The room left on the disk that holds a folder, and a test's disk that fills: while a Limit
// lives, the files written through WholeFile (and the import's working copy) take from its
// bytes, a write beyond them fails as on a full disk, and available() says what is left.
class DiskSpace
{
public:
    // Bytes a file written in `folder` may still take; -1 when the system does not say.
    static qint64 available(const QString& folder);

    // Takes `bytes` for a write: false when a test's limit has fewer left (none is taken then).
    static bool take(qint64 bytes);
    // Gives back what a removed file had taken.
    static void release(qint64 bytes);

    class Limit
    {
    public:
        explicit Limit(qint64 bytes);
        ~Limit();
        Limit(const Limit&) = delete;
        Limit& operator=(const Limit&) = delete;
    };
};

} // namespace vesk
