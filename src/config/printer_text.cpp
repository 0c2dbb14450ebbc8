/*
 * Reads the printer table text into PRT records and writes such records out as a record file. The
 * parser hands each line that counts to read_line, which keeps one open Block: a "printer" line
 * closes that block and opens the next, and other lines add a code to it. No "printer" line
 * follows the last block, so the parser closes that one itself. The first failed Status ends the
 * parse and goes straight back to the caller.
 */
#include "config/printer_text.h"

#include <optional>

#include "store/key_index.h"
#include "store/tables.h"

namespace kledg {

namespace {

// The error messages spell out 25 and 20, so a change to either width has to be made there too.
constexpr int kNameWidth = 25;
constexpr int kCodeWidth = 20;

std::string_view trim(std::string_view s) {
  size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::string_view();
  size_t last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

Status line_error(int line, const std::string& text) {
  return Status::Invalid("line " + std::to_string(line) + ": " + text);
}

// Exact match, capitals and inner blanks included: "Reset" gives 0, "reset" gives -1.
int code_index(std::string_view name) {
  for (int i = 0; i < 15; ++i) {
    if (name == kPrinterCodeNames[i]) return i;
  }
  return -1;
}

std::string code_name_list() {
  std::string list;
  for (const char* name : kPrinterCodeNames) list += (list.empty() ? "" : ", ") + std::string(name);
  return list;
}

// Stored text is one byte a character; the table is kept to plain ASCII so no conversion
// between character sets is needed here.
bool plain_ascii(std::string_view s) {
  for (char c : s) {
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) return false;
  }
  return true;
}

// The printer being read: its record, the line it started on and the codes seen so far.
struct Block {
  PRT printer;
  int line = 0;
  std::array<bool, 15> seen{};
};

// Reports the first code missing in record order, against the line the printer started on, since a
// missing line has no number of its own.
Status finish_block(const Block& b) {
  for (int i = 0; i < 15; ++i) {
    if (!b.seen[i]) {
      return line_error(b.line, "printer \"" + b.printer.NAME.clip() + "\" has no " +
                                    kPrinterCodeNames[i] + " line");
    }
  }
  return Status::Ok();
}

Status start_block(int line, std::string_view name, const std::vector<PRT>& done, Block* b) {
  if (name.empty()) return line_error(line, "the printer name is empty");
  if (name.size() > static_cast<size_t>(kNameWidth)) {
    return line_error(line, "the printer name \"" + std::string(name) + "\" is " +
                                std::to_string(name.size()) + " characters; at most 25 fit");
  }
  for (const PRT& p : done) {
    // Compares keys made by text_key, not the raw names. The printer just before this one is found
    // too, because read_line puts it in done first.
    if (text_key(p.NAME.view()) == text_key(name)) {
      return line_error(line, "a second printer named \"" + std::string(name) + "\"");
    }
  }
  *b = Block();
  b->printer.NAME = name;
  b->line = line;
  return Status::Ok();
}

Status add_code(int line, std::string_view label, std::string_view value, Block* b) {
  int i = code_index(label);
  if (i < 0) {
    return line_error(line, "unknown code name \"" + std::string(label) + "\" (the names are " +
                                code_name_list() + ")");
  }
  const std::string printer = b->printer.NAME.clip();
  // The seen flag decides, not the stored text: an empty value is a valid code and would look the
  // same as no line.
  if (b->seen[i]) {
    return line_error(line, "a second " + std::string(label) + " line for \"" + printer + "\"");
  }
  if (value.size() > static_cast<size_t>(kCodeWidth)) {
    return line_error(line, "the " + std::string(label) + " code of \"" + printer + "\" is " +
                                std::to_string(value.size()) +
                                " characters; at most 20 fit as typed");
  }
  std::string why = code_notation_error(value);
  if (!why.empty()) {
    return line_error(line, "the " + std::string(label) + " code of \"" + printer + "\": " + why);
  }
  b->printer.CODES[i] = value;
  b->seen[i] = true;
  return Status::Ok();
}

// One line that is not blank or a comment.
Status read_line(int line, std::string_view text, std::vector<PRT>* done,
                 std::optional<Block>* block) {
  // Only the first "=" splits the line, so a value may hold more of them: "Reset = a=b" gives
  // "a=b".
  size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    return line_error(line, "malformed line, expected NAME = VALUE: " + std::string(text));
  }
  std::string_view label = trim(text.substr(0, equals));
  std::string_view value = trim(text.substr(equals + 1));
  if (!plain_ascii(label) || !plain_ascii(value)) {
    return line_error(line, "only printable ASCII characters may be used (write others as <n>)");
  }
  if (label == "printer") {
    if (*block) {
      Status s = finish_block(**block);
      if (!s.ok()) return s;
      done->push_back((*block)->printer);
    }
    // The new block is built apart and replaces the open one only if its name is accepted.
    Block next;
    Status s = start_block(line, value, *done, &next);
    if (s.ok()) *block = next;
    return s;
  }
  if (!*block) return line_error(line, "a code comes before the first \"printer =\" line");
  return add_code(line, label, value, &**block);
}

}  // namespace

// Scans once, switching between plain text and the inside of "<...>". In "<27,300>" the comma
// checks 27 and stays inside, then ">" checks 300 and fails. "<>", "<,1>" and "<1,>" all fail on
// an empty number.
std::string code_notation_error(std::string_view code) {
  bool inside = false;
  std::string digits;
  for (char c : code) {
    if (!inside) {
      if (c == '<') {
        inside = true;
        digits.clear();
      } else if (c == '>') {
        return "\">\" without \"<\"";
      }
      continue;
    }
    if (c == ',' || c == '>') {
      if (digits.empty()) return "an empty number between \"<\" and \">\"";
      // At most three digits get here, so the value is 999 at most and cannot overflow.
      int value = 0;
      for (char d : digits) value = value * 10 + (d - '0');
      if (value > 255) return "the number " + digits + " is above 255";
      digits.clear();
      inside = c == ',';
    } else if (c >= '0' && c <= '9') {
      if (digits.size() >= 3) return "a number of more than three digits";
      digits.push_back(c);
    } else {
      return std::string("\"") + c + "\" between \"<\" and \">\" (only numbers and commas)";
    }
  }
  if (inside) return "\"<\" without \">\"";
  return std::string();
}

Status parse_printer_text(std::string_view text, std::vector<PRT>* printers) {
  printers->clear();
  // Filled apart from *printers, which receives the records only after the last block has passed.
  std::vector<PRT> done;
  std::optional<Block> block;
  int line = 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(at, end - at);
    // Steps over the newline; after a last line without one this lands past the end and stops the
    // loop.
    at = end + 1;
    // Blank and comment lines count too, so the numbers in messages match the text.
    ++line;
    // trim takes only blanks and tabs, so a carriage return left here would make plain_ascii
    // reject the line.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::string_view content = trim(raw);
    if (content.empty() || content.front() == '#') continue;
    Status s = read_line(line, content, &done, &block);
    if (!s.ok()) return s;
  }
  if (!block) return Status::Invalid("the table has no printer");
  Status s = finish_block(*block);
  if (!s.ok()) return s;
  done.push_back(block->printer);
  *printers = std::move(done);
  return Status::Ok();
}

Status write_printer_file(FileSystem& fs, const std::string& path,
                          const std::vector<PRT>& printers) {
  Table<PRT> table = make_prt_table(path);
  table.start_new();
  for (const PRT& p : printers) {
    // An add that returns 0 ends the call before replace_whole, the only step given fs.
    if (table.add(p) == 0) return Status::Full(path + " cannot hold more than 32767 printers");
  }
  return table.file().replace_whole(fs);
}

}  // namespace kledg
