#pragma once

#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "valuation/ValuationNumbers.h"

#include <QDate>
#include <QList>
#include <QString>
#include <initializer_list>

namespace vesk {

// The fields of a table a valuation store reads into the members of T and writes from them,
// declared once for both ways: a text as it stands, a whole number as its column stores it
// (read back as its text), a date as stored dates are kept (none for an invalid date).
template <class T> class StoredFields
{
public:
    struct Field
    {
        QString name;
        QString T::*text = nullptr;
        QDate T::*date = nullptr;
        bool whole = false;
    };

    static Field text(const QString& name, QString T::*member) { return {name, member, nullptr, false}; }
    static Field whole(const QString& name, QString T::*member) { return {name, member, nullptr, true}; }
    static Field date(const QString& name, QDate T::*member) { return {name, nullptr, member, false}; }

    StoredFields(std::initializer_list<Field> fields = {}) : m_fields(fields) {}

    // Each field of the current row into its member.
    void read(const Recordset& rs, T& into) const
    {
        for (const Field& f : m_fields) {
            if (f.date)
                into.*f.date = dateFromStored(rs.value(f.name));
            else
                into.*f.text = rs.text(f.name);
        }
    }

    // Each member into its field of the current row, in the declared order.
    void write(Recordset& rs, const T& from) const
    {
        for (const Field& f : m_fields) {
            if (f.date) {
                const QDate& d = from.*f.date;
                rs.setValue(f.name, d.isValid() ? QVariant(storedDate(d)) : QVariant());
            } else if (f.whole) {
                rs.setValue(f.name, ValuationNumbers::storedWhole(from.*f.text));
            } else {
                rs.setValue(f.name, from.*f.text);
            }
        }
    }

private:
    QList<Field> m_fields;
};

} // namespace vesk
