#pragma once

#include "core/popups/ShrinkingBox.h"
#include "services/update/UpdateStatus.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace game {

/// Tells of a newer version. A forced notice leaves no way out but the store.
class UpdateNewVersionBox : public ShrinkingBox {
public:
    /// Does not open it.
    static Ref<UpdateNewVersionBox> Setup();
    static bool IsUp() { return instance && instance->IsOpen(); }

    void Bind(Fields& fields) override;

    using ShrinkingBox::Show;
    void Show(const UpdateStatus& updateData);

    void OnToggleDontShowChange(bool isChoice);

protected:
    void OnCreate() override;

private:
    void OpenStore() const;

    static inline Ref<UpdateNewVersionBox> instance;

    Ref<Text> titleTxt;
    Ref<Text> descriptionTxt;
    Ref<Toggle> dontShowAgainToggle;
    Ref<Button> lateBtn;
    Ref<Button> updateBtn;
    Ref<Button> updateNowBtn;
    Ref<Button> closeBtn;
    std::string storeUrl;
};

}  // namespace game
