#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "services/publisher/PublisherRecords.h"

/// The posts to the publisher's server. Each returns at once, and stores its outcome when a valid reply comes.
/// Without a server in the settings nothing is sent.
namespace game::API_PHP {

void PosDataUser();
void PosDataEvent(const DataPostModel& dataPost);

std::string ExportJsonToPost(const DataPostModel& dataPost);

/// The reply of either post. Nothing unless it is JSON with an integer "status".
std::optional<DataPost> ReadReply(const std::string& text);

/// "yyyyMMddHHmmssffff".
std::string GetTimestamp(DateTime time);

}  // namespace game::API_PHP
