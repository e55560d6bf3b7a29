#pragma once

#include "platform/reportengine/RenderedReport.h"

class QPainter;

namespace vesk::report {

// Paints one laid-out page. The painter must be scaled so that one unit is one twip.
void paintPage(QPainter& painter, const RenderedPage& page);

// Scales a painter on a device of the given resolution to twips, with a zoom factor.
void scaleToTwips(QPainter& painter, double dotsPerInch, double zoom = 1.0);

} // namespace vesk::report
