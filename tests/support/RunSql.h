#pragma once

#include <string>

/// Runs SQL on a save as an outside tool would, creating the file and its table if need be. Gives the first column of
/// the rows, joined by spaces.
std::string RunSql(const std::string& savePath, const std::string& sql);
