#pragma once
// Printer destinations. A port name (LPT1, LPT2, LPT3, COM1, COM2) is taken from the
// environment variable of the same name with KLEDG_ in front: a path (a device or a file,
// appended to) or "|command", which the report is piped into (the user's own print command,
// "|lp -o raw" for the spooler). Unset, the port is the file LPT1.PRN (and so on) in the data
// directory.

#include <signal.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "store/status.h"

namespace kledg {

struct PrinterDestination {
  std::string port;      // "LPT1", ...
  std::string target;    // the path, or the command without its "|"
  bool command = false;  // true: target is a command to pipe into
  // How messages name it: "LPT1 (/dev/usb/lp0)" or "LPT1 (|lp -o raw)"; a target longer
  // than max_target characters keeps its end after "...".
  std::string describe(size_t max_target = 200) const;
};

// The destination of a configured port (DR field 3); a port that is none of the five is taken
// as LPT1. data_dir ends with "/".
PrinterDestination printer_destination(std::string_view port, const std::string& data_dir);

// An open printer destination. Output is flushed line by line, so a device prints as it goes
// and a failure shows at the line that met it.
class PrinterPort {
 public:
  explicit PrinterPort(PrinterDestination destination);
  ~PrinterPort();
  PrinterPort(const PrinterPort&) = delete;
  PrinterPort& operator=(const PrinterPort&) = delete;

  Status open();
  bool is_open() const { return out_ != nullptr; }
  Status write(std::string_view bytes);
  // Closes; for a command, waits for it and reports an exit status other than 0.
  Status close();
  const PrinterDestination& destination() const { return destination_; }

 private:
  // "Cannot print to LPT1 (path): why", fitted to a message box.
  Status error(int error_number) const;
  Status error(const std::string& why) const;
  void restore_sigpipe();

  PrinterDestination destination_;
  std::FILE* out_ = nullptr;
  // While a command reads the output, a command that ends early must give a write error, not
  // end the program with SIGPIPE.
  bool ignoring_sigpipe_ = false;
  struct sigaction old_sigpipe_ {};
};

}  // namespace kledg
