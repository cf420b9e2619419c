/*
 * Shows the best Endless result and counts up to a new one. The result last shown is saved, so
 * InitState can tell a fresh record from one the player has already seen.
 */
#include "home/modes/EnlessBanner.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/modes/SubMode.h"
#include "home/play/PlayGate.h"

namespace game {
namespace {

constexpr Stored<int> REMEMBER_BEST_SCORE{"remember_best_score_enless"};

}  // namespace

REGISTER_COMPONENT(EnlessBanner);

EnlessBanner::EnlessBanner() : ModeBanner(kEndlessMode) {}

void EnlessBanner::Bind(Fields& fields) {
    ModeBanner::Bind(fields);
    fields.Link("bestScoreTxt", bestScoreTxt);
    fields.Link("newBestObj", newBestObj);
}

void EnlessBanner::Init() { playBtn->onClick.Add(this, &EnlessBanner::Play); }

void EnlessBanner::InitState() {
    ShowAccess(true);

    const int shown = REMEMBER_BEST_SCORE();
    const int best = DataManager::BestLevelPassEnless();
    newBestObj->SetActive(shown < best);
    // With 12 shown and a best of 15, the label starts at 12, counts to 15 and saves 15. The next
    // call finds them equal and hides the new-best mark. If the saved number is the higher one,
    // the real best is shown.
    ShowBest(std::min(shown, best));
    if (shown < best) {
        Tween::Count(shown, best, 0.25f, {this, &EnlessBanner::ShowBest});
        REMEMBER_BEST_SCORE.Set(best);
    }
}

void EnlessBanner::Play() { PayAndStart(PlayGate::GotoPlayEndless); }

void EnlessBanner::ShowBest(int best) { bestScoreTxt->text = std::to_string(best); }

}  // namespace game
