/*
 * Lists the levels of a mode as buttons and starts the one that is clicked. The debug button opens
 * the list on Mission, and the two mode buttons fill it again through LoadData. A click stores the
 * level, mode and player choice in shared state before the fade to the play scene.
 */
#include "gameplay/levels/TestLevels.h"

#include "core/app/GameController.h"
#include "core/app/PathTemplates.h"
#include "core/data/DataManager.h"
#include "core/loading/Context.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/player/PlayerController.h"
#include "platform/Platform.h"

namespace game {
namespace {

/// Opens the picker, and is only there with `--debug`.
class TestLevelsButton : public Component {
    void Bind(Fields& fields) override { fields.LinkOwn(button); }

    void OnBegin() override {
        button->onClick.Add(this, [] { TestLevels::Setup()->LoadData(GameMode::Mission); });
        // Without the debug setting the button switches itself off as it begins.
        SetActive(Host().settings.debug);
    }

    Ref<Button> button;
};

}  // namespace

REGISTER_COMPONENT(TestLevels);
REGISTER_COMPONENT(TestLevelsButton);

Ref<TestLevels> TestLevels::Setup() { return CreateAndActivate(instance, PathTemplates::LIST_LEVEL_TEST); }

void TestLevels::Bind(Fields& fields) {
    ShrinkingBox::Bind(fields);
    fields.Link("lsItems", lsItems);
    fields.Link("missionBtn", missionBtn);
    fields.Link("rescueBtn", rescueBtn);
}

void TestLevels::LoadData(GameMode gameMode) {
    // The old rows go first, so switching modes does not pile up two lists; for Endless the list
    // simply stays empty.
    for (Object* item : lsItems->Children()) item->Remove();
    if (gameMode == GameMode::Endless) return;

    const int count = gameMode == GameMode::Mission ? DataManager::MaxLevel : DataManager::MaxLevelRescue;
    for (int id = 1; id <= count; ++id) {
        const auto item = Template{PathTemplates::ITEM_LEVEL_LIST}.Create<Button>(lsItems.Get());
        item->GetObject().GetInChildren<Text>()->text = fmt::format("Level {}", id);
        // Copies of id and gameMode are captured, since the click comes long after the loop has
        // ended.
        item->onClick.Add(this, [id, gameMode] { ItemClick(id, gameMode); });
    }
}

void TestLevels::OnCreate() {
    missionBtn->onClick.Add(this, [this] { LoadData(GameMode::Mission); });
    rescueBtn->onClick.Add(this, [this] { LoadData(GameMode::Rescue); });
}

// Any mode other than Mission sets the rescue level, which fits the two modes LoadData makes rows
// for.
void TestLevels::ItemClick(int id, GameMode gameMode) {
    (gameMode == GameMode::Mission ? DataManager::CurrentLevel : DataManager::CurrentLevelRescue).Set(id);
    GameController::Instance()->gameMode = gameMode;
    GameController::Instance()->isTutorial = false;
    // PlayerController::SetNewState looks up the character by this id, so it must be set before
    // play begins.
    PlayerController::PlayerId_InGame = DataManager::CurrentIDPlayer();
    Context::FadeTo(Context::SceneName::PLAY_SCENE);
}

}  // namespace game
