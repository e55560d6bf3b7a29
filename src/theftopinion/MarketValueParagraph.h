#pragma once

#include <QString>
#include <functional>

namespace vesk {

// The paragraph that opens a theft opinion's market-value text, composed from rows of the
// particulars grid. The rows are read by their place in the grid, heading rows counted,
// which the shipped definition rows keep.
namespace MarketValueParagraph {

inline constexpr int RegistrationDateRow = 3;
inline constexpr int MakeRow = 4;
inline constexpr int ModelRow = 5;
inline constexpr int TheftDateRow = 23;
inline constexpr int TheftPlaceRow = 24;
inline constexpr int MarketValueRow = 30;

struct Values
{
    QString registrationDate;
    QString make;
    QString model;
    QString theftDate;
    QString theftPlace;
    QString marketValue;
};

// The values from the grid's rows: textOfRow gives the shown value of a grid row (empty for a
// heading row or a row the grid does not have).
Values fromRows(const std::function<QString(int gridRow)>& textOfRow);

// The paragraph with the values where the date of registration, the make and model (one
// blank between them), the date and place of the theft and the amount stand.
QString compose(const Values& values);

} // namespace MarketValueParagraph

} // namespace vesk
