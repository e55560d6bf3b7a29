#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <vector>

namespace vesk {

class Connection;
class TableInfo;

// A static snapshot of a query's rows with a current-row position, read by field name
// without regard to letter case. When the query plainly reads one table (see
// SingleTableQuery), rows can be added, edited and deleted on that table: each row is
// read together with its key (the table's primary key, or SQLite's rowid for a table
// without one) and written back by it. Any other write is refused with 3251.
class Recordset
{
public:
    enum class Lock { Optimistic, ReadOnly };

    Recordset() = default;

    // Runs the query on the connection (the shared one by default); closes an earlier query first.
    void open(const QString& sql, const QVariantList& params = {}, Lock lock = Lock::Optimistic,
              Connection* connection = nullptr);
    void requery();
    void close();
    bool isOpen() const { return m_open; }
    bool isReadOnly() const { return m_lock == Lock::ReadOnly; }
    const QString& sql() const { return m_sql; }

    int recordCount() const;
    bool bof() const;
    bool eof() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    // Moves to the first row from the current one on whose field equals the value
    // (numbers as numbers, texts as COLLATE VESK_NOCASE compares them); EOF when none does.
    bool find(const QString& field, const QVariant& value);

    int fieldCount() const { return int(m_fields.size()); }
    QString fieldName(int index) const { return m_fields.at(index); }
    int fieldIndex(const QString& name) const; // -1 when absent
    int requireField(const QString& name) const; // throws when absent

    QVariant value(const QString& field) const;
    QVariant value(int index) const;
    QString text(const QString& field) const; // Null reads as an empty text, a number as its plain digits
    QString text(int index) const;
    bool isNull(const QString& field) const { return value(field).isNull(); }

    // Sets a field of the current row (starting an edit) or of the row being added. A saved
    // row's field set to a value it already reads is not written again, unless `Write::Always`.
    enum class Write { WhenChanged, Always };
    void setValue(const QString& field, const QVariant& value, Write write = Write::WhenChanged);
    void addNew();
    void update();
    void cancelUpdate();
    void deleteCurrent();
    bool isEditing() const { return m_mode != Mode::Browse; }

    // While held, update() of an edited row keeps its changed values for writeHeld(), which
    // writes every value held of the row in one UPDATE, so that a save setting a row's fields
    // in several steps writes the row once; meanwhile the row reads as updated. A row added,
    // a changed key, another row's edit or a value whose stored form only a read tells is
    // written at once, together with what is held of its row.
    void holdUpdates();
    // Writes what is held and stops holding; dropHeld() forgets it (after a rollback).
    void writeHeld();
    void dropHeld();

    // The single table the query reads, when it reads one; empty otherwise.
    const QString& baseTable() const { return m_baseTable; }

private:
    static bool sameStoredValue(const QVariant& held, const QVariant& stored);
    enum class Mode { Browse, Edit, Add };
    using Row = QVector<QVariant>;

    void checkOpen() const;
    void checkCurrent() const;
    void checkUpdatable() const;
    void skipDeletedForward();
    void skipDeletedBackward();
    Connection& connection() const;
    const TableInfo& table() const;
    // The WHERE condition and values that find the row of a key read with it.
    QString keyCondition(const Row& row, QVariantList& params) const;
    Row readBack(const QString& condition, const QVariantList& params) const;
    // The fields a fresh read found (the hidden key columns left out), with their columns.
    void takeFields(Connection& conn, const QStringList& names);
    // The current row as an edit leaves it in the table, when the changed values' columns
    // keep them as written; nothing when only reading the row back tells.
    std::optional<Row> writtenRow() const;
    // The held values of the current row joined into its edit, which then writes them.
    void joinHeld();
    bool holdEdit();

    Connection* m_connection = nullptr;
    QString m_sql;
    QVariantList m_params;
    Lock m_lock = Lock::Optimistic;
    bool m_open = false;
    QStringList m_fields;
    mutable QHash<QString, int> m_fieldIndex; // names asked for, as asked, and their index
    std::vector<Row> m_rows; // the fields, then the key columns
    std::vector<bool> m_deleted;
    int m_live = 0; // rows not deleted
    int m_pos = -1;
    Mode m_mode = Mode::Browse;
    Row m_buffer;
    std::vector<bool> m_changed;
    bool m_holding = false;
    int m_heldPos = -1; // the row whose values are held; -1 for none
    Row m_held; // per field, the value to write
    std::vector<bool> m_heldChanged;
    QString m_baseTable;
    QList<int> m_tableColumns; // per field, its column in the base table's info; -1 for none
    QStringList m_keyColumns; // quoted; "rowid" for a table without a primary key
};

// Opens a recordset for reading and writing on the shared connection.
void Rssetopen(Recordset& rs, const QString& sql, const QVariantList& params = {});
// Opens a recordset for reading only on the shared connection. Only a statement that SQLite
// calls read-only is run (a single SELECT); any other is refused with 3251 and not run.
void RssetopenReadOnly(Recordset& rs, const QString& sql, const QVariantList& params = {});

} // namespace vesk
