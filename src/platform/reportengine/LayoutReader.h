#pragma once

#include "platform/reportengine/ReportDocument.h"

#include <QString>
#include <memory>

namespace vesk::report {

// Reads the project's layout documents (".vlay", one statement a line, "#" starts a comment):
//
//   report <Name>
//   page width=<twips> height=<twips> margins=<left>,<top>,<right>,<bottom>
//   font name="Arial" size=10
//   table <Table>
//   join inner|left <Table> on <Table.Field> = <Table.Field>
//   formula <Name> = <formula text>
//   sort <Table.Field>
//   selection <formula text>
//   section reportheader|pageheader|groupheader|details|groupfooter|pagefooter|reportfooter
//           <Name> height=<twips> [group=<Table.Field>] [newpage] [suppress]
//     field <Name> left= top= width= height= source=<Table.Field>|@<Formula>|PageNumber|TotalPageCount
//           [format=...] [rich] [cangrow] [align=left|center|right|justify]
//           [font="..."] [size=..] [bold] [italic] [underline] [suppress]
//     text <Name> left= top= width= height= ... "<text>"      (\n in the text breaks the line)
//     line|box <Name> left= top= width= height= [weight=<twips>]
//     picture <Name> left= top= width= height= [file=<path>]
//     subreport <Name> left= top= width= height= report=<Subreport>
//   begin subreport <Name> link=<parent Table.Field>:<own Table.Field>
//     ... tables, sections of the subreport ...
//   end subreport
//
// A statement it does not know raises error 5 with the line number.
std::unique_ptr<ReportDocument> readLayout(const QString& text);
std::unique_ptr<ReportDocument> readLayoutFile(const QString& path);

} // namespace vesk::report
