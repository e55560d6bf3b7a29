#pragma once

#include <QString>

namespace vesk {

struct AppVersion
{
    int major;
    int minor;
    int revision;
};

// The version of this build.
AppVersion appVersion();

// "major.minor.revision", each a plain decimal number.
QString versionText(const AppVersion& version);

} // namespace vesk
