// The GEDZIP module (lib/kledg/gedzip.so): the reading of zip archives through libzip, so that
// only reading an archive loads it.

#include <zip.h>

#include <memory>

#include "gedcom7/gedzip_entry.h"

namespace kledg {

namespace {

constexpr const char* kGedcomEntry = "gedcom.ged";
// Far more than could be imported: a data set holds 32767 individuals and 32767 families, a
// few hundred bytes of GEDCOM each with all their notes; a larger entry is a damaged or hostile
// archive, and is not unpacked.
constexpr zip_uint64_t kMaxGedcomBytes = 256ull << 20;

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

Status read_archive(std::string_view archive, std::string* gedcom) {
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
    return Status::Corruption(
        "The GEDZIP file's gedcom.ged is too large (over 256 MB, far more than a data set can "
        "hold)");
  std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen(zip.get(), kGedcomEntry, 0));
  if (!entry) return Status::Corruption("The GEDZIP file's gedcom.ged cannot be read");
  gedcom->assign(stat.size, '\0');
  zip_int64_t got = zip_fread(entry.get(), gedcom->data(), stat.size);
  // libzip compares the CRC only when a read reaches the end of the entry; a stored entry gives
  // all its bytes without that, so one more read must find the end.
  char past_end;
  if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size ||
      zip_fread(entry.get(), &past_end, 1) != 0) {
    gedcom->clear();
    return Status::Corruption("The GEDZIP file's gedcom.ged is damaged");
  }
  return Status::Ok();
}

}  // namespace

}  // namespace kledg

// The module's one exported function.
extern "C" __attribute__((visibility("default"))) void kledg_read_gedzip(const char* archive,
                                                                         size_t size,
                                                                         std::string* gedcom,
                                                                         kledg::Status* result) {
  *result = kledg::read_archive(std::string_view(archive, size), gedcom);
}
// The program calls it through this type.
[[maybe_unused]] constexpr kledg::ReadGedzipEntry kReadGedzipEntry = &kledg_read_gedzip;
