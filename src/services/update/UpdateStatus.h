#pragma once

#include <optional>
#include <string>

namespace game {

/// What the publisher's server says about the newest version.
struct UpdateStatus {
    /// Nothing for a text that is not JSON with an "update" object. Members that are missing or of the wrong kind read
    /// as 0 or as empty.
    static std::optional<UpdateStatus> Parse(const std::string& reply);

    bool IsOptional() const { return status == 1; }
    bool IsForced() const { return status == 2; }

    int status = 0;
    /// The seconds between two optional notices.
    int offset_show = 0;
    // Each is the key of a text, or the text itself.
    std::string title;
    std::string description;
    std::string url_store;
    int version = 0;
};

}  // namespace game
