#pragma once

namespace vesk::report {
class ReportObject;
}

namespace vesk {

// Lays out two field objects in the first one's designed place (twips):
// flag True: both stand where a stands, with b's width;
// flag False: a takes the left half less 100, a gap of 100 follows and b the rest.
// It works from the designed geometry, so repeating it at every pass gives the same result.
void SplitFieldWidth(report::ReportObject& a, report::ReportObject& b, bool flag);

} // namespace vesk
