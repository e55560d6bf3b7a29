#pragma once

#include "totals/AmountBucket.h"

#include <QtGlobal>
#include <map>
#include <vector>

namespace vesk {

// The stored lines of a report, each with the bucket it falls in and its own amounts, summed
// into buckets on demand. The sums depend only on the lines held, never on the order they
// came in: a bucket adds its lines in key order with compensated summation, so the sheet's
// totals after a change of one line are exactly those of a fresh read of every line.
class LineBuckets
{
public:
    LineBuckets() = default;
    explicit LineBuckets(std::map<qint64, AmountBucket> lines) : m_lines(std::move(lines)) {}

    // The line of that key as it is stored; a line no longer stored is removed.
    void set(qint64 auttran, const AmountBucket& line) { m_lines[auttran] = line; }
    void remove(qint64 auttran) { m_lines.erase(auttran); }

    // The lines summed per group, sub-group, painting kind, endorsement mark and row taxes,
    // in that order.
    std::vector<AmountBucket> buckets() const;

    const std::map<qint64, AmountBucket>& lines() const { return m_lines; }

private:
    std::map<qint64, AmountBucket> m_lines;
};

} // namespace vesk
