#pragma once

namespace vesk {

// True while attached photographs are to print: the "Photo Attach" box of the preview
// windows; the layouts' photo sections read it at every format.
inline bool PhotoAttachOn = false;

} // namespace vesk
