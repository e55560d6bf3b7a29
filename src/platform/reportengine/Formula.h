#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace vesk::report {

// A parsed formula of the layouts' formula language:
//   {Table.Field}  {@Formula}  123  12.5  'text'  "text"  true  false
//   Date(2014,07,01)  Function(arguments)
//   not  and  or  =  <>  <  >  <=  >=  +  -  *  /  &  ( )  if ... then ... else ...
struct FormulaNode
{
    enum class Kind { Literal, Field, FormulaRef, Unary, Binary, Call, If };

    Kind kind = Kind::Literal;
    QVariant value;  // Literal
    QString name;    // Field ("Table.Field"), FormulaRef (without "@"), Call (function), Unary/Binary (operator)
    std::vector<std::unique_ptr<FormulaNode>> children;
};

using FormulaTree = std::unique_ptr<FormulaNode>;

// Parses a formula text; an empty or blank text gives nullptr. Any text the language
// does not know raises error 5 naming the place where reading stopped.
FormulaTree parseFormula(const QString& text);

} // namespace vesk::report
