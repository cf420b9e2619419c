/*
 * Answers reads from a map in memory and hands changes to a SaveWriter, which commits them on its
 * own thread. A setter goes through State::Set, which updates the entry and queues it in
 * `pending`; SubmitPending turns that queue into one batch. Flush only raises a flag that EndFrame
 * acts on, while CommitNow submits regardless of the flag and waits for the writer.
 */
#include "platform/storage/Preferences.h"

#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/storage/KeyCensus.h"
#include "platform/storage/SaveRecovery.h"
#include "platform/storage/SaveWriter.h"

namespace platform {
namespace {

struct Entry {
    SavedValue value;
    // True while `pending` points at this entry, so that a key set many times between two submits
    // is queued once.
    bool isPending = false;
};

// With `is_transparent` here and in std::equal_to<>, find takes a string_view without building a
// std::string for each lookup.
struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
};

using Entries = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

}  // namespace

struct Preferences::State {
    explicit State(OpenedSave save) : writer(std::move(save.file)) {
        // Loaded values bypass Set, so opening a save leaves nothing pending.
        for (auto& [key, value] : save.values) entries[key].value = std::move(value);
    }

    const SavedValue& Get(std::string_view key) const {
        static const SavedValue kAbsent;
        census.Note(key);
        const auto found = entries.find(key);
        return found == entries.end() ? kAbsent : found->second.value;
    }

    void Set(std::string_view key, SavedValue value) {
        auto found = entries.find(key);
        if (found == entries.end()) found = entries.emplace(key, Entry{}).first;
        Entry& entry = found->second;
        // The kind counts too: an int 1 replaced by a float 1 is a change. Deleting an unknown key
        // stops here, as its fresh entry is already empty.
        if (entry.value == value) return;
        entry.value = std::move(value);
        // A rehash moves no elements of an unordered_map, so the pointer survives later
        // insertions.
        if (!std::exchange(entry.isPending, true)) pending.push_back(&*found);
    }

    void SubmitPending() {
        isFlushAsked = false;
        if (pending.empty()) return;
        SavedValues changes;
        for (auto* item : pending) {
            // Copied, not moved, because reads go on being answered from the entry.
            changes.emplace(item->first, item->second.value);
            item->second.isPending = false;
        }
        pending.clear();
        writer.Submit(std::move(changes));
    }

    /// An entry is emptied but never erased, so `pending` may point at it.
    Entries entries;
    std::vector<Entries::value_type*> pending;
    bool isFlushAsked = false;
    SaveWriter writer;
    KeyCensus census{"stored"};
};

Preferences::Preferences(const DataFolder& folder) : state(std::make_unique<State>(OpenOrRecoverSave(folder))) {}

Preferences::~Preferences() {
    if (!CommitNow()) Log::Error("The latest progress could not be saved");
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    // A stored float is not converted: 2.5 read as an int gives the fallback.
    const int* const number = std::get_if<int>(&state->Get(key));
    return number ? *number : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const SavedValue& value = state->Get(key);
    if (const float* number = std::get_if<float>(&value)) return *number;
    // Integers beyond 2^24 may be rounded: 16777217 comes back as 16777216.
    if (const int* number = std::get_if<int>(&value)) return static_cast<float>(*number);
    return fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* const text = std::get_if<std::string>(&state->Get(key));
    return text ? *text : std::string(fallback);
}

bool Preferences::Has(std::string_view key) const { return !std::holds_alternative<std::monostate>(state->Get(key)); }

void Preferences::SetInt(std::string_view key, int value) { state->Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { state->Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { state->Set(key, std::string(value)); }

void Preferences::Delete(std::string_view key) { state->Set(key, {}); }

void Preferences::Flush() { state->isFlushAsked = true; }

void Preferences::EndFrame() {
    if (state->isFlushAsked) state->SubmitPending();
}

bool Preferences::CommitNow() {
    state->SubmitPending();
    return state->writer.Drain();
}

bool Preferences::AwaitCommits() { return state->writer.Drain(); }

}  // namespace platform
