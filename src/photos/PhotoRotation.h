#pragma once

#include <QString>

namespace vesk::PhotoRotation {

// The message for a photograph that cannot be rotated because it is a GIF.
QString gifRefusal();

// Whether the file can be rotated in place (anything but a GIF).
bool canRotate(const QString& path);

// Turns the photograph by quarter turns clockwise (negative: anticlockwise) and writes it
// back into the same file in its own format, replacing it only once the new picture is
// written whole. A GIF is refused (5), a missing file 53, a file that is no picture 481, a
// photograph too large to open 7 (by its header, before it is decoded).
void rotateFile(const QString& path, int quarterTurns);

} // namespace vesk::PhotoRotation
