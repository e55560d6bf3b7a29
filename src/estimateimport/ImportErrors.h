#pragma once

namespace vesk::ImportErrNo {

// Error numbers of the estimate import, as the runtime knows them.
inline constexpr int FileNotFound = 53;
inline constexpr int PermissionDenied = 70; // a password-protected source
inline constexpr int PathAccess = 75;       // a file or folder that cannot be read or written
inline constexpr int BadFileFormat = 321;   // a damaged source, or one of another kind

} // namespace vesk::ImportErrNo
