#pragma once

#include "common/RowWrite.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "valuation/StoredFields.h"
#include "valuation/ValuationNumbers.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>

namespace vesk {

// A valuation letter as its store keeps it: one header row and its item rows, both keyed by
// ValuationID. A kind of letter declares its tables, keys and fields; reading, writing and
// the one transaction of a save are the same for every kind.
template <class Letter, class Row> struct LetterRowsStore
{
    struct Saved
    {
        qint32 id = 0;
        QList<qint64> keys; // per given row: its key, 0 for a row that is not stored
    };

    QString headerTable;
    QString rowsTable;
    QString rowKey; // the rows' key field
    qint32 Letter::*id;
    qint64 Row::*key;
    StoredFields<Letter> header;
    StoredFields<Row> rows;
    // Written first, only when the header row is added.
    StoredFields<Letter> addedHeader{};
    // A new header takes the highest stored ValuationID plus one, written before the fixed
    // values; otherwise the table's counter numbers it.
    bool numbersLetters = false;
    // Values every header row is written with, before the declared fields.
    QList<std::pair<QString, QVariant>> fixedHeader{};
    // A row this refuses is not stored (its key reads 0); without it every row is stored.
    bool (*storesRow)(const Row&) = nullptr;

    // The highest stored value of the header's field plus one; 1 for none.
    int nextNumber(const QString& field) const { return ValuationNumbers::nextNumber(headerTable, field); }

    std::optional<Letter> load(qint32 letterId) const
    {
        Recordset rs;
        RssetopenReadOnly(
            rs, QStringLiteral("SELECT * FROM ") + headerTable + QStringLiteral(" WHERE ValuationID = ?"),
            {letterId});
        if (rs.recordCount() == 0)
            return std::nullopt;
        Letter l;
        l.*id = letterId;
        header.read(rs, l);
        return l;
    }

    // The rows the query over the letter's id reads: each with its key, its fields and the
    // fields alsoRead names.
    QList<Row> readRows(const QString& sql, qint32 letterId, const StoredFields<Row>& alsoRead = {}) const
    {
        Recordset rs;
        RssetopenReadOnly(rs, sql, {letterId});
        QList<Row> out;
        for (; !rs.eof(); rs.moveNext()) {
            Row r;
            r.*key = rs.value(rowKey).toLongLong();
            rows.read(rs, r);
            alsoRead.read(rs, r);
            out << r;
        }
        return out;
    }

    // Stores the header (a letter without a stored header row is added) and then every row,
    // all in one transaction; nothing is stored when any of it fails. A new letter's rows are
    // added whatever keys they show.
    Saved save(const Letter& letter, const QList<Row>& letterRows) const
    {
        Transaction tx;
        Recordset rs;
        Rssetopen(rs,
                  QStringLiteral("SELECT * FROM ") + headerTable + QStringLiteral(" WHERE ValuationID = ?"),
                  {letter.*id});
        const bool adding = letter.*id <= 0 || rs.recordCount() == 0;
        const qint32 numbered =
            adding && numbersLetters ? nextNumber(QStringLiteral("ValuationID")) : letter.*id;
        if (adding)
            rs.addNew();
        updateRow(rs, [&] {
            if (adding)
                addedHeader.write(rs, letter);
            if (numbersLetters)
                rs.setValue(QStringLiteral("ValuationID"), numbered);
            for (const auto& [field, value] : fixedHeader)
                rs.setValue(field, value);
            header.write(rs, letter);
        });
        Saved saved;
        saved.id = numbersLetters ? numbered : rs.value(QStringLiteral("ValuationID")).toInt();
        for (Row row : letterRows) {
            if (adding)
                row.*key = 0;
            saved.keys << writeRow(saved.id, row);
        }
        tx.commit();
        return saved;
    }

    // Stores one row of a stored letter in a transaction of its own; returns its key.
    qint64 saveRow(qint32 letterId, const Row& row) const
    {
        Transaction tx;
        const qint64 stored = writeRow(letterId, row);
        tx.commit();
        return stored;
    }

private:
    // Rewrites the row of the key, or adds it when there is none; inside the caller's transaction.
    qint64 writeRow(qint32 letterId, const Row& row) const
    {
        if (storesRow && !storesRow(row))
            return 0;
        Recordset rs;
        Rssetopen(rs,
                  QStringLiteral("SELECT * FROM ") + rowsTable + QStringLiteral(" WHERE ") + rowKey +
                      QStringLiteral(" = ?"),
                  {row.*key});
        if (row.*key <= 0 || rs.recordCount() == 0)
            rs.addNew();
        updateRow(rs, [&] {
            rows.write(rs, row);
            rs.setValue(QStringLiteral("ValuationID"), letterId);
        });
        return rs.value(rowKey).toLongLong();
    }
};

} // namespace vesk
