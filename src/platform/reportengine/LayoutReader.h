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
//           <Name> height=<twips> [group=<Table.Field>] [newpage] [suppress] [keeptogether] [keepwithnext]
//           [keepwithprevious]
//     field <Name> left= top= width= height= source=<Table.Field>|@<Formula>|PageNumber|TotalPageCount|Prepared
//           [format=...] [rich [ownface]] [cangrow] [align=left|center|right|justify]
//           [font="..."] [size=..] [bold] [italic] [underline] [suppress]
//     text <Name> left= top= width= height= ... "<text>"      (\n in the text breaks the line)
//     line|box <Name> left= top= width= height= [weight=<twips>]
//     picture <Name> left= top= width= height= [file=<path>]
//     subreport <Name> left= top= width= height= report=<Subreport>
//     summary <Name> left= top= width= height= operation=<Op> source=<Table.Field>|@<Formula>
//           [scope=report|page|group] [group=<Table.Field>] [format=...] ...
//     running <Name> left= top= width= height= operation=<Op> source=<Table.Field>|@<Formula>
//           [reset=never|page|group] [group=<Table.Field>] [format=...] ...
//   begin subreport <Name> link=<parent Table.Field>:<own Table.Field>
//     ... tables, formulas, sections of the subreport ...
//   end subreport
//
// newpage starts a new page after the section; keeptogether moves a section that would
// break across a page foot to the next page when it fits on one; keepwithnext also keeps
// it on the page of what prints next (a heading with two of its rows); keepwithprevious
// takes what prints before it along to its page (a signature). A group footer never
// starts a page alone: the group's last line goes on with it. A Prepared field
// prints the value its layout class's format handler gives it.
//
// Op is sum, count, maximum, minimum or average. A summary collects its source over the
// whole report (the default), the page, or the current group of its group field (group=
// alone means scope=group); a running object accumulates record by record up to the one
// being formatted and starts again never (the default), on each page, or with each group.
// Both are fields whose source is the formula of the same meaning:
//   Sum({T.F})  Sum({T.F}, {T.G})  Sum({T.F}, 'page')
//   RunningSum({T.F})  RunningSum({T.F}, {T.G})  RunningSum({T.F}, 'page')
// and likewise Count, Maximum, Minimum, Average; these forms may stand in any formula.
// Records are read before formatting, so group and report summaries hold their totals in
// group and report headers too. Page summaries and running objects that start on each page
// belong to the main report's page footer, where the page's records are known.
//
// A statement it does not know raises error 5 with the line number; the document read is
// then checked as checkLayout says.
std::unique_ptr<ReportDocument> readLayout(const QString& text);
std::unique_ptr<ReportDocument> readLayoutFile(const QString& path);

} // namespace vesk::report
