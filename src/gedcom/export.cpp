#include "gedcom/export.h"

#include <vector>

#include "gedcom/export_kept.h"
#include "gedcom/export_records.h"
#include "store/replace_file.h"
#include "store/text.h"

namespace kledg {

namespace {

constexpr int64_t kSteps = 1000;
constexpr int64_t kIndividualSteps = 900;  // individuals take most of the run; families the rest
constexpr int kReportEvery = 256;
constexpr size_t kBytesPerIndividual = 256;  // a first guess at the file's size

void write_individuals(GedcomWriter& w, DataSet& data, std::vector<bool>* families,
                       GedcomProgress& progress, ExportResult* result) {
  const int count = data.ind.count();
  IND ind;
  for (int rin = 1; rin <= count; ++rin) {
    if (!data.ind.get(rin, &ind) || is_deleted(ind)) continue;
    progress.message(" Outputting Individual " + five_digits(rin));
    write_individual(w, data, rin, ind, families);
    ++result->individuals;
    if (sealing_is_extension(data, ind)) ++result->extension_sealings;
    if (rin % kReportEvery == 0) progress.fraction(kIndividualSteps * rin / count, kSteps);
  }
}

void write_families(GedcomWriter& w, DataSet& data, const std::vector<bool>& families,
                    GedcomProgress& progress, ExportResult* result) {
  const int count = static_cast<int>(families.size()) - 1;
  MAR mar;
  for (int mrin = 1; mrin <= count; ++mrin) {
    if (!families[mrin] || !data.mar.get(mrin, &mar)) continue;
    progress.message("Outputting Marriage " + five_digits(mrin));
    write_family(w, data, mrin, mar);
    ++result->families;
    if (mrin % kReportEvery == 0) {
      progress.fraction(kIndividualSteps + (kSteps - kIndividualSteps) * mrin / count, kSteps);
    }
  }
}

}  // namespace

Status export_gedcom(FileSystem& fs, DataSet& data, const std::string& path,
                     const std::string& file_name, const DateTime& when, GedcomProgress& progress,
                     ExportResult* result) {
  *result = ExportResult();
  progress.message("Creating GEDCOM file...");
  // The new file is started first, so a name that cannot be used is reported before any work;
  // an existing file is replaced only once the new one is whole.
  Status s = try_replacement(fs, path);
  if (!s.ok()) return s;
  GedcomWriter w;
  w.reserve(static_cast<size_t>(data.ind.count()) * kBytesPerIndividual);
  USR user;
  data.usr.get(1, &user);
  KeptSet submitter(data, KeptOwner::kSubmitter, 1);
  write_header(w, file_name, when, user, &submitter);
  write_submitter_kept(w, data);
  std::vector<bool> families(static_cast<size_t>(data.mar.count()) + 1, false);
  write_individuals(w, data, &families, progress, result);
  write_families(w, data, families, progress, result);
  // The records of their own that imports kept: sources, repositories, notes, media.
  write_kept_records(w, data);
  w.line("0 TRLR");
  s = replace_file(fs, path, w.text());
  if (!s.ok()) return s;
  progress.fraction(kSteps, kSteps);
  return Status::Ok();
}

}  // namespace kledg
