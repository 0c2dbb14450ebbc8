/*
 * Loads, holds and writes back the configuration record and the printer table, and turns a data
 * directory into its short stored form and back. load() has to come first; save() then moves dr
 * into its table in memory, and commit() puts both tables on disk. stored_dir and resolve_dir are
 * a pair that work on the path text alone, without asking the file system.
 */
#include "store/config.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "store/tables.h"

namespace kledg {

// printers is declared before cwd_, so it is built first and has to read the parameter before the
// move empties it; dr_table_ is built last and reads cwd_.
Config::Config(FileSystem& fs, std::string cwd)
    : printers(make_prt_table(cwd + "/" + kPrintersFile)),
      fs_(fs),
      cwd_(std::move(cwd)),
      dr_table_(make_dr_table(cwd_ + "/" + kConfigFile)) {}

Status Config::load() {
  Status s = dr_table_.load(fs_);
  if (s.is_not_found()) {
    dr_table_.start_new();
    dr = DR();
    dr.F1 = stored_dir(cwd_ + "/", cwd_);
    dr_table_.add(dr);
  } else if (!s.ok()) {
    return s;
  } else if (!dr_table_.get(1, &dr)) {
    dr = DR();
    dr.F1 = stored_dir(cwd_ + "/", cwd_);
    dr_table_.add(dr);
  }
  s = printers.load(fs_);
  if (s.is_not_found()) {
    // An empty printer file is only written once a printer is added.
    printers.start_new(false);
    return Status::Ok();
  }
  return s;
}

void Config::save() {
  if (dr_table_.count() == 0) {
    dr_table_.add(dr);
  } else if (!dr_table_.live(1) || dr_table_.file().bytes(1) != dr.encode()) {
    // Unchanged configuration is not rewritten, so a start costs no disk write.
    dr_table_.put(1, dr);
  }
}

Status Config::commit() {
  Status s = dr_table_.file().replace_whole(fs_);
  // The printers are written only after oft.cfg succeeded; if they then fail, oft.cfg has already
  // been replaced.
  if (s.ok()) s = printers.file().replace_whole(fs_);
  return s;
}

std::string stored_dir(const std::string& absolute_dir, const std::string& cwd) {
  std::string dir = absolute_dir;
  if (dir.empty() || dir.back() != '/') dir += '/';
  if (resolve_dir(dir, cwd) == resolve_dir("", cwd)) return kOwnDataDir;
  if (dir.size() <= static_cast<size_t>(Str<30>::kWidth)) return dir;
  std::filesystem::path rel = std::filesystem::path(dir).lexically_relative(cwd);
  std::string r = rel.empty() ? std::string() : rel.generic_string();
  if (r.empty() || r == ".") return kOwnDataDir;
  if (r.back() != '/') r += '/';
  if (r.rfind("./", 0) != 0 && r.rfind("../", 0) != 0) r = "./" + r;
  if (r.size() > static_cast<size_t>(Str<30>::kWidth)) return std::string();
  return r;
}

std::string resolve_dir(const std::string& stored, const std::string& cwd) {
  std::string dir = stored;
  if (dir.empty()) dir = "./";
  std::filesystem::path p(dir);
  if (p.is_relative()) p = std::filesystem::path(cwd) / p;
  std::string r = p.lexically_normal().generic_string();
  if (r.empty() || r.back() != '/') r += '/';
  return r;
}

bool can_enter(const std::string& path, std::string* why) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    *why = std::strerror(errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    *why = std::strerror(ENOTDIR);
    return false;
  }
  // On a directory X_OK asks for the right to enter it; the right to list it is not tested.
  if (::access(path.c_str(), X_OK) != 0) {
    *why = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace kledg
