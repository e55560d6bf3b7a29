#pragma once

#include <QString>
#include <QStringList>

namespace vesk::test {

// The report's texts as a rich-text box stores them: every text of a row keyed by its
// transaction number (or the key column given) that holds a blank (names, addresses,
// sentences; not codes, dates or numbers) becomes RTF of the same words. Returns the texts
// so changed, as typed.
QStringList storeTextsAsRtf(qint64 key, const QString& keyColumn = QStringLiteral("Transactionno"));

// The RTF control words and groups a print's text holds ("{\rtf1", "\par", ...); empty when none.
QStringList rtfCodesIn(const QString& text);

} // namespace vesk::test
