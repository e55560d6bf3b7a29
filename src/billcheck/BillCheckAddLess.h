#pragma once

#include "totals/SignedSums.h"

#include <QWidget>

namespace vesk {

class Recordset;
class VeskGrid;

// The bill check's add/less values Excessgrid: the compulsory excess (changed only in the
// assessment), the imposed and voluntary excess, the bill check's own salvage, towing and
// spot repair charges, each with its sign.
class BillCheckAddLess : public QWidget
{
    Q_OBJECT

public:
    enum Col { KindCol = 0, CaptionCol, AmountCol, FieldCol, SignCol, ColCount };
    static constexpr int ValueRows = 6;

    explicit BillCheckAddLess(QWidget* parent = nullptr);

    VeskGrid* Excessgrid() const { return m_grid; }

    // The stored values into column 2 of rows 1 to 6 (Null: an empty cell).
    void load(const Recordset& policy, const Recordset& finalPage2);
    // Rows 2 to 6 into the report's FinalSheet2 record; a value its whole-number field
    // rounded is shown rounded.
    void Save_FbcAddLess(Recordset& finalPage2);
    // The stored excesses back into rows 1 to 3, then the values that add and those that
    // take off, by the sign column.
    SignedSums::AddLess Calc_FbcExcess(const Recordset& policy, const Recordset& finalPage2);
    // The values as they stand, by the sign column.
    SignedSums::AddLess signedSums() const;
    // The values as the report stores them (what load shows), by their signs.
    static SignedSums::AddLess storedSums(const Recordset& policy, const Recordset& finalPage2);
    // The assessment's add/less grid by position: its row count and columns 0 to 3; the
    // signs stay.
    void copyFrom(const VeskGrid& fgaddless);

Q_SIGNALS:
    void valueEdited(int row);

private:
    VeskGrid* m_grid;
};

} // namespace vesk
