#pragma once

#include <QString>

namespace vesk {

// The zoom controls of the preview windows' status bars.
namespace ZoomRules {

// What the slider pane reports, as the Windows scroll codes.
enum SliderCommand { LineLeft = 0, LineRight = 1, PageLeft = 2, PageRight = 3, ThumbPosition = 4, ThumbTrack = 5,
                     ToLeft = 6, ToRight = 7 };

inline constexpr int SliderMin = 0;
inline constexpr int SliderMax = 200;

// The slider's new zoom for a command at zoom z (thumb at position for ThumbTrack).
int sliderZoom(int z, int command, int position);

// The leading whole number of a zoom text ("150%" gives 150); 0 when it starts otherwise.
int leadingZoom(const QString& text);

} // namespace ZoomRules

} // namespace vesk
