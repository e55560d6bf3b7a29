#pragma once

namespace vesk {

// Registers, by command id, the windows that the ribbon's commands open (masters,
// settings, registers, office and utility windows). Each subsystem adds its lines here.
void registerCommandWindows();

} // namespace vesk
