#pragma once

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace vesk::report {

// A page's content stream as it is written: bytes appended without a check of their own
// each, and numbers as PDF writes them.
class PdfBytes
{
public:
    explicit PdfBytes(qsizetype capacity = 64 * 1024)
        : m_data(capacity, Qt::Uninitialized)
        , m_at(m_data.data())
        , m_end(m_at + m_data.size())
    {
    }

    void put(char c)
    {
        room(1);
        *m_at++ = c;
    }
    void put(const char* bytes, qsizetype n)
    {
        room(n);
        std::memcpy(m_at, bytes, size_t(n));
        m_at += n;
    }
    template <qsizetype N>
    void put(const char (&literal)[N])
    {
        put(literal, N - 1);
    }
    void put(const QByteArray& bytes) { put(bytes.constData(), bytes.size()); }

    // At most two decimals, no trailing zeros, a space after.
    void number(double v)
    {
        room(32);
        long long hundredths = std::llround(v * 100);
        if (hundredths < 0) {
            *m_at++ = '-';
            hundredths = -hundredths;
        }
        char digits[24];
        int n = 0;
        long long whole = hundredths / 100;
        do {
            digits[n++] = char('0' + whole % 10);
            whole /= 10;
        } while (whole > 0);
        while (n > 0)
            *m_at++ = digits[--n];
        const int frac = int(hundredths % 100);
        if (frac != 0) {
            *m_at++ = '.';
            *m_at++ = char('0' + frac / 10);
            if (frac % 10 != 0)
                *m_at++ = char('0' + frac % 10);
        }
        *m_at++ = ' ';
    }
    // Four hexadecimal digits.
    void hex4(quint32 v)
    {
        static constexpr char Digits[] = "0123456789ABCDEF";
        room(4);
        m_at[0] = Digits[(v >> 12) & 15];
        m_at[1] = Digits[(v >> 8) & 15];
        m_at[2] = Digits[(v >> 4) & 15];
        m_at[3] = Digits[v & 15];
        m_at += 4;
    }

    // A two-byte code in a literal string: its bytes as they are, but for those a string
    // must escape.
    void code(quint32 v)
    {
        room(4);
        for (const auto b : {char((v >> 8) & 0xFF), char(v & 0xFF)}) {
            if (b == '(' || b == ')' || b == '\\' || b == '\r') {
                *m_at++ = '\\';
                *m_at++ = b == '\r' ? 'r' : b;
            } else {
                *m_at++ = b;
            }
        }
    }

    qsizetype size() const { return m_at ? m_at - m_data.constData() : 0; }

    // The bytes so far; this starts again empty.
    QByteArray take()
    {
        if (!m_at)
            return QByteArray();
        m_data.truncate(m_at - m_data.constData());
        m_at = m_end = nullptr;
        return std::exchange(m_data, QByteArray());
    }

private:
    void room(qsizetype n)
    {
        if (m_end - m_at >= n)
            return;
        const qsizetype used = m_at ? m_at - m_data.constData() : 0;
        m_data.resize(std::max(m_data.size() * 2, used + n + 1024));
        m_at = m_data.data() + used;
        m_end = m_data.data() + m_data.size();
    }

    QByteArray m_data;
    char* m_at;
    char* m_end;
};

} // namespace vesk::report
