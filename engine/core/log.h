#pragma once
// The host's log: three levels, every line to a file in the data folder (once Init has run), and to
// stderr from a threshold: warnings and errors only, so a player's terminal is not filled with what is
// meant for the file, unless the program is asked to be verbose. Texts are passed through unchanged;
// the formatting overloads use fmt.

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Information, Warning, Error };

namespace log {

/// Where the log file starts afresh: a warning repeated every frame must not fill the disk.
inline constexpr std::size_t kLogFileMaxBytes = 4 * 1024 * 1024;

/// Adds the log file "confluence.log" in `dataFolder` (created when missing). Safe to call again;
/// the last folder wins. The file is appended to across runs; once it would grow past `maxBytes` it
/// becomes "confluence.1.log" (replacing the one before) and a new one starts, so at most twice that
/// stays on disk.
void Init(const std::filesystem::path& dataFolder, std::size_t maxBytes = kLogFileMaxBytes);
/// Stops writing to the log file (stderr and captures go on).
void CloseFile();

void Write(LogLevel level, std::string_view text);
inline void Info(std::string_view text) {
  Write(LogLevel::Information, text);
}
inline void Warning(std::string_view text) {
  Write(LogLevel::Warning, text);
}
inline void Error(std::string_view text) {
  Write(LogLevel::Error, text);
}

template <class... A>
void Info(fmt::format_string<A...> f, A&&... args) {
  Write(LogLevel::Information, fmt::format(f, std::forward<A>(args)...));
}
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... args) {
  Write(LogLevel::Warning, fmt::format(f, std::forward<A>(args)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... args) {
  Write(LogLevel::Error, fmt::format(f, std::forward<A>(args)...));
}

/// Silences stderr output (the file and captures still receive everything). Tests and benchmarks use it.
void SetConsoleEnabled(bool enabled);
/// The least level shown on stderr (Warning unless changed); the file takes every level regardless.
void SetConsoleLevel(LogLevel least);
/// Whether a line of `level` reaches stderr now.
bool ConsoleShows(LogLevel level);

}  // namespace log

struct LogEntry {
  LogLevel level;
  std::string text;
};

/// Records every line logged while it lives. Tests assert the exact texts through it.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const;
  bool Contains(LogLevel level, std::string_view text) const;
  /// Number of entries of `level` whose text contains `fragment`.
  int Count(LogLevel level, std::string_view fragment = {}) const;
  void Clear();

 private:
  struct Sink;
  std::shared_ptr<Sink> _sink;
};

}  // namespace engine
