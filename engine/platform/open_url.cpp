/*
 * Checks an address and hands it to a replaceable launcher as a separate program argument. OpenUrl
 * refuses whatever IsWebUrl rejects before the launcher is reached, and platforms without an
 * opener here report failure.
 */
#include "engine/platform/open_url.h"

#include "engine/core/log.h"
#include "engine/platform/app_info.h"
#include "engine/platform/spawn_detached.h"

namespace engine {

namespace {

// Returned by reference so that SetUrlLauncher can assign through it; access is not locked.
UrlLauncher& Launcher() {
  static UrlLauncher launcher = SpawnDetached;
  return launcher;
}

// The prefix must already be lower case, because only the text is folded, and only for ASCII
// letters.
bool StartsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix) {
  if (text.size() < lowerPrefix.size()) return false;
  for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lowerPrefix[i]) return false;
  }
  return true;
}

bool IsPrintableAsciiWithoutSpace(std::string_view text) {
  for (char c : text) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the
    // comparison.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7f) return false;
  }
  return true;
}

// The host of "scheme://[user@]host[:port][/path][?query][#fragment]".
std::string_view HostOf(std::string_view afterScheme) {
  // The authority is cut off first, so an '@' in a path is not taken for user details: "a.com/x@b"
  // gives "a.com".
  const std::string_view authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
  const std::size_t at = authority.rfind('@');
  const std::string_view hostAndPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
  return hostAndPort.substr(0, hostAndPort.rfind(':'));
}

}  // namespace

bool IsWebUrl(std::string_view url) {
  std::string_view rest;
  if (StartsWithIgnoringCase(url, "https://"))
    rest = url.substr(8);
  else if (StartsWithIgnoringCase(url, "http://"))
    rest = url.substr(7);
  else
    return false;
  return !HostOf(rest).empty() && IsPrintableAsciiWithoutSpace(url);
}

OpenUrlResult OpenUrl(std::string_view url) {
  if (!IsWebUrl(url)) {
    // The refused text is left out of the log: it may hold control characters aimed at the log.
    log::Warning("Refused to open an address that is not an http or https address");
    return OpenUrlResult::Refused;
  }
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__APPLE__)
  return Launcher()({"xdg-open", std::string(url)}) ? OpenUrlResult::Opened : OpenUrlResult::Failed;
#else
  log::Warning("Opening web addresses is not supported on {}", PlatformName());
  return OpenUrlResult::Failed;
#endif
}

void SetUrlLauncher(UrlLauncher launcher) {
  // Calling an empty std::function throws, so it is replaced here.
  Launcher() = launcher ? std::move(launcher) : UrlLauncher(SpawnDetached);
}

}  // namespace engine
