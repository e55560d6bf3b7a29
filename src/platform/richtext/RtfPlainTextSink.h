#pragma once

#include "platform/richtext/RtfProps.h"

namespace vesk {

// Collects the plain text of RTF as QTextDocument::toPlainText gives it: paragraphs
// and line breaks as "\n", non-breaking spaces as blanks.
class RtfPlainTextSink : public RtfSink
{
public:
    void text(const QString& text, const RtfCharProps& props) override;
    void paragraphFormat(const RtfParaProps&) override {}
    void newParagraph() override { m_text += u'\n'; }

    const QString& plainText() const { return m_text; }

private:
    QString m_text;
};

} // namespace vesk
