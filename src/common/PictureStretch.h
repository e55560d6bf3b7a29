#pragma once

class QLabel;

namespace vesk {

// Draws the source box's picture stretched over the whole inner area of the target box,
// without keeping its aspect ratio (the photo thumbnails). A source without a picture
// draws nothing.
void StretchPicture(const QLabel* source, QLabel* target);

} // namespace vesk
