#include "core/app/Config.h"

#include "core/data/Stored.h"
#include "core/data/StringHelper.h"

namespace game::Config {

// Zero stands for "not stored yet", so the first call writes versionCode and later calls leave it
// alone.
int VersionFirstInstall() {
    constexpr Stored<int> kFirstInstall{StringHelper::VERSION_FIRST_INSTALL};
    if (kFirstInstall() == 0) kFirstInstall.Set(versionCode);
    return kFirstInstall();
}

}  // namespace game::Config
