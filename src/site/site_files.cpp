/*
 * Writes a site into a hidden directory beside the target and moves it in when complete, so the
 * target does not hold a half-written one. write_site checks the target with dir_state, builds the
 * model, has write_pages fill the new directory through SiteWriter, and lets install_site put it
 * in place. The first failing Status stops the later steps, and the new directory is cleared. A
 * marker file tells sites written here from other directories; only those or empty ones are
 * replaced.
 */
#include "site/site_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "site/site_pages.h"
#include "site/site_sources.h"

namespace kledg {

namespace {

constexpr int kProgressEvery = 256;
constexpr const char* kMarkerText = "A web site written by Kindred Ledger (kledg site).\n";

std::string errno_text() {
  return std::strerror(errno);
}

enum class DirState { kMissing, kEmpty, kSite, kOther, kNotDirectory };

DirState dir_state(const std::string& path) {
  struct stat st;
  // lstat does not follow links, so a link to a directory counts as kNotDirectory and is refused.
  // An error other than a missing path gives kOther, which also stops the run.
  if (::lstat(path.c_str(), &st) != 0)
    return errno == ENOENT ? DirState::kMissing : DirState::kOther;
  if (!S_ISDIR(st.st_mode)) return DirState::kNotDirectory;
  struct stat marker;
  const std::string m = path + "/" + kSiteMarker;
  // The marker alone makes a directory a site, whatever else is in it; files added there by hand
  // go when the old site is removed.
  if (::lstat(m.c_str(), &marker) == 0 && S_ISREG(marker.st_mode)) return DirState::kSite;
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) return DirState::kOther;
  bool empty = true;
  while (dirent* e = ::readdir(dir)) {
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) empty = false;
  }
  ::closedir(dir);
  return empty ? DirState::kEmpty : DirState::kOther;
}

// Removes a directory the program made or a site it wrote; anything else stays.
bool clear_own(const std::string& path) {
  DirState s = dir_state(path);
  if (s == DirState::kMissing) return true;
  // remove_all takes the whole tree, so it is reached only for an empty directory or one with the
  // marker.
  if (s != DirState::kEmpty && s != DirState::kSite) return false;
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  return !ec;
}

class SiteWriter {
 public:
  SiteWriter(std::string root, const SiteProgress& progress, int total)
      : root_(std::move(root)), progress_(progress), total_(total) {}

  Status folder(const char* name) {
    const std::string path = root_ + "/" + name;
    if (::mkdir(path.c_str(), 0755) != 0) {
      return Status::IoError("cannot make " + path + ": " + errno_text());
    }
    return Status::Ok();
  }

  Status file(const std::string& name, const std::string& text, bool page = true) {
    const std::string path = root_ + "/" + name;
    // O_EXCL makes a second file of the same name an error, so two pages that come out with one
    // name stop the run instead of one overwriting the other.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return Status::IoError("cannot write " + path + ": " + errno_text());
    size_t done = 0;
    while (done < text.size()) {
      ssize_t n = ::write(fd, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // Saved first, as close may change errno.
        std::string why = errno_text();
        ::close(fd);
        return Status::IoError("cannot write " + path + ": " + why);
      }
      done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) return Status::IoError("cannot write " + path + ": " + errno_text());
    // pages_ goes up before progress_ is tested, so pages are counted without a callback too. A
    // callback hears of pages 256, 512 and so on.
    if (page && ++pages_ % kProgressEvery == 0 && progress_) progress_(pages_, total_);
    return Status::Ok();
  }

  // Every page on the disk before the directory takes its name.
  Status flush() {
    int fd = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Status::IoError("cannot open " + root_ + ": " + errno_text());
    int r = ::syncfs(fd);
    ::close(fd);
    if (r != 0) return Status::IoError("cannot flush " + root_ + ": " + errno_text());
    return Status::Ok();
  }

  int pages() const { return pages_; }

 private:
  std::string root_;
  // A reference, so the callback must outlive the writer.
  const SiteProgress& progress_;
  int total_;
  int pages_ = 0;
};

Status write_pages(const DataSet& d, const SiteModel& m, SiteWriter& w) {
  // The marker goes first, so a run stopped at a later file leaves a directory that clear_own
  // knows as its own.
  Status s = w.file(kSiteMarker, kMarkerText, false);
  for (const char* folder : {"people", "surnames", "places"}) {
    if (s.ok()) s = w.folder(folder);
  }
  if (s.ok() && !m.sources.empty()) s = w.folder("sources");
  if (s.ok()) s = w.file("style.css", site_style(), false);
  if (s.ok()) s = w.file("search.js", search_script(), false);
  if (s.ok()) s = w.file("names.js", names_script(d, m), false);
  if (s.ok()) s = w.file("index.html", index_page(m));
  if (s.ok()) s = w.file("places.html", places_page(d, m));
  for (int rin = 1; s.ok() && rin < static_cast<int>(m.people.size()); ++rin) {
    if (m.people[rin].shown) s = w.file(person_file(rin), person_page(d, m, rin));
  }
  for (size_t i = 0; s.ok() && i < m.surnames.size(); ++i) {
    s = w.file(surname_file(m.surnames[i]), surname_page(m, i));
  }
  for (auto it = m.places.begin(); s.ok() && it != m.places.end(); ++it) {
    s = w.file(place_file(it->first), place_page(d, m, it->first));
  }
  const std::map<int, std::vector<Citing>> cited =
      m.sources.empty() ? std::map<int, std::vector<Citing>>() : all_citings(d);
  for (size_t i = 0; s.ok() && i < m.sources.size(); ++i) {
    auto it = cited.find(m.sources[i].number);
    // A source that nothing cites still gets its page, with this empty list.
    static const std::vector<Citing> kNone;
    s = w.file(source_file(m.sources[i].number),
               source_page(m, m.sources[i], it == cited.end() ? kNone : it->second));
  }
  return s.ok() ? w.flush() : s;
}

// Puts the new site at dir: a rename when dir is missing or empty, an exchange of the two
// directories when it holds the old site (a rename aside and back where the file system cannot
// exchange); the old site ends at `fresh` and is removed.
Status install_site(const std::string& fresh, const std::string& dir, const std::string& aside,
                    DirState state) {
  // rename replaces a directory only while it is empty, so files put there since the check make it
  // fail rather than vanish.
  if (state == DirState::kMissing || state == DirState::kEmpty) {
    if (::rename(fresh.c_str(), dir.c_str()) != 0) {
      return Status::IoError("cannot rename " + fresh + " to " + dir + ": " + errno_text());
    }
    return Status::Ok();
  }
  if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, dir.c_str(), RENAME_EXCHANGE) != 0) {
    // These two codes mean the exchange is not supported; on others nothing has moved and the run
    // ends.
    if (errno != EINVAL && errno != ENOSYS) {
      return Status::IoError("cannot put the new site at " + dir + ": " + errno_text());
    }
    // Between the two renames dir does not exist; if the second fails, the old site is moved back.
    if (::rename(dir.c_str(), aside.c_str()) != 0) {
      return Status::IoError("cannot move the old site aside: " + errno_text());
    }
    if (::rename(fresh.c_str(), dir.c_str()) != 0) {
      std::string why = errno_text();
      (void)::rename(aside.c_str(), dir.c_str());
      return Status::IoError("cannot put the new site at " + dir + ": " + why);
    }
    // fresh is free now, so the old site ends there as after an exchange; if this fails,
    // write_site clears it at aside.
    if (::rename(aside.c_str(), fresh.c_str()) != 0) return Status::Ok();  // left at aside
  }
  return Status::Ok();
}

void flush_dir(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

int count_pages(const SiteModel& m) {
  int n = 2 + static_cast<int>(m.surnames.size() + m.places.size());
  for (const SitePerson& p : m.people) n += p.shown ? 1 : 0;
  return n;
}

}  // namespace

Status write_site(const DataSet& d, const SiteOptions& options, const std::string& dir_in,
                  const SiteProgress& progress, SiteResult* result) {
  // "site/" has no file name as a path, so trailing slashes go first; "/" itself stays and is
  // refused below.
  std::string dir = dir_in;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  const std::filesystem::path path(dir);
  const std::string base = path.filename().string();
  if (dir.empty() || base.empty() || base == "." || base == "..") {
    return Status::Invalid("give the site a directory of its own, not " + dir_in);
  }
  const std::string parent = path.has_parent_path() ? path.parent_path().string() : ".";
  const DirState state = dir_state(dir);
  if (state == DirState::kNotDirectory) {
    return Status::Invalid(dir + " is not a directory");
  }
  if (state == DirState::kOther) {
    return Status::Invalid(dir +
                           " is not empty and holds no site written by kledg: "
                           "give a new or empty directory");
  }
  // Both names lie beside dir, for a rename cannot cross file systems: /srv/site gives
  // /srv/.site.kledg-new.
  const std::string fresh = parent + "/." + base + ".kledg-new";
  const std::string aside = parent + "/." + base + ".kledg-old";
  // Leftovers of a run that was stopped are the program's own and go; anything else there stops.
  if (!clear_own(fresh) || !clear_own(aside)) {
    return Status::Invalid("cannot clear " + fresh + " or " + aside +
                           ": they hold files kledg did not write");
  }
  if (::mkdir(fresh.c_str(), 0755) != 0) {
    return Status::IoError("cannot make " + fresh + ": " + errno_text());
  }
  const SiteModel m = make_site_model(d, options);
  SiteWriter w(fresh, progress, count_pages(m));
  Status s = write_pages(d, m, w);
  if (s.ok()) s = install_site(fresh, dir, aside, state);
  if (!s.ok()) {
    clear_own(fresh);
    return s;
  }
  // The new name is sent to the disk before the old site is deleted; a failure here is ignored, as
  // the site is already in place.
  flush_dir(parent);
  clear_own(fresh);  // the old site, when there was one
  clear_own(aside);
  result->pages = w.pages();
  result->people = 0;
  result->hidden = 0;
  // result is filled only on success; hidden counts people who are both shown and hidden, so those
  // left out add nothing.
  for (const SitePerson& p : m.people) {
    result->people += p.shown ? 1 : 0;
    result->hidden += p.shown && p.hidden ? 1 : 0;
  }
  return Status::Ok();
}

}  // namespace kledg
