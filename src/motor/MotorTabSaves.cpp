#include "motor/MotorReport.h"

namespace vesk {

void MotorReport::Save_Letter() {}      // the covering letters' work fills it
void MotorReport::Save_SpotLines() {}   // the spot damages' work fills it
void MotorReport::Save_FinalSpotHed() {} // the assessment heading's work fills it

} // namespace vesk
