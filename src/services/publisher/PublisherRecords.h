#pragma once

#include <string>
#include <vector>

namespace game {

// What the publisher's server is sent. The fields are named as the server knows them.

/// Who is reporting, and when.
struct Sender {
    /// This device, now.
    static Sender Current();

    std::string ID_User;
    std::string version;
    std::string os;
    std::string date;
};

/// The registration of a device.
struct DataUser : Sender {
    std::string phone_name;
};

/// One Mission level.
struct EventLevelData {
    int id_level = 0;
    /// The win rate.
    float is_win = 0;
    int num_respawn = 0;
    int num_played = 0;
    float time = 10;
    int coin = 0;
    int gem = 0;
    int enegry = 0;
    std::string feedback;
};

/// The play log.
struct DataPostModel : Sender {
    /// In the order of the levels.
    std::vector<EventLevelData> Data_Time_Play;
};

/// The server's answer to either.
struct DataPost {
    /// 0 for a failure.
    int status = 0;
};

}  // namespace game
