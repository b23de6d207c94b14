#pragma once
// The level list's files: the map directory's ".xml" files, in listing order.

#include <filesystem>
#include <string>
#include <vector>

/// The names (with extension) of the files of `levelsFolder` whose extension is exactly ".xml", compared
/// case-sensitively, so "Level 9.XML" is not a level here.
std::vector<std::string> ListLevelFiles(const std::filesystem::path& levelsFolder);
