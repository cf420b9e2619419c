#pragma once

#include "core/popups/ShrinkingBox.h"

namespace engine {
class Text;
}

namespace game {

/// The popup for notices and yes-or-no questions. A button closes it and then runs its action.
class ConfirmBox : public ShrinkingBox {
public:
    static Ref<ConfirmBox> Setup();

    void Bind(Fields& fields) override;

    /// An empty label reads "Yes" or "No" in the player's language.
    void AddMessageYesNo(std::string_view str, std::string_view message, const Action& actionYes,
                         const Action& actionNo, std::string_view stringYes = {}, std::string_view stringNo = {});
    /// The one button reads as the template labels it, whatever a question wrote there before.
    void AddMessageYes(std::string_view str, std::string_view message, const Action& actionYes = {});
    void AddMessageYesHasCloseBtn(std::string_view str, std::string_view message, const Action& actionYes = {});

protected:
    void OnCreate() override;

private:
    void Offer(Button& button, const Action& action);

    static inline Ref<ConfirmBox> instance;

    Ref<Button> yesBtn;
    Ref<Button> noBtn;
    Ref<Button> closeBtn;
    Ref<Text> textYes;
    Ref<Text> textNo;
    Ref<Text> titleText;
    Ref<Text> messegerText;
    /// The yes button's label as the template has it: the one a notice with a single button shows.
    std::string noticeLabel;
};

}  // namespace game
