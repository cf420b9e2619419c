/*
 * Provides a component that records its lifecycle callbacks so that tests can compare their order
 * across objects. All probes write to one shared journal, and Take empties it, so a test has to
 * drain it before the part it wants to see.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Static.h"
#include "engine/scene/Fields.h"

namespace engine {

/// Writes its callbacks into one journal, as "name.Callback".
class Probe : public Component {
public:
    static inline Static<std::vector<std::string>> journal;

    /// What has been written since the last call.
    static std::vector<std::string> Take() { return std::exchange(*journal, {}); }

    void Bind(Fields& fields) override {
        fields.Read("number", number);
        fields.LinkOptional("partner", partner);
    }

    int number = 0;
    Ref<Probe> partner;
    std::function<void(const std::string& callback)> react;

protected:
    void OnCreate() override { Note("Create"); }
    void OnActivate() override { Note("Activate"); }
    void OnBegin() override { Note("Begin"); }
    void OnFrame() override { Note("Frame"); }
    void OnDeactivate() override { Note("Deactivate"); }
    void OnRemove() override { Note("Remove"); }

private:
    // The entry is written before react runs, so callbacks that react sets off are listed after
    // the one that caused them.
    void Note(const std::string& callback) {
        journal->push_back(GetObject().name + "." + callback);
        if (react) react(callback);
    }
};

}  // namespace engine
