#pragma once

#include <QString>

class QWidget;

namespace vesk {

// The key code of F10: the mode that stores a field's text as its default.
inline constexpr int StoreDefaultTextMode = 121;

// Mode 121 stores the control's text as the DefaultText row of defaID (adding the row when
// there is none); any other mode loads the stored default into the control, which stays
// as it was when the id has no row.
void GetSetDefaultText(QWidget* control, const QString& defaID, int mode);

} // namespace vesk
