#pragma once

#include <string>
#include <string_view>

/// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }
    std::string PathOf(std::string_view name) const;

    /// Creates the folders that `name` leads through.
    void Write(std::string_view name, std::string_view content) const;
    /// Empty when the file is missing.
    std::string Read(std::string_view name) const;

private:
    std::string path;
};
