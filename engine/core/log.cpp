/*
 * Sends log lines through one spdlog logger to stderr, an optional rotating file and any live
 * captures. All functions share the Logger that TheLogger builds on first use: Init and CloseFile
 * swap its file sink, and a LogCapture adds its own sink for its lifetime. Lines are filtered
 * first by the logger, from information up, then by each sink, so silencing the console leaves
 * file and captures alone.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Information:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}

LogLevel FromSpd(spdlog::level::level_enum level) {
  // Critical counts as Error too; whatever lies below warn becomes Information.
  if (level >= spdlog::level::err) return LogLevel::Error;
  if (level == spdlog::level::warn) return LogLevel::Warning;
  return LogLevel::Information;
}

struct Logger {
  std::shared_ptr<spdlog::logger> logger;
  std::shared_ptr<spdlog::sinks::stderr_sink_mt> console;
  std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> file;
  // Kept apart from the sink's own level, which reads off while the console is disabled.
  spdlog::level::level_enum consoleLevel = spdlog::level::warn;
  bool consoleEnabled = true;

  Logger() {
    console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    console->set_pattern("[%l] %v");
    console->set_level(spdlog::level::warn);
    logger = std::make_shared<spdlog::logger>("confluence", console);
    logger->set_level(spdlog::level::info);
    // Information lines may stay in the file's buffer until a warning or error flushes them.
    logger->flush_on(spdlog::level::warn);
  }
};

Logger& TheLogger() {
  static Logger instance;
  return instance;
}

}  // namespace

namespace log {

void CloseFile() {
  Logger& l = TheLogger();
  auto& sinks = l.logger->sinks();
  if (l.file) sinks.erase(std::remove(sinks.begin(), sinks.end(), l.file), sinks.end());
  l.file.reset();
}

void Init(const std::filesystem::path& dataFolder, std::size_t maxBytes) {
  Logger& l = TheLogger();
  std::error_code ec;
  std::filesystem::create_directories(dataFolder, ec);
  // Without this, a second Init would leave the earlier file sink in the list beside the new one.
  CloseFile();
  auto& sinks = l.logger->sinks();
  try {
    constexpr std::size_t kOldFilesKept = 1;
    l.file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
        (dataFolder / "confluence.log").string(), std::max<std::size_t>(maxBytes, 1), kOldFilesKept);
    l.file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    sinks.push_back(l.file);
  } catch (const spdlog::spdlog_ex& e) {
    // The constructor threw before push_back, so l.file is still null and this warning reaches the
    // remaining sinks.
    Write(LogLevel::Warning, std::string("Log file not available: ") + e.what());
  }
}

void Write(LogLevel level, std::string_view text) {
  // Passing the text as an argument keeps braces in it from being read as format fields.
  TheLogger().logger->log(ToSpd(level), "{}", text);
}

void SetConsoleEnabled(bool enabled) {
  Logger& l = TheLogger();
  l.consoleEnabled = enabled;
  l.console->set_level(enabled ? l.consoleLevel : spdlog::level::off);
}

void SetConsoleLevel(LogLevel least) {
  Logger& l = TheLogger();
  l.consoleLevel = ToSpd(least);
  // Goes through the enabled flag, so a disabled console stays off and takes the new level once
  // enabled.
  SetConsoleEnabled(l.consoleEnabled);
}

bool ConsoleShows(LogLevel level) {
  return TheLogger().console->should_log(ToSpd(level));
}

}  // namespace log

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
  std::vector<LogEntry> entries;

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // The payload is only a view during this call, hence the copy; it is the bare text, without
    // any sink's pattern.
    entries.push_back({FromSpd(msg.level), std::string(msg.payload.data(), msg.payload.size())});
  }
  void flush_() override {}
};

LogCapture::LogCapture() : _sink(std::make_shared<Sink>()) {
  TheLogger().logger->sinks().push_back(_sink);
}

LogCapture::~LogCapture() {
  auto& sinks = TheLogger().logger->sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), _sink), sinks.end());
}

const std::vector<LogEntry>& LogCapture::Entries() const {
  return _sink->entries;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  // Matches the whole text, whereas Count accepts a fragment, and an empty fragment counts every
  // entry of the level.
  return std::any_of(_sink->entries.begin(), _sink->entries.end(),
                     [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
  return static_cast<int>(std::count_if(_sink->entries.begin(), _sink->entries.end(), [&](const LogEntry& e) {
    return e.level == level && e.text.find(fragment) != std::string::npos;
  }));
}

void LogCapture::Clear() {
  _sink->entries.clear();
}

}  // namespace engine
