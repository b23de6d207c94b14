#pragma once
// Command-line parsing shared by the programs. Help and version exit 0; every usage error exits 2 with the
// message and the usage line of the command being parsed, as shell scripts expect of a command-line tool.
// CLI11's own exit codes (105 and up, one per kind of error) tell a script nothing it can act on.

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string>

namespace confluence {

/// The exit code of a usage error: an unknown option, a missing or malformed argument.
inline constexpr int kUsageErrorExit = 2;

/// "confluence-editor check": the names from the program down to `command`.
inline std::string CommandPath(const CLI::App& command) {
  const CLI::App* parent = command.get_parent();
  if (!parent) return command.get_name();
  const std::string above = CommandPath(*parent);
  return above.empty() ? command.get_name() : above + " " + command.get_name();
}

/// The deepest subcommand the parse reached: where a usage error belongs.
inline const CLI::App& CommandBeingParsed(const CLI::App& app) {
  const CLI::App* command = &app;
  while (!command->get_subcommands().empty()) command = command->get_subcommands().back();
  return *command;
}

/// Parses the command line into `app`. Nothing when the program should go on; else the code to exit with:
/// 0 after --help or --version (printed to `out`), kUsageErrorExit after a usage error (the message, the
/// usage line and a pointer to --help printed to `err`).
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv,
                                           std::ostream& out = std::cout, std::ostream& err = std::cerr) {
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(e, out, err);
    const CLI::App& command = CommandBeingParsed(app);
    const std::string path = CommandPath(command);
    err << path << ": " << e.what() << "\n"
        << CLI::Formatter().make_usage(&command, path) << "Run '" << path
        << " --help' for more information.\n"
        << std::flush;
    return kUsageErrorExit;
  }
}

}  // namespace confluence
