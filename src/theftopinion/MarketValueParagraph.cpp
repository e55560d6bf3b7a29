/*
 * Turns six texts from a grid into one fixed English paragraph. fromRows collects them through a
 * callback that returns the text of a given row, and compose puts them between the set phrases.
 * Nothing is checked or formatted, so an empty cell simply leaves its place empty.
 */
#include "theftopinion/MarketValueParagraph.h"

#include <QStringList>

namespace vesk::MarketValueParagraph {

namespace {

// The make and the model with one blank between them; either alone when the other is empty.
QString makeAndModel(const Values& v)
{
    QStringList parts;
    // Empty parts are left out before joining, so "ABC" and "X1" give "ABC X1", while "ABC" alone
    // gets no blank at its end.
    for (const QString& part : {v.make, v.model})
        if (!part.isEmpty())
            parts << part;
    return parts.join(u' ');
}

} // namespace

Values fromRows(const std::function<QString(int gridRow)>& textOfRow)
{
    // The list fills Values by position, so its order must follow the members' order; two swapped
    // texts would still compile.
    return {textOfRow(RegistrationDateRow), textOfRow(MakeRow),      textOfRow(ModelRow),
            textOfRow(TheftDateRow),        textOfRow(TheftPlaceRow), textOfRow(MarketValueRow)};
}

QString compose(const Values& v)
{
    // The pieces are joined with nothing between them, so the blanks around a value have to stand
    // in the neighbouring phrases.
    return QStringList{QStringLiteral(" The insured "),
                       makeAndModel(v),
                       QStringLiteral(" is of model having date of "),
                       QStringLiteral(" registration "),
                       v.registrationDate,
                       QStringLiteral(". This vehicle is stolen on "),
                       v.theftDate,
                       QStringLiteral(" at "),
                       v.theftPlace,
                       QStringLiteral(" ie."),
                       QStringLiteral(" insured vehicle was in use for a period from "),
                       v.registrationDate,
                       QStringLiteral(" as per our enquiries in the"),
                       QStringLiteral(" local market of second hand private vehicle and with the agents dealing in "
                                      "sales and purchases"),
                       QStringLiteral(" of second hand vehicle. Market value of this "),
                       makeAndModel(v),
                       QStringLiteral(" at the time of theft ie. as on may have been about Rs. "),
                       v.marketValue}
        .join(QString());
}

} // namespace vesk::MarketValueParagraph
