#pragma once

#include "core/Prelude.h"
#include "gameplay/display/DataRewardEnless.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One tier's marker on the Endless bar.
class ProgessRewardEnlessElement : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<Text> numReward;
    Ref<Object> objModel;
    /// The mark of a tier that has been reached.
    Ref<Object> activeReward;
};

/// The bar of an Endless run. It counts the cleared levels and the green knives that they earn; the end box pays them.
class ProgessRewardEnless : public Component {
public:
    void Bind(Fields& fields) override;

    /// At the start of a run.
    void Init();
    void AddProcess(int pass);
    void SetActiveContent(bool active);

    // The totals of the run.
    static inline Static<int> currentPassTotal;
    static inline Static<int> totalKinfeClaim;

    /// The tiers reached in this round.
    int currentRank = 0;
    /// Whether this run has gone further than any before it.
    bool isNewBest = false;

private:
    void ResetProgess();
    void OnBarMoved(int pass);
    void AnimDoneRewardElemet(int id);
    float FractionOfRound(int pass) const;
    Tween MoveBar(int pass);

    Ref<Object> content;
    std::vector<Ref<ProgessRewardEnlessElement>> rewards;
    Ref<Image> processBar;
    Ref<Text> levelPassTxt;
    Ref<Object> left;
    Ref<Object> right;
    Ref<Object> flagObj;
    Ref<Object> newBestObj;
    Ref<Text> roundTxt;

    DataRewardEnless dataReward;
    /// The levels cleared in this round.
    int currentPass = 0;
};

}  // namespace game
