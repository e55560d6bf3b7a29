/*
 * Appends each run to one string and then rewrites only the characters just added, so earlier text
 * is not scanned again.
 */
#include "platform/richtext/RtfPlainTextSink.h"

namespace vesk {

void RtfPlainTextSink::text(const QString& text, const RtfCharProps&)
{
    const qsizetype start = m_text.size();
    m_text += text;
    for (qsizetype i = start; i < m_text.size(); ++i) {
        if (m_text.at(i) == QChar::LineSeparator)
            m_text[i] = u'\n';
        else if (m_text.at(i) == QChar::Nbsp)
            m_text[i] = u' ';
    }
}

} // namespace vesk
