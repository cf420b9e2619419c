#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// The file's first line, or an empty text.
std::string ReadFirstLine(const std::string& path);

/// What a write must outlast. Only a power cut makes it wait for the disk.
enum class Outlast { Crash, PowerCut };

/// Replaces the file whole or not at all. A failure is logged.
bool WriteFileAtomically(const std::string& path, std::string_view content, Outlast outlast = Outlast::Crash);

/// Adds to the end of the file, all of `content` or none. A failure is logged.
bool AppendToFile(const std::string& path, std::string_view content);

}  // namespace platform
