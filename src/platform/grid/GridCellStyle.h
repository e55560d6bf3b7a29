#pragma once

#include "platform/grid/GridTypes.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QVariant>

namespace vesk {

// The properties a cell may carry beyond its text; a cell without any has no style at all,
// which keeps a grid of many plain rows small.
struct GridCellStyle
{
    QColor backColor;
    QColor foreColor;
    int bold = -1;      // -1 the grid's own, 0 normal, 1 bold
    int fontSize = 0;   // 0 the grid's own
    int alignment = -1; // Qt::Alignment, -1 the column's
    QPixmap picture;
    GridPictureAlignment pictureAlignment = GridPictureAlignment::Stretch;
    int dataType = -1;  // GridDataType, -1 the column's
    QString format;     // empty: the column's
    QString comboList;
    bool hasComboList = false;
    int wordWrap = -1;  // -1 the grid's own
    QVariant data;
};

} // namespace vesk
