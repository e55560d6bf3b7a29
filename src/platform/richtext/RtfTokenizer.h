#pragma once

#include <QString>
#include <QStringView>

namespace vesk {

struct RtfToken
{
    enum Kind { End, GroupOpen, GroupClose, ControlWord, ControlSymbol, Text, HexByte };
    Kind kind = End;
    QStringView text;      // the word of a control word, or a run of text
    int param = 0;
    bool hasParam = false;
    QChar symbol;          // of a control symbol
    uchar byte = 0;        // of \'hh
};

// Splits RTF into tokens. Every call consumes at least one character until the end,
// so any input, however damaged, is read through in linear time.
class RtfTokenizer
{
public:
    explicit RtfTokenizer(QStringView source) : m_source(source) {}

    RtfToken next();
    // Skips the data of \binN (as much of it as there is).
    void skip(qsizetype count);

private:
    RtfToken controlWord();

    QStringView m_source;
    qsizetype m_pos = 0;
};

} // namespace vesk
