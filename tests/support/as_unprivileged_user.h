#pragma once
// Runs a check as a user the permission bits apply to. Root reads every file, so when the tests run as
// root the check runs in a child process that has given root up (as "nobody"); otherwise right here.
// The check reports what went wrong as text, empty when everything held; files and folders it needs
// must be open to others.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace testsupport {

inline std::string AsUnprivilegedUser(const std::function<std::string()>& check) {
  if (::geteuid() != 0) return check();
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return "cannot make a pipe to the child";
  const pid_t child = ::fork();
  if (child < 0) return "cannot fork";
  if (child == 0) {
    ::close(pipeEnds[0]);
    constexpr uid_t kNobody = 65534;
    const std::string result =
        ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 ? check() : std::string("cannot give up root");
    for (std::size_t done = 0; done < result.size();) {
      const ssize_t n = ::write(pipeEnds[1], result.data() + done, result.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);  // no destructors: the parent's folders and files are the parent's to clean up
  }
  ::close(pipeEnds[1]);
  std::string result;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "the check ended abnormally: " + result;
  return result;
}

}  // namespace testsupport
