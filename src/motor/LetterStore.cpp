#include "motor/LetterStore.h"

#include "claimreport/DateTexts.h"
#include "common/RowRewrite.h"
#include "common/RowWrite.h"
#include "masters/MasterGrid.h"
#include "platform/db/Recordset.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/Rtf.h"

#include <QHash>

namespace vesk::LetterStore {

namespace {

const QStringList RichFields{QStringLiteral("Address"), QStringLiteral("Subject"), QStringLiteral("LetterDesc")};

// A letter's rich text as plain text, each text converted once: a save shows the stored
// letter's row again, whose texts are mostly as they were.
QString letterPlainText(const QString& rtf)
{
    static QHash<QString, QString> converted;
    if (const auto known = converted.constFind(rtf); known != converted.cend())
        return *known;
    if (converted.size() >= 64)
        converted.clear();
    return *converted.insert(rtf, rtfToPlainText(rtf));
}

// A history row as the surveyor reads it: address, subject and body as plain text, the date
// as it is typed, not as it is stored.
void showAsRead(VeskGrid& grid, const Recordset& rs, int row)
{
    for (const QString& field : RichFields) {
        const int col = rs.fieldIndex(field) + 1;
        grid.setTextMatrix(row, col, letterPlainText(grid.textMatrix(row, col)));
    }
    const int dateCol = rs.fieldIndex(QStringLiteral("LetDate")) + 1;
    grid.setTextMatrix(row, dateCol, DateTexts::shown(grid.textMatrix(row, dateCol)));
}

} // namespace

qint64 store(qint32 transactionno, const Letter& letter, bool* written)
{
    const FieldValues values{
        {QStringLiteral("Address"), letter.address},
        {QStringLiteral("LetDate"), letter.letDate.isValid() ? QVariant(letter.letDate.toString(Qt::ISODate)) : QVariant()},
        {QStringLiteral("Tothe"), letter.tothe},
        {QStringLiteral("Subject"), letter.subject},
        {QStringLiteral("LetterDesc"), letter.letterDesc},
        {QStringLiteral("Transactionno"), transactionno}};
    if (letter.leterId > 0) {
        const bool changed = rewriteChanged(QStringLiteral("LetterAtch"), QStringLiteral("LeterId"), letter.leterId, values);
        if (written)
            *written = changed;
        return letter.leterId;
    }
    const qint64 id = writeRow(QStringLiteral("LetterAtch"), QStringLiteral("LeterId"), 0, {}, [&](Recordset& rs) {
        for (const auto& [field, value] : values)
            rs.setValue(field, value);
    });
    if (written)
        *written = true;
    return id;
}

std::optional<Letter> load(qint64 leterId)
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT LetterAtch.* FROM LetterAtch WHERE LeterId = ?"), {leterId});
    if (rs.recordCount() == 0)
        return std::nullopt;
    Letter letter;
    letter.leterId = leterId;
    letter.letDate = QDate::fromString(rs.text(QStringLiteral("LetDate")).left(10), Qt::ISODate);
    letter.tothe = rs.text(QStringLiteral("Tothe"));
    letter.address = rs.text(QStringLiteral("Address"));
    letter.subject = rs.text(QStringLiteral("Subject"));
    letter.letterDesc = rs.text(QStringLiteral("LetterDesc"));
    return letter;
}

void fillHistory(VeskGrid& grid, qint32 transactionno)
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT LetterAtch.* FROM LetterAtch WHERE Transactionno = ? ORDER BY LeterId"),
                      {transactionno});
    MasterGrid::bind(grid, rs);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        showAsRead(grid, rs, row);
}

void refreshHistory(VeskGrid& grid, qint32 transactionno, qint64 leterId)
{
    const QString id = QString::number(leterId);
    int row = grid.fixedRows();
    while (row < grid.rows() && grid.textMatrix(row, HistoryIdCol) != id)
        ++row;
    Recordset rs;
    if (row < grid.rows())
        RssetopenReadOnly(rs, QStringLiteral("SELECT LetterAtch.* FROM LetterAtch WHERE LeterId = ? AND Transactionno = ?"),
                          {leterId, transactionno});
    if (!rs.isOpen() || rs.recordCount() != 1 || rs.fieldCount() + 1 != grid.cols()) {
        fillHistory(grid, transactionno);
        return;
    }
    for (int f = 0; f < rs.fieldCount(); ++f)
        grid.setTextMatrix(row, f + 1, rs.text(f));
    showAsRead(grid, rs, row);
}

} // namespace vesk::LetterStore
