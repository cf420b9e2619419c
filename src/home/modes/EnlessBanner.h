#pragma once

#include "home/modes/ModeBanner.h"

namespace game {

/// The Endless card, with the most levels passed in one run.
class EnlessBanner : public ModeBanner {
public:
    EnlessBanner();

    void Bind(Fields& fields) override;

    void Init();
    void InitState();
    void Play();

private:
    void ShowBest(int best);

    Ref<Text> bestScoreTxt;
    Ref<Object> newBestObj;
};

}  // namespace game
