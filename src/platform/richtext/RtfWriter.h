#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QTextDocument;
class QTextBlock;
class QTextCharFormat;

namespace vesk {

// Writes a QTextDocument as RTF: a font table and a colour table, then per paragraph
// its alignment and indents and its runs of text with font, size, bold, italic,
// underline, strike-out, colours and super-/subscript. Characters outside ASCII are
// written as \u, so any Unicode text survives.
class RtfWriter
{
public:
    explicit RtfWriter(const QTextDocument* document);
    QString write();

private:
    struct Run
    {
        int font = -1;
        int halfPoints = -1;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strike = false;
        int color = -1;
        int highlight = -1;
        int vertical = 0;
    };

    void collectTables();
    Run runOf(const QTextCharFormat& format);
    QString familyOf(const QTextCharFormat& format) const;
    int fontIndex(const QString& family);
    int colorIndex(const QColor& color);
    void writeParagraph(const QTextBlock& block);
    void writeRunChange(const Run& run);
    void writeText(QStringView text);
    void word(const char* name, int param);
    void word(const char* name);

    const QTextDocument* m_document;
    QStringList m_fonts;
    QList<QColor> m_colors;
    QString m_body;
    Run m_run;
    bool m_haveRun = false;
    bool m_needDelimiter = false;
};

} // namespace vesk
