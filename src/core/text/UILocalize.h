#pragma once

#include "core/Prelude.h"
#include "engine/ui/Text.h"

namespace game {

/// Base of the components that show their text anew when the language changes.
class LocalizeBehaviour : public Component {
public:
    virtual void OnLocalize() = 0;
};

/// Keeps its object's label translated. Without a `key` the authored text is the key.
class UILocalize : public LocalizeBehaviour {
public:
    void Bind(Fields& fields) override;
    void OnLocalize() override;

    std::string key;

protected:
    void OnActivate() override;
    void OnBegin() override;

private:
    Ref<Text> label;
    bool mStarted = false;
};

/// A translated text and a number: "Day 3".
class UILocalizeWithNumber : public Component {
public:
    void Bind(Fields& fields) override;
    void OnLocalize();

    std::string key;
    int number = 0;

protected:
    void OnActivate() override { OnLocalize(); }
    void OnBegin() override { OnLocalize(); }

private:
    Ref<Text> txtText;
};

}  // namespace game
