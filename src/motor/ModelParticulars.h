#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace vesk {

class ParticularsGrid;

// A vehicle particular as an earlier report stored it: the field's name and its value as
// text (empty for Null).
using ModelParticular = std::pair<QString, QString>;

// The nine vehicle particulars of the latest stored report of the model (body, class,
// permit, fuel, licence, compulsory excess, salvage, laden and unladen weight); none when
// no report has the model.
QList<ModelParticular> ModelParticulars(qint32 modlno);

// The vehicle particulars of an earlier report of the model into the rows of the same
// field names (letter case ignored); particulars without a row are passed over.
void Copy_ModelParticulars(ParticularsGrid& fg, qint32 modelKey);

} // namespace vesk
