#pragma once

#include "core/Prelude.h"
#include "core/popups/BackObj.h"

namespace game {

/// Base of every popup. A popup is authored inactive, opens by being activated, and closes through its `BackObj`.
class BaseBox : public Component {
public:
    /// How long the panel takes to scale in or out, in real seconds.
    static constexpr float kScaleTime = 0.5f;

    void Bind(Fields& fields) override;

    /// One that is still closing finishes that first, and then opens anew.
    virtual void Show();
    virtual void Hide() {}
    virtual void Close();
    virtual bool CloseCurrentBox();
    virtual void OnClickCloseButton() { CloseCurrentBox(); }

    bool IsOpen() const { return backObj ? backObj->IsOpen() : IsActive(); }
    bool HasAppeared() const { return IsOpen() && !appearance.IsAlive(); }

    Ref<BackObj> backObj;
    Action OnAppearDone;
    /// Runs once, when the popup is deactivated.
    Action actionCloseBase;

protected:
    /// For a popup's `Setup`: makes the scene's one copy unless it has one, and says whether it did. A copy that is
    /// still closing is done with that on return, so that its hooks never see what is set up for the next opening.
    template <class Box>
    static bool CreateOnce(Ref<Box>& instance, std::string_view path) {
        if (instance) {
            instance->FinishClosing();
            return false;
        }
        instance = Template{path}.Create<Box>();
        return static_cast<bool>(instance);
    }

    /// The whole `Setup` of most popups. Empty only in a scene that is being torn down.
    template <class Box>
    static Ref<Box> CreateAndActivate(Ref<Box>& instance, std::string_view path) {
        CreateOnce(instance, path);
        if (instance) instance->SetActive(true);
        return instance;
    }

    /// For a box that is built while the button that opens it is held: its labels are translated now, and not as it
    /// opens, and the next frame that is drawn readies its letters.
    static void PrepareAhead(const BaseBox& box);

    /// At every opening.
    virtual void OnStart();
    /// When closing starts.
    virtual void ActionDoOff() {}
    virtual void DoAppear();

    /// The usual `ActionDoOff`: the panel pulls back and shrinks away, and then `done` runs.
    void ScaleOut(const Action& done = {});
    void FinishClosing();

    void OnActivate() override;
    void OnDeactivate() override;

    Ref<Object> mainPanel;
    bool isAnim = true;
    bool isStack = true;
    /// The popup has appeared once this has ended.
    Tween appearance;

private:
    Action afterScaleOut;
};

}  // namespace game
