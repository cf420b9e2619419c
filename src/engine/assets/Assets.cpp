#include "engine/assets/Assets.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/LoadError.h"
#include "platform/StartupError.h"

namespace engine {

namespace fs = std::filesystem;

AssetFolders AssetFolders::BesideProgram() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) throw platform::StartupError("the game cannot find its own folder: " + error.message());
    const fs::path folder = program.parent_path();
    return {{folder / "assets"}, folder / "bitmaps"};
}

Assets::Assets(AssetFolders folders) : folders(std::move(folders)) {}

std::optional<std::string> Assets::Find(std::string_view path) const {
    for (const fs::path source : folders.sources) {
        std::error_code ignored;
        if (fs::is_regular_file(source / path, ignored)) return source / path;
    }
    return std::nullopt;
}

std::string Assets::Read(std::string_view path) const {
    const std::ifstream file(Find(path).value_or(""), std::ios::binary);
    if (!file) throw LoadError({std::string{path}}, "the file is missing or cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view ending) const {
    std::set<std::string> names;
    for (const fs::path source : folders.sources) {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(source / folder, ignored)) {
            const std::string name = entry.path().lexically_relative(source / folder);
            if (name.ends_with(ending)) names.insert(name.substr(0, name.size() - ending.size()));
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace engine
