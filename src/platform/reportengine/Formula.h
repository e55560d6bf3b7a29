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
    int height = 1;  // levels of nodes from this one down to its deepest leaf
};

// The deepest a formula may nest (brackets, operators, function calls, if): deeper ones
// raise error 5, so that reading, computing and freeing a formula stay within the stack,
// also for a report computing 20 formulas one inside the other.
inline constexpr int MaxFormulaDepth = 100;

using FormulaTree = std::unique_ptr<FormulaNode>;

// Parses a formula text; an empty or blank text gives nullptr. Any text the language
// does not know, or one nested deeper than MaxFormulaDepth, raises error 5 naming the
// place where reading stopped.
FormulaTree parseFormula(const QString& text);

} // namespace vesk::report
