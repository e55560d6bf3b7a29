#pragma once

#include "platform/richtext/RtfCodepage.h"
#include "platform/richtext/RtfProps.h"
#include "platform/richtext/RtfTokenizer.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringView>
#include <vector>

namespace vesk {

// Reads RTF as word processors and rich-text boxes write it and hands text and
// formatting to a sink. Groups it does not know are skipped; damaged input gives as
// much text as can be read. Linear in the input, with bounded nesting.
class RtfReader
{
public:
    RtfReader(QStringView rtf, RtfSink& sink);
    void read();

    // True when the text starts like RTF ("{\rtf", blanks before it allowed).
    static bool looksLikeRtf(QStringView text);

private:
    enum class Dest { Text, FontTable, ColorTable, Skip };
    struct Group
    {
        RtfCharProps chr;
        RtfParaProps para;
        Dest dest = Dest::Text;
        int uc = 1;
    };
    struct Font
    {
        QString family;
        int codepage = 0;
    };

    void openGroup();
    void closeGroup();
    void controlWord(const RtfToken& token);
    void controlSymbol(QChar symbol);
    void bodyWord(QStringView word, bool hasParam, int param);
    bool destinationWord(QStringView word);
    void fontTableWord(QStringView word, int param);
    void colorTableWord(QStringView word, int param);
    void textRun(QStringView text);
    void hexByte(uchar byte);
    void flushBytes();
    void unicodeChar(int value);
    void output(const QString& text);
    void paragraph();
    void commitFont();
    void setFont(int id);
    int currentCodepage() const;

    RtfTokenizer m_tokens;
    RtfSink& m_sink;
    RtfCodepage m_codepages;
    std::vector<Group> m_stack;
    Group m_state;
    int m_overflow = 0;           // groups opened past the nesting bound
    bool m_done = false;
    bool m_pendingParagraph = false;
    int m_skipChars = 0;          // fallback characters after \u still to skip
    QByteArray m_bytes;           // \'hh bytes waiting to be decoded
    int m_defaultCodepage = 1252;
    int m_defaultFont = -1;
    QHash<int, Font> m_fonts;
    int m_fontId = -1;
    int m_fontCharset = -1;
    int m_fontCodepage = 0;
    QString m_fontName;
    QList<QColor> m_colors;
    int m_red = -1, m_green = -1, m_blue = -1;
};

} // namespace vesk
