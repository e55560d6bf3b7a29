#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace vesk {

// The sections a spot layout's handlers and the print preparation address.
struct SpotSections
{
    const char* photoSection;   // prints only while PhotoAttachOn
    const char* photoSubreport; // its subreport, with Pathname, Filename1 and Picture1
    const char* photoRow;       // qualified: one photograph a row
    const char* pairSection;
    const char* damageLines;    // set by the print preparation
    QStringList alwaysPrinted;
};

// What one motor spot layout is beyond the family: its document (a look shared by the
// layouts of one design, filled with the layout's texts) and its sections.
struct MotorSpotDesign
{
    const char* name;
    const char* document; // ":/layouts/<document>"
    const char* subtitle; // the line under the title; only the Classic look prints one
    // The pair: a caption, two fields (name, Table.Field) and the deciding object's name.
    const char* pairLabel;
    const char* first;
    const char* firstSource;
    const char* second;
    const char* secondSource;
    const char* deciding;
    bool photosJoinPolicy;      // the photo rows join PolicyMaster
    bool damageLinesHeading;    // the damage-lines subreport joins PolicyHeading
    const SpotSections* sections;

    // The "${KEY}" fills of the document.
    QHash<QString, QString> fills() const;
};

const MotorSpotDesign& motorSpotDesign(const QString& name);
QStringList motorSpotLayoutNames();

} // namespace vesk
