#pragma once

#include "totals/AmountBucket.h"

#include <QtGlobal>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace vesk {

// The stored lines of a report, each with the bucket it falls in and its own amounts, summed
// into buckets on demand. The sums depend only on the lines held, never on the order they
// came in: a bucket adds its lines in key order with compensated summation, so the sheet's
// totals after a change of one line are exactly those of a fresh read of every line. Each
// bucket's sum is kept until one of its lines changes.
class LineBuckets
{
public:
    LineBuckets() = default;
    explicit LineBuckets(std::map<qint64, AmountBucket> lines);
    // Moved only: the buckets point into the lines.
    LineBuckets(LineBuckets&&) = default;
    LineBuckets& operator=(LineBuckets&&) = default;
    LineBuckets(const LineBuckets&) = delete;
    LineBuckets& operator=(const LineBuckets&) = delete;

    // The line of that key as it is stored; a line no longer stored is removed.
    void set(qint64 auttran, const AmountBucket& line);
    void remove(qint64 auttran);

    // The lines summed per group, sub-group, painting kind, endorsement mark and row taxes,
    // in that order.
    std::vector<AmountBucket> buckets() const;

    const std::map<qint64, AmountBucket>& lines() const { return m_lines; }

private:
    using Key = std::tuple<int, int, bool, bool, std::optional<double>, std::optional<double>>;
    struct Bucket
    {
        std::map<qint64, const AmountBucket*> lines; // into m_lines, in key order
        mutable std::optional<AmountBucket> sum;
    };
    static Key keyOf(const AmountBucket& b);
    void join(qint64 auttran, const AmountBucket& line);
    void leave(qint64 auttran, const AmountBucket& line);

    std::map<qint64, AmountBucket> m_lines;
    std::map<Key, Bucket> m_buckets;
};

} // namespace vesk
