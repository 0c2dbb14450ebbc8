/*
 * Turns a configured port name into a file or shell command and sends report bytes there through
 * one stdio stream. printer_destination picks the target; a PrinterPort built from it is opened,
 * written to and closed in that order. Failures come back as a Status whose text is sized for a
 * message box.
 */
#include "reports/printer_port.h"

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace kledg {

namespace {

// A message box shows this many characters.
constexpr size_t kMessageWidth = 70;

constexpr std::array<const char*, 5> kPorts = {"LPT1", "LPT2", "LPT3", "COM1", "COM2"};

std::string known_port(std::string_view port) {
  // For an all-blank name find_last_not_of gives npos, and npos + 1 wraps to 0, so p is empty and
  // LPT1 is returned.
  std::string_view p = port.substr(0, port.find_last_not_of(' ') + 1);
  for (const char* known : kPorts) {
    if (p == known) return known;
  }
  return kPorts[0];
}

// The command's own output would write over the screen.
std::string quiet_command(const std::string& command) {
  // The exec redirects the shell itself, so every part of a command such as "a; b" inherits the
  // silence.
  return "exec >/dev/null 2>&1; " + command;
}

}  // namespace

std::string PrinterDestination::describe(size_t max_target) const {
  std::string t = (command ? "|" : "") + target;
  // The "|" counts towards the limit: at max_target 10 a longer text becomes "..." and its last 7
  // characters.
  if (t.size() > max_target) t = "..." + t.substr(t.size() - (max_target > 3 ? max_target - 3 : 0));
  return port + " (" + t + ")";
}

PrinterDestination printer_destination(std::string_view port, const std::string& data_dir) {
  PrinterDestination d;
  d.port = known_port(port);
  const char* env = std::getenv(("KLEDG_" + d.port).c_str());
  std::string value = env != nullptr ? env : "";
  // A variable set to nothing counts as unset.
  if (value.empty()) {
    d.target = data_dir + d.port + ".PRN";
  } else if (value[0] == '|') {
    d.command = true;
    d.target = value.substr(1);
  } else {
    d.target = value;
  }
  return d;
}

PrinterPort::PrinterPort(PrinterDestination destination) : destination_(std::move(destination)) {}

PrinterPort::~PrinterPort() {
  // A port left open by a failed print: the failure that ended it was reported already.
  (void)close();
}

Status PrinterPort::error(int error_number) const {
  // A stream can fail without setting errno.
  return error(std::strerror(error_number != 0 ? error_number : EIO));
}

Status PrinterPort::error(const std::string& why) const {
  const std::string lead = "Cannot print to ";
  // The 3 is for " (" and ")", the 2 for ": ". With LPT1 and a 17-character reason, 16 + 4 + 5 +
  // 17 = 42 leaves 28 for the target. A long reason still leaves it 10, and the message may then
  // pass 70.
  size_t fixed = lead.size() + destination_.port.size() + 3 + 2 + why.size();
  size_t room = fixed < kMessageWidth ? kMessageWidth - fixed : 0;
  return Status::IoError(lead + destination_.describe(std::max<size_t>(room, 10)) + ": " + why);
}

void PrinterPort::restore_sigpipe() {
  if (ignoring_sigpipe_) sigaction(SIGPIPE, &old_sigpipe_, nullptr);
  ignoring_sigpipe_ = false;
}

Status PrinterPort::open() {
  if (!destination_.command) {
    out_ = std::fopen(destination_.target.c_str(), "abe");
    return out_ != nullptr ? Status::Ok() : error(errno);
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ignoring_sigpipe_ = sigaction(SIGPIPE, &ignore, &old_sigpipe_) == 0;
  out_ = ::popen(quiet_command(destination_.target).c_str(), "we");
  if (out_ != nullptr) return Status::Ok();
  // Built before the restore, since sigaction may change errno.
  Status s = error(errno);
  restore_sigpipe();
  return s;
}

Status PrinterPort::write(std::string_view bytes) {
  if (out_ == nullptr) return error(EBADF);
  if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size() || std::fflush(out_) != 0) {
    return error(errno);
  }
  return Status::Ok();
}

Status PrinterPort::close() {
  if (out_ == nullptr) return Status::Ok();
  // Cleared first, so a second close, such as the destructor's, returns Ok and does not touch the
  // stream again.
  std::FILE* out = std::exchange(out_, nullptr);
  Status s;
  if (!destination_.command) {
    if (std::fclose(out) != 0) s = error(errno);
    return s;
  }
  // pclose flushes what is still buffered and waits for the shell, so SIGPIPE must stay ignored
  // until it returns.
  int status = ::pclose(out);
  restore_sigpipe();
  if (status == -1) return error(errno);
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    return error("exit status " + std::to_string(WEXITSTATUS(status)));
  }
  if (WIFSIGNALED(status)) {
    return error("stopped by signal " + std::to_string(WTERMSIG(status)));
  }
  return s;
}

}  // namespace kledg
