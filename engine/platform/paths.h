#pragma once
// Where the application keeps its data and settings, and where the shipped content is.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The per-user data folder: the override when one is set, else `$XDG_DATA_HOME/confluence`, else
/// `~/.local/share/confluence`. A relative XDG_DATA_HOME is ignored, as the XDG base directory rules
/// ask. The folder is not created here.
std::filesystem::path DataFolder();

/// The settings folder: `$XDG_CONFIG_HOME/confluence`, else `~/.config/confluence`. While a data
/// folder override is set this is the override itself, so a `--data-dir` run reads and writes
/// nothing outside that folder.
std::filesystem::path ConfigFolder();

/// Set by the programs from `--data-dir`; an empty path clears it. A relative path is made absolute
/// now, so a later change of working directory does not move the data. Thread-safe.
void SetDataFolderOverride(const std::filesystem::path& folder);

/// The shipped content folder (holding Resources/ and StreamingAssets/), found by FindContentFolder
/// from the environment, the executable's location and the build's source tree.
std::filesystem::path ContentFolder();

/// The inputs of the content lookup, explicit so the order can be tested without a real install.
struct ContentLookup {
  std::optional<std::string> environmentValue;  ///< CONFLUENCE_CONTENT, when set
  std::filesystem::path executableFolder;       ///< empty when unknown
  std::filesystem::path sourceContentFolder;    ///< the build's own content folder; may be empty
};

/// The first of: `environmentValue` when non-empty (used as given, even if missing, so a wrong
/// value fails loudly rather than silently loading other content); a `content` folder in
/// `executableFolder` or up to three folders above it (an installed game, or a program inside a
/// build tree of the repo); `sourceContentFolder`.
std::filesystem::path FindContentFolder(const ContentLookup& lookup);

}  // namespace engine
