#pragma once

#include <string_view>

/// The constants of this build.
namespace game::Config {

constexpr int versionCode = 2020102601;
/// The version that start-up, the update check and the publisher's server compare.
constexpr int VersionCodeAll = versionCode / 100;
constexpr std::string_view versionName = "Version:1.2.9";
constexpr std::string_view settingProductName = "Velkrane 2";
constexpr std::string_view package_name = "com.brasmoor.velkrane2";
constexpr std::string_view OPEN_LINK_RATE = "market://details?id=com.brasmoor.velkrane2";

// The game's id at the publisher's server, and the paths there. The server's address is a setting.
constexpr int ID_GAME = 2;
constexpr std::string_view LINK_SERVER = "/api/log_event.php";
constexpr std::string_view LINK_SERVER_USER_DATA = "/api/register.php";
constexpr std::string_view LINK_SERVER_GET_VERSION_UPDATE = "/android/apps/control-new.php";

/// The version that was installed first; the first call stores it.
int VersionFirstInstall();

}  // namespace game::Config
