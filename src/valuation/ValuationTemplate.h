#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace vesk {

// The motor valuation letter's template (ValuationFormat) and its default paragraphs.
namespace ValuationTemplate {

struct FormatRow
{
    qint64 idHed = 0; // 0 while the row is not stored
    QString groupId;
    QString srno;
    QString leftHeading;
    QString value1;
    QString value2;
};

inline const QString HeaderDefault = QStringLiteral("Headerdesc");
inline const QString FooterDefault = QStringLiteral("Footerdesc");

// Every template row, by group and then serial.
QList<FormatRow> formatRows();
// The serial a new row of the group takes: the group's highest plus one, 1 for the first.
int nextSrno(qint64 groupId);
// Stores the row (a row without a key is added); returns its key.
qint64 saveFormatRow(const FormatRow& row);
void deleteFormatRow(qint64 idHed);

// The valuation groups as a grid's list: each group's name with its GroupID as key.
QString groupList();

// A default paragraph's RTF; none when it is not stored.
std::optional<QString> defaultText(const QString& defaId);
void storeDefaultTexts(const QString& header, const QString& footer);

} // namespace ValuationTemplate
} // namespace vesk
