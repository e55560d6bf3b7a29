#include "platform/richtext/Rtf.h"

#include "platform/richtext/RtfDocumentSink.h"
#include "platform/richtext/RtfPlainTextSink.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QTextCursor>
#include <QTextDocument>

namespace vesk {

void rtfToDocument(const QString& rtf, QTextDocument* document)
{
    if (!RtfReader::looksLikeRtf(rtf)) {
        document->setPlainText(rtf);
        return;
    }
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    {
        // Emptied and filled in one edit: the layout takes the whole text as new and lays it
        // out once, as it is shown, not the whole text at once and again when it is shown.
        QTextCursor edit(document);
        edit.beginEditBlock();
        document->clear();
        {
            RtfDocumentSink sink(document);
            RtfReader(rtf, sink).read();
        }
        edit.endEditBlock();
    }
    document->setUndoRedoEnabled(undo);
}

QString documentToRtf(const QTextDocument* document)
{
    return RtfWriter(document).write();
}

QString rtfToPlainText(const QString& rtf)
{
    if (!RtfReader::looksLikeRtf(rtf))
        return rtf;
    RtfPlainTextSink sink;
    RtfReader(rtf, sink).read();
    return sink.plainText();
}

} // namespace vesk
