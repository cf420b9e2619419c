#pragma once

#include "core/popups/BaseBox.h"

namespace game {

/// Base of the many popups that close by shrinking away.
class ShrinkingBox : public BaseBox {
public:
    /// Runs whenever closing starts.
    Action moreActionOff;
    /// Runs once, when the panel has shrunk.
    Action actionHide;

protected:
    void OnStart() override {
        BaseBox::OnStart();
        backObj->timeAnimClose = kScaleTime;
    }

    void ActionDoOff() override {
        moreActionOff();
        ScaleOut({this, [this] { RunOnce(actionHide); }});
    }
};

}  // namespace game
