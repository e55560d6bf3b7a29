/*
 * Runs one preview window from the stack, so it is destroyed on return.
 */
#include "printpreview/ShowPrintPreview.h"

#include "platform/grid/GridTypes.h"
#include "printpreview/PrintPreview.h"

namespace vesk {

void ShowPrintPreview()
{
    PrintPreview window;
    window.move(twipsToPixels(10), twipsToPixels(10));
    window.showModal();
}

} // namespace vesk
