#include "gedcom7/gedzip.h"

#include <zip.h>

#include <memory>

namespace kledg {

namespace {

constexpr const char* kGedcomEntry = "gedcom.ged";
// Far more than any data set can hold; a larger claim is a damaged or hostile archive.
constexpr zip_uint64_t kMaxGedcomBytes = 1ull << 30;

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

std::string zip_reason(zip_error_t* error) {
  std::string reason = zip_error_strerror(error);
  zip_error_fini(error);
  return reason;
}

}  // namespace

bool is_zip_archive(std::string_view bytes) {
  return bytes.substr(0, 4) == std::string_view("PK\x03\x04", 4);
}

Status read_gedzip(std::string_view archive, std::string* gedcom) {
  zip_error_t error;
  zip_error_init(&error);
  // The source only reads the caller's bytes; it neither copies nor frees them.
  zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
  if (source == nullptr)
    return Status::Corruption("The GEDZIP file cannot be read: " + zip_reason(&error));
  std::unique_ptr<zip_t, ArchiveCloser> zip(zip_open_from_source(source, ZIP_RDONLY, &error));
  if (!zip) {
    zip_source_free(source);
    return Status::Corruption("The GEDZIP file cannot be read: " + zip_reason(&error));
  }
  zip_error_fini(&error);
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(zip.get(), kGedcomEntry, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
    return Status::Corruption("The GEDZIP file holds no gedcom.ged");
  }
  if (stat.size > kMaxGedcomBytes)
    return Status::Corruption("The GEDZIP file's gedcom.ged is too large");
  std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen(zip.get(), kGedcomEntry, 0));
  if (!entry) return Status::Corruption("The GEDZIP file's gedcom.ged cannot be read");
  gedcom->assign(stat.size, '\0');
  zip_int64_t got = zip_fread(entry.get(), gedcom->data(), stat.size);
  if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size) {
    gedcom->clear();
    return Status::Corruption("The GEDZIP file's gedcom.ged is damaged");
  }
  return Status::Ok();
}

}  // namespace kledg
