/*
 * Saves a grid's counts and cell texts as a text file and reads them back with checks on the way.
 * writeGridFile builds the whole body in memory, ends it with a hash line and hands it to
 * WholeFile. readGridFile checks the hash first, then the counts, then each row, and fills data
 * only once everything has passed, leaving it empty on failure. Both sides share magic, the
 * escapes and the line layout, so a change to one needs its match in the other.
 */
#include "platform/grid/GridFile.h"

#include "platform/core/FileWriteError.h"
#include "platform/core/WholeFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace vesk {

namespace {

const QByteArray magic = QByteArrayLiteral("VESKGRID 1");
// Bounds the rows, the columns and their product. The product is taken in 64 bits, as 50,000,000
// squared is 2.5e15, far beyond an int.
constexpr int maxCells = 50'000'000;
constexpr qint64 maxFileBytes = qint64(1) << 30;

// Keeps a cell from containing the tab or line break that separates cells and rows. The backslash
// is doubled too, so that a backslash and a "t" typed by the user do not come back as a tab.
QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

// Undoes escaped. False means an unknown escape or a backslash with nothing after it; out then
// holds only the part read so far.
bool unescaped(const QString& text, QString& out)
{
    out.clear();
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (++i >= text.size())
            return false;
        switch (text.at(i).unicode()) {
        case '\\': out += u'\\'; break;
        case 't': out += u'\t'; break;
        case 'n': out += u'\n'; break;
        case 'r': out += u'\r'; break;
        default: return false;
        }
    }
    return true;
}

GridFileResult damaged(const QString& path, const QString& why)
{
    return {GridFileResult::Status::Damaged,
            QStringLiteral("The grid file %1 is damaged (%2).").arg(QFileInfo(path).fileName(), why)};
}

} // namespace

GridFileResult writeGridFile(const QString& path, const GridFileData& data)
{
    QByteArray body = magic + '\n';
    body += QByteArray::number(data.rows) + ' ' + QByteArray::number(data.cols) + ' '
            + QByteArray::number(data.fixedRows) + ' ' + QByteArray::number(data.fixedCols) + '\n';
    for (int r = 0; r < data.rows; ++r) {
        QStringList cells;
        cells.reserve(data.cols);
        const QStringList empty;
        // Rows or cells absent from texts are written as empty, so the lines always agree with the
        // counts that readGridFile checks them against.
        const QStringList& row = r < data.texts.size() ? data.texts.at(r) : empty;
        for (int c = 0; c < data.cols; ++c)
            cells.append(escaped(c < row.size() ? row.at(c) : QString()));
        body += cells.join(u'\t').toUtf8() + '\n';
    }
    // The right side is worked out before it is appended, so the hash covers everything up to and
    // including the new line before END.
    body += "END " + QCryptographicHash::hash(body, QCryptographicHash::Sha1).toHex() + '\n';

    // Not QSaveFile: on a full disk its commit can put an empty file in the earlier one's place.
    try {
        WholeFile file(path, body.size());
        file.write(body);
        file.commit();
    } catch (const FileWriteError& e) {
        return {GridFileResult::Status::WriteFailed, e.description()};
    }
    return {};
}

GridFileResult readGridFile(const QString& path, GridFileData& data)
{
    data = {};
    QFile file(path);
    if (!file.exists())
        return {GridFileResult::Status::Missing,
                QStringLiteral("The grid file %1 was not found.").arg(QFileInfo(path).fileName())};
    if (!file.open(QIODevice::ReadOnly))
        return damaged(path, file.errorString());
    // Asked before readAll, so that a huge file is never taken into memory.
    if (file.size() > maxFileBytes)
        return damaged(path, QStringLiteral("too large"));
    const QByteArray all = file.readAll();

    // The last match is the closing line; an earlier one may be a row whose first cell begins with
    // "END ".
    const qsizetype endLine = all.lastIndexOf("\nEND ");
    if (!all.startsWith(QByteArray(magic + '\n')) || endLine < 0)
        return damaged(path, QStringLiteral("not a grid file or cut short"));
    // endLine is the place of the new line: adding 1 keeps that new line in the hashed body, as
    // when writing, and adding 5 skips it together with "END ".
    const QByteArray body = all.left(endLine + 1);
    const QByteArray hash = all.mid(endLine + 5).trimmed();
    if (hash != QCryptographicHash::hash(body, QCryptographicHash::Sha1).toHex())
        return damaged(path, QStringLiteral("its contents do not match their checksum"));

    QList<QByteArray> lines = body.split('\n');
    lines.removeLast(); // after the last new line
    if (lines.size() < 2)
        return damaged(path, QStringLiteral("no counts"));
    const QList<QByteArray> counts = lines.at(1).split(' ');
    bool ok[4] = {};
    if (counts.size() != 4)
        return damaged(path, QStringLiteral("bad counts"));
    const int rows = counts[0].toInt(&ok[0]);
    const int cols = counts[1].toInt(&ok[1]);
    const int fixedRows = counts[2].toInt(&ok[2]);
    const int fixedCols = counts[3].toInt(&ok[3]);
    // Each count is checked on its own before any sum or product of them.
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || rows < 0 || cols < 0 || fixedRows < 0 || fixedCols < 0
        || rows > maxCells || cols > maxCells || fixedRows > rows || fixedCols > cols
        || qint64(rows) * cols > maxCells)
        return damaged(path, QStringLiteral("bad counts"));
    // The two extra lines are the header and the counts.
    if (lines.size() != qsizetype(rows) + 2)
        return damaged(path, QStringLiteral("row count does not match"));

    GridFileData read{rows, cols, fixedRows, fixedCols, {}};
    read.texts.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        const QStringList cells = QString::fromUtf8(lines.at(r + 2)).split(u'\t');
        // Splitting an empty line gives one empty piece, not none, so that is what a row without
        // columns looks like.
        if (cols == 0 ? !(cells.size() == 1 && cells.at(0).isEmpty()) : cells.size() != cols)
            return damaged(path, QStringLiteral("row %1 has a wrong number of cells").arg(r));
        QStringList row;
        row.reserve(cols);
        QString text;
        for (int c = 0; c < cols; ++c) {
            if (!unescaped(cells.at(c), text))
                return damaged(path, QStringLiteral("row %1 holds a bad escape").arg(r));
            row.append(text);
        }
        read.texts.append(row);
    }
    data = std::move(read);
    return {};
}

} // namespace vesk
