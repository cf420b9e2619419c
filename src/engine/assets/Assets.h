#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/Service.h"

namespace engine {

struct AssetFolders {
    /// `assets/` and `bitmaps/` beside the running program.
    static AssetFolders BesideProgram();

    /// Searched in order, so that tests can put their own files in front of the game's.
    std::vector<std::string> sources;
    /// Holds `2x/`, `1x/`, `0.75x/`, `0.5x/` and `0.25x/`, which the build renders from the art.
    std::string bitmaps;
};

/// The authored files, by their paths below `assets/`, and what has been loaded from them.
class Assets : public Service<Assets> {
public:
    explicit Assets(AssetFolders folders);

    /// The file's place on disk.
    std::optional<std::string> Find(std::string_view path) const;

    /// Whether files are there, as `Find` would say, from one reading of each folder: for many files of one folder.
    /// What a folder gains after its first reading is not seen.
    class Lookup {
    public:
        bool Exists(std::string_view path);

    private:
        std::map<std::string, std::set<std::string, std::less<>>, std::less<>> folders;
    };

    /// The names of the files right in that folder, in any of the sources.
    std::set<std::string, std::less<>> FilesIn(std::string_view folder) const;

    /// Throws a `LoadError` when the file is missing.
    std::string Read(std::string_view path) const;
    /// Its first and last `bytes`, one after the other, or the whole file when it is no longer than both. Throws a
    /// `LoadError` when the file is missing.
    std::string ReadEnds(std::string_view path, std::size_t bytes) const;

    /// The files below `folder` with this ending, sorted, and named without either: "UI/ConfirmBox".
    std::vector<std::string> List(std::string_view folder, std::string_view ending) const;

    const std::string& BitmapFolder() const { return folders.bitmaps; }

    /// What `T::Load(name)` returns, loaded on first use and kept at one address until the app ends.
    template <class T>
    const T& Get(std::string_view name) {
        auto& shelf = loaded[typeid(T)];
        auto found = shelf.find(name);
        if (found == shelf.end()) found = shelf.emplace(name, std::make_shared<T>(T::Load(std::string{name}))).first;
        return *static_cast<const T*>(found->second.get());
    }

    template <class T>
    bool Has(std::string_view name) {
        return loaded[typeid(T)].contains(name);
    }

private:
    AssetFolders folders;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> loaded;
};

}  // namespace engine
