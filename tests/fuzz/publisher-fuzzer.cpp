// The bodies of the publisher's replies: to the registration and the play log, and from the control endpoint, whose
// title and description the update notice lays out, each a key of a text or the text itself.
#include "FuzzHost.h"
#include "core/text/Localization.h"
#include "engine/text/TextLayout.h"
#include "services/publisher/API_PHP.h"
#include "services/update/UpdateStatus.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzHost();
    const std::string body{TextOf(data, size)};
    game::API_PHP::ReadReply(body);
    if (const auto update = game::UpdateStatus::Parse(body)) {
        const auto layOut = [](const std::string& key, engine::Vec2 room) {
            engine::TextLayout::Of(game::Localization::Get(key),
                                   {.fontSize = 40, .minFontSize = 20, .room = room, .wrap = true});
        };
        layOut(update->title, {480, 80});
        layOut(update->description, {480, 240});
    }
    return 0;
}
