/*
 * Checks that each character in the table has a player template whose figure can play the clips
 * idle, move and atk.
 */
#include "check/ContentCheck.h"
#include "core/app/DataContains.h"
#include "gameplay/player/PlayerController.h"
#include "home/characters/DataPlayer.h"

namespace check {
namespace {

using namespace game;

void CheckTemplate(const DataPlayerModle& character, Report& report) {
    const Template source{"Players/" + character.GameTemplateName()};
    if (!report.Expect(source.Exists(), "tables/Characters.json", character.name + " has no template in Players/")) {
        return;
    }

    // Below an inactive object none of its callbacks run.
    const Ref<Object> shelf = Scene::Instance().CreateObject("shelf");
    // This has to come before the player is created below it; otherwise his callbacks could run
    // during the check.
    shelf->SetActive(false);
    report.Try([&] {
        const auto figure = source.Create<PlayerController>(shelf.Get())->GetObject().GetInChildren<PlayerFigure>();
        for (const std::string clip : {"idle", "move", "atk"}) {
            report.Expect(figure->GetObject().Get<Skeleton>()->HasClip(clip), "templates/" + source.Path() + ".xml",
                          "the figure has no clip " + clip);
        }
    });
    // Stands outside Try, so that the shelf and what was created below it also go when loading or
    // a lookup in the template fails.
    shelf->Remove();
}

void CheckPlayers(Report& report) {
    for (const DataPlayerModle& character : Tables().dataPlayer->datas) CheckTemplate(character, report);
}

const Check kPlayers{CheckPlayers};

}  // namespace
}  // namespace check
