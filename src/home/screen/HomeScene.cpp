/*
 * Runs the home screen. On arrival OnBegin connects the buttons and events, fills the display,
 * starts the energy routine, and may go straight into a level or queue offers. Most buttons open a
 * popup, and several prepare its template on the press that comes before the click. Later changes
 * of coins, character or purchases come in as events that refresh the display, while energy is
 * topped up by a routine that looks once a second.
 */
#include "home/screen/HomeScene.h"

#include "core/app/DataContains.h"
#include "core/app/GameController.h"
#include "core/app/PathTemplates.h"
#include "core/audio/MusicManager.h"
#include "core/data/DataManager.h"
#include "core/events/EventDispatcher.h"
#include "core/language/LanguagePanel.h"
#include "core/loading/Context.h"
#include "core/popups/ConfirmBox.h"
#include "core/system/RateBox.h"
#include "core/system/RateRule.h"
#include "core/system/SettingBox.h"
#include "core/text/Localization.h"
#include "core/util/Helper.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "gameplay/scene/GamePlayController.h"
#include "home/characters/CharacterStage.h"
#include "home/characters/UpgradePlayerBox.h"
#include "home/menu/WatchVideo.h"
#include "home/modes/ModeBox.h"
#include "home/modes/SubMode.h"
#include "home/offers/Premium.h"
#include "home/packs/IapController.h"
#include "home/play/Energy.h"
#include "home/screen/CharacterProgress.h"
#include "home/screen/HomeController.h"
#include "home/shop/InappBox.h"
#include "rewards/daily_login/New_DailyLogin.h"
#include "rewards/effects/MoneyEffectController.h"
#include "rewards/lucky_spin/LuckySpin.h"
#include "services/ads/AdmobAds.h"
#include "services/remote/RemoteKeys.h"

namespace game {
namespace {

constexpr Remote<int> kWheelHandLevel{"level_tut_lucky_spin", 8};
constexpr Remote<int> kCalendarLevel{"level_start_show_daily_login", 5};
constexpr float kPopupDelay = 0.5f;

/// Reads the template of a popup as soon as its button is pressed, and asks for its pictures, so that the click that
/// follows only builds it.
auto PrepareOnPress(std::string_view path) {
    // The lambda keeps a view, not a copy, of the path, so the text must live as long as the
    // button's listener. The path constants passed in here do.
    return [path] { Template{path}.Prepare(); };
}

}  // namespace

REGISTER_COMPONENT(HomeScene);

void HomeScene::Bind(Fields& fields) {
    fields.Link("btPlay", btPlay);
    fields.Link("btSettings", btSettings);
    fields.Link("btEnergy", btEnergy);
    fields.Link("btCoin", btCoin);
    fields.Link("btGem", btGem);
    fields.Link("btNoAds", btNoAds);
    fields.Link("btUpgradePlayer", btUpgradePlayer);
    fields.Link("btnLuckySpin", btnLuckySpin);
    fields.Link("openSubMode", openSubMode);
    fields.Link("btLanguage", btLanguage);

    fields.Link("imgEnergy", imgEnergy);
    fields.Link("imgCoin", imgCoin);
    fields.Link("imgGem", imgGem);
    fields.Link("txtEnergyRequire", txtEnergyRequire);
    fields.Link("nameLevelTxt", nameLevelTxt);
    fields.Link("horizGroupPlay", horizGroupPlay);
    fields.Link("tfPlayer", tfPlayer);
    fields.LinkOwn(characterProgress);

    fields.Link("handPlayTut", handPlayTut);
    fields.Link("handLuckyWheekTut", handLuckyWheekTut);
    fields.Link("handTutSubMode", handTutSubMode);
    fields.Link("splash", splash);
}

void HomeScene::RefreshUI() {
    tfPlayer->Show(DataManager::CurrentIDPlayer());
    characterProgress->Refresh();
    const int level = DataManager::CurrentLevel();
    // Level 0 is the tutorial, which gets no number.
    nameLevelTxt->text = level > 0 ? fmt::format("Level {}", level) : "";
    btNoAds->SetActive(false);
}

void HomeScene::OnClickPlay() {
    // The last level can still be played. If MaxLevel were 50, level 50 would start and 51 would
    // bring the message.
    if (DataManager::CurrentLevel() > DataManager::MaxLevel) {
        HomeController::ShowNoMoreLevels();
    } else {
        HomeController::Instance()->GotoPlay();
    }
    PlaySfx(&MusicManager::sfxClickButton);
}

void HomeScene::OnClickSettings() {
    SettingBox::Setup()->Show();
    PlaySfx(&MusicManager::sfxClickButton);
}

void HomeScene::OnClickEnergy() { InappBox::Setup(TypeItem::Energy)->Show(); }

void HomeScene::OnClickCoin() { InappBox::Setup(TypeItem::Coin)->Show(); }

void HomeScene::OnClickGem() { InappBox::Setup(TypeItem::Gem)->Show(); }

void HomeScene::OnClickNoAds() {
    IapController::Instance()->BuyProduct(TypePackIAP::ROMOVE_ADS);
    PlaySfx(&MusicManager::sfxClickButton);
}

void HomeScene::OnClickUpgradePlayer() {
    // Opens the tab that the latest Refresh chose, where a character can be bought if there is one
    // to buy.
    UpgradePlayerBox::Setup()->Show(characterProgress->idTabPlayerUpgrade);
    characterProgress->EndTutorial();
}

void HomeScene::OnClickLuckySpin() {
    LuckySpin::Setup();
    // Hides the hand for this visit. On the next arrival ShowHands decides again from the stored
    // tutorial state.
    handLuckyWheekTut->SetActive(false);
}

void HomeScene::OnClickSubMode() { ModeBox::Setup()->Show(); }

void HomeScene::OpenLanguagePopup() { LanguageBox::Setup()->Show(); }

void HomeScene::ExitGame() { Engine::Instance().Quit(); }

void HomeScene::TestLuckySpin_OnClick() {
    StartRoutine(Helper::StartAction({this, [] { LuckySpin::Setup(); }}, 0));
}

void HomeScene::OpenRatePopup() { RateBox::Setup()->Show(); }

void HomeScene::OnBegin() {
    GameController::Instance()->isSceneGamePlay = false;
    // A player who comes back from Endless or Rescue finds the choice of modes open again.
    if (GameController::Instance()->gameMode != GameMode::Mission) OnClickSubMode();
    BaseScenes::OnBegin();
    MoneyEffectController::Instance()->InitState(Camera::WorldPointOf(*imgEnergy), Camera::WorldPointOf(*imgCoin),
                                                 Camera::WorldPointOf(*imgGem));
    BindButtons();
    Listen();
    RefreshUI();
    UpgradePlayerBox::BuildAhead();
    StartRoutine(RegenerateEnergy());
    StartRoutine(ArrangePlayButton());

    // Starting a level that could not be loaded would only lead back here, for ever.
    const bool hasFailed = std::exchange(*GamePlayController::hasFailedToLoad, false);
    // The flag was cleared as it was read, so a failed load holds back the automatic start on this
    // arrival alone.
    if (!hasFailed && DataManager::CurrentLevel() <= kLevelPlayImmediately()) StartRoutine(PlayImmediately());
    ShowHands();

    MakeOneOffer();
    HomeController::ShowPreminumDailyGift();
    // This does not depend on the offer made above, so both can be queued for the same arrival.
    if (DataManager::CurrentLevel() >= kCalendarLevel() && New_DailyLogin::HasNewReward()) {
        StartRoutine(
            Helper::StartAction({HomeController::Instance().Get(), &HomeController::ShowDailyLogin}, kPopupDelay));
    }

    AdmobAds::Instance()->CheckResetCaping();
    AdmobAds::Instance()->ReloadAds();
    LanguagePanel::SetDefaultLanguage();
}

// The first action is empty and carries the "No" label, while the second quits and carries "Yes".
// Actions and labels have to be swapped together, or "No" would close the game.
void HomeScene::OnBaseBack() {
    // The safe answer takes the place of "Yes".
    ConfirmBox::Setup()->AddMessageYesNo(Localization::Get("tit_quit"), Localization::Get("lb_quit"), {},
                                         {this, ExitGame}, Localization::Get("s_No"), Localization::Get("s_Yes"));
}

void HomeScene::BindButtons() {
    btPlay->onClick.Add(this, &HomeScene::OnClickPlay);
    btSettings->onClick.Add(this, OnClickSettings);
    btEnergy->onClick.Add(this, OnClickEnergy);
    btCoin->onClick.Add(this, OnClickCoin);
    btGem->onClick.Add(this, OnClickGem);
    btNoAds->onClick.Add(this, OnClickNoAds);
    btUpgradePlayer->onClick.Add(this, &HomeScene::OnClickUpgradePlayer);
    btnLuckySpin->onClick.Add(this, &HomeScene::OnClickLuckySpin);
    openSubMode->onClick.Add(this, OnClickSubMode);
    btLanguage->onClick.Add(this, OpenLanguagePopup);

    // A tap lasts a few frames, in which what it opens is read, and the frame that opens it has less to do.
    btSettings->onPress.Add(this, PrepareOnPress(PathTemplates::SETTING_BOX));
    // The three buttons open the same shop box on different items, so they prepare one template.
    for (Button* shop : {btEnergy.Get(), btCoin.Get(), btGem.Get()}) {
        shop->onPress.Add(this, PrepareOnPress(PathTemplates::SHOP_BOX));
    }
    btnLuckySpin->onPress.Add(this, PrepareOnPress(PathTemplates::LUCKY_SPIN));
    // The modes popup is also built ahead, not just read, which takes a routine that can wait for
    // the next frame.
    openSubMode->onPress.Add(this, [this] { StartRoutine(PrepareModes()); });
    btLanguage->onPress.Add(this, PrepareOnPress(PathTemplates::LANGUAGE_BOX));
}

// A tap lasts two frames at the least: the first reads the template, and the second builds the popup.
Routine HomeScene::PrepareModes() {
    Template{PathTemplates::MODE_BOX}.Prepare();
    co_await NextFrame();
    ModeBox::BuildAhead();
}

void HomeScene::Listen() {
    // Coins and gems affect only the progress toward the next character. The other two events
    // reload the character on show and the level name as well.
    RegisterListener(EventID::COIN_GEM_CHANGE, {characterProgress.Get(), &CharacterProgress::Refresh});
    RegisterListener(EventID::SELECT_PLAYER, {this, &HomeScene::RefreshUI});
    RegisterListener(EventID::BUY_PRODUCT_SUCCESS, {this, &HomeScene::RefreshUI});
}

void HomeScene::ShowHands() {
    const std::int64_t level = DataManager::CurrentLevel();
    // Marks the first level that does not start by itself. If levels up to 2 start at once, the
    // hand appears on level 3. The level is held in 64 bits, so the subtraction cannot overflow.
    handPlayTut->SetActive(level - 1 == kLevelPlayImmediately());
    handLuckyWheekTut->SetActive(level >= kWheelHandLevel() && DataManager::IsTutedWheel() == 0);
    handTutSubMode->SetActive(kEndlessMode.IsNews() || kRescueMode.IsNews());
}

// At most one branch runs per arrival: the premium offer goes first, then the video, and the
// rating rule is asked when neither is due.
void HomeScene::MakeOneOffer() {
    if (HomeController::IsShowPreminum()) {
        StartRoutine(Helper::StartAction({this, [] { Premium::Setup(); }}, kPopupDelay));
    } else if (HomeController::IsShowPopupAds()) {
        StartRoutine(Helper::StartAction({this, [] { WatchVideo::Setup(); }}, kPopupDelay));
    } else {
        RateRule::OfferOnArrival();
    }
}

Routine HomeScene::RegenerateEnergy() {
    txtEnergyRequire->text = std::to_string(DataManager::EnergyForPlay());
    // The first pass runs without a wait, so units that fell due while the player was away are
    // added on arrival. Later passes change nothing until the stored time is reached, and the
    // routine ends once energy is full.
    while (!Energy::IsFull()) {
        Energy::Refill();
        co_await Seconds(1);
    }
}

Routine HomeScene::ArrangePlayButton() {
    co_await Seconds(0.05f);
    horizGroupPlay->SetEnabled(true);
}

// Covers the home screen with the splash while the level is started as if the play button had been
// clicked.
Routine HomeScene::PlayImmediately() {
    splash->SetActive(true);
    // No fade can start until the one that has led here is over.
    co_await Until([] { return !Context::IsChangingScene(); });
    OnClickPlay();
    // The splash stays up only if the click has set off a scene change. When it has led to the
    // shop or a try-out offer instead, the splash is removed so that the player can see and answer
    // it.
    splash->SetActive(Context::IsChangingScene());
}

}  // namespace game
