#pragma once

#include "platform/richtext/RtfProps.h"

#include <QTextCharFormat>
#include <QTextCursor>

class QTextDocument;

namespace vesk {

// Builds a QTextDocument from what the RTF reader reads: runs of text with the same
// properties go in as one insertion, all of it as one edit.
class RtfDocumentSink : public RtfSink
{
public:
    explicit RtfDocumentSink(QTextDocument* document);
    ~RtfDocumentSink() override;
    RtfDocumentSink(const RtfDocumentSink&) = delete;
    RtfDocumentSink& operator=(const RtfDocumentSink&) = delete;

    void text(const QString& text, const RtfCharProps& props) override;
    void paragraphFormat(const RtfParaProps& props) override;
    void newParagraph() override;
    static QTextCharFormat charFormat(const RtfCharProps& props);
    static QTextBlockFormat blockFormat(const RtfParaProps& props);

private:
    void flush();

    QTextCursor m_cursor;
    QString m_buffer;
    RtfCharProps m_props;
    bool m_haveProps = false;
};

} // namespace vesk
