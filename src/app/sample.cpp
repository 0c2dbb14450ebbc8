#include "app/sample.h"

#include <vector>

#include "gedcom/cli.h"
#include "store/data_set.h"
#include "ui/data_files.h"

namespace kledg {

namespace {

std::string counted(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// What the data set holds, one phrase for each kind of record; empty when it holds nothing. The
// user information counts once it has been filled in, since the sample's submitter would
// replace it. Removed records count too: the sample's numbers would start after them.
std::vector<std::string> contents(const DataSet& data) {
  std::vector<std::string> held;
  if (data.ind.count() > 0) held.push_back(counted(data.ind.count(), "individual", "individuals"));
  if (data.mar.count() > 0) held.push_back(counted(data.mar.count(), "marriage", "marriages"));
  if (data.pla.count() > 0) held.push_back(counted(data.pla.count(), "place", "places"));
  if (data.his.count() > 0) held.push_back("history notes");
  if (data.add.count() > 0) held.push_back(counted(data.add.count(), "address", "addresses"));
  if (data.tl.count() > 0) {
    held.push_back(counted(data.tl.count(), "time-line entry", "time-line entries"));
  }
  for (int n = 1; n <= data.usr.count(); ++n) {
    if (data.usr.at(n) != USR()) {
      held.push_back("the user information");
      break;
    }
  }
  return held;
}

std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
    text += parts[i];
  }
  return text;
}

}  // namespace

int run_sample(FileSystem& fs, const std::string& cwd, std::ostream& out, std::ostream& err,
               bool progress) {
  std::string path = find_data_file(fs, cwd, kSampleFile);
  if (path.empty()) {
    err << "kledg: --sample: " << kSampleFile << " is neither in " << cwd << " nor in "
        << installed_data_dir() << "\n";
    return 1;
  }
  std::vector<std::string> held;
  std::string dir;
  {
    // Opened only to look at it: nothing is committed, and the import opens it again.
    OpenDataSet open(fs, cwd);
    Status s = open_data_set(fs, &open, false);
    if (!s.ok()) {
      err << "kledg: --sample: " << s.message() << "\n";
      return 1;
    }
    dir = open.data->dir();
    held = contents(*open.data);
  }
  if (!held.empty()) {
    err << "kledg: --sample: the data set in " << dir << " already holds " << joined(held)
        << "; the sample family is loaded only into an empty data set, so nothing was changed\n";
    return 1;
  }
  out << "Loading the sample family from " << path << " into " << dir << "\n";
  return run_import(fs, cwd, {path}, out, err, progress);
}

}  // namespace kledg
