// The bodies of the publisher's replies: to the registration and the play log, and from the control endpoint, whose
// title and description the update notice shows.
#include "FuzzHost.h"
#include "engine/text/Markup.h"
#include "services/publisher/API_PHP.h"
#include "services/update/UpdateStatus.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body{TextOf(data, size)};
    game::API_PHP::ReadReply(body);
    if (const auto update = game::UpdateStatus::Parse(body)) {
        engine::ParseMarkup(update->title);
        engine::ParseMarkup(update->description);
    }
    return 0;
}
