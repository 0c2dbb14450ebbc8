// Benchmarks of the foundation on the full data set: opening it and drawing the first screen,
// loading a family group, probing the name key, with the physical baseline of reading the
// files' bytes; and of the report output: the alphabetical individual list written to its
// report file, and the viewer drawing a page of it; the other reports and charts, and GEDCOM
// import and export. Run with `make bench`.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/sample.h"
#include "charts/charts.h"
#include "core/app.h"
#include "core/family.h"
#include "core/openfiles.h"
#include "gedcom/cli.h"
#include "gedcom/gedcom_lines.h"
#include "gedcom_generate.h"
#include "generate.h"
#include "home/home_screen.h"
#include "individual/edit_rin.h"
#include "linking/individual_delete.h"
#include "linking/name_list.h"
#include "lists/lists.h"
#include "notes_places/place_merge.h"
#include "notes_places/word_search.h"
#include "pictures/chart_cli.h"
#include "reports/catalogue.h"
#include "reports/report_file.h"
#include "reports/viewer.h"
#include "screen/script_terminal.h"
#include "site/site_cli.h"
#include "site/site_files.h"
#include "store/key_index.h"
#include "tools/date_check.h"
#include "tools/duplicates.h"
#include "tools/facts.h"
#include "tools/relate.h"
#include "tools/source_reports.h"
#include "tools/sources.h"
#include "tools/undo.h"
#include "ui/data_files.h"
#include "ui/dialog_colours.h"
#include "ui/help_manual.h"

namespace {

std::string data_dir() {
  static std::string dir = [] {
    std::string d = (std::filesystem::temp_directory_path() / "kledg-bench-full").string() + "/";
    if (!std::filesystem::exists(d + "individ.dat")) {
      std::filesystem::create_directories(d);
      kledg::Status s = kledg::bench::generate_data_set(d, {});
      if (!s.ok()) {
        std::cerr << "cannot generate the data set: " << s.message() << "\n";
        std::exit(1);
      }
    }
    return d;
  }();
  return dir;
}

double peak_rss_mb() {
  struct rusage ru;
  getrusage(RUSAGE_SELF, &ru);
  return ru.ru_maxrss / 1024.0;
}

// A started program on the full data set, with no keys to read.
struct Started {
  Started() : term({}), app(fs, term, data_dir().substr(0, data_dir().size() - 1)) {
    kledg::Status s = kledg::OPENFILES(app);
    if (!s.ok()) {
      std::cerr << s.message() << "\n";
      std::exit(1);
    }
  }
  kledg::RealFileSystem fs;
  kledg::ScriptTerminal term;
  kledg::App app;
};

void draw_first_screen(kledg::App& app) {
  kledg::HomeState state;
  kledg::draw_home_frame(app);
  kledg::draw_home_header(app);
  app.clear_family();
  kledg::LOADFAMILY(app, 1, 1);
  kledg::draw_family(app, state);
}

void BM_ReadFilesBaseline(benchmark::State& state) {
  kledg::RealFileSystem fs;
  std::string contents;
  for (auto _ : state) {
    for (const char* f : {"individ.dat", "marriage.dat", "place.dat", "history.dat", "address.dat",
                          "userid.dat", "timeline.dat"}) {
      fs.read_file(data_dir() + f, &contents);
      benchmark::DoNotOptimize(contents.data());
    }
  }
}
BENCHMARK(BM_ReadFilesBaseline)->Unit(benchmark::kMillisecond);

// The physical baseline of memory: copying the data set's bytes once.
void BM_CopyDataSetBaseline(benchmark::State& state) {
  kledg::RealFileSystem fs;
  std::string all;
  for (const char* f : {"individ.dat", "marriage.dat", "place.dat", "history.dat"}) {
    std::string contents;
    fs.read_file(data_dir() + f, &contents);
    all += contents;
  }
  std::string copy;
  for (auto _ : state) {
    copy = all;
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_CopyDataSetBaseline)->Unit(benchmark::kMicrosecond);

// A commit after one record changed, with the journal and every flush.
void BM_CommitOneRecord(benchmark::State& state) {
  Started s;
  kledg::IND ind = s.app.data->ind.at(1);
  int flip = 0;
  for (auto _ : state) {
    ind.OCCUP = (flip++ % 2) ? "Farmer" : "Miller";
    s.app.data->ind.put(1, ind);
    kledg::Status st = s.app.commit();
    if (!st.ok()) state.SkipWithError(st.message().c_str());
  }
}
BENCHMARK(BM_CommitOneRecord)->Unit(benchmark::kMillisecond);

void BM_OpenAndDrawFirstScreen(benchmark::State& state) {
  for (auto _ : state) {
    Started s;
    draw_first_screen(s.app);
    benchmark::DoNotOptimize(s.app.screen.at(10, 15));
  }
  state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK(BM_OpenAndDrawFirstScreen)->Unit(benchmark::kMillisecond);

void BM_LoadFamily(benchmark::State& state) {
  Started s;
  int rin = 1;
  for (auto _ : state) {
    s.app.clear_family();
    kledg::LOADFAMILY(s.app, rin, 1);
    benchmark::DoNotOptimize(s.app.family[kledg::kSpousePos].rin);
    rin = rin * 7919 % 32749 + 1;
  }
}
BENCHMARK(BM_LoadFamily)->Unit(benchmark::kMicrosecond);

void BM_NameKeyProbe(benchmark::State& state) {
  Started s;
  const char* prefixes[] = {"SMI", "jo", "TAYLOR^J", "M", "WRIGHT^Sa", "pat", "Z", "HOLMES"};
  size_t i = 0;
  kledg::IND ind;
  for (auto _ : state) {
    auto& t = s.app.data->ind;
    int ord = t.key_lower_bound_value(kledg::NAME_KEY, kledg::text_key(prefixes[i++ % 8]));
    int rin = t.key_record(kledg::NAME_KEY, ord);
    if (rin != 0) t.get(rin, &ind);
    benchmark::DoNotOptimize(ind);
  }
}
BENCHMARK(BM_NameKeyProbe)->Unit(benchmark::kMicrosecond);

// One name-search keystroke: the key probe for the typed text and the page fill.
void BM_NameSearchKeystroke(benchmark::State& state) {
  Started s;
  const char* typed[] = {"S", "SM", "SMI", "SMITH, J", "K", "zz", "JONES, Mary", "W"};
  size_t i = 0;
  for (auto _ : state) {
    kledg::NamePage page =
        kledg::fill_name_page(s.app.data->ind, kledg::listed_at(s.app.data->ind, typed[i++ % 8]));
    benchmark::DoNotOptimize(page.size);
  }
}
BENCHMARK(BM_NameSearchKeystroke)->Unit(benchmark::kMicrosecond);

// A terminal that answers every wait with the next key of a fixed cycle, for as long as a
// benchmark runs: F3 creates a report, Enter answers "Finished", Esc leaves its dialog.
class CyclingTerminal : public kledg::Terminal {
 public:
  explicit CyclingTerminal(std::vector<kledg::Key> keys) : keys_(std::move(keys)) {}
  kledg::Key read_key(kledg::Screen&) override {
    run_before_wait();
    return keys_[next_++ % keys_.size()];
  }
  std::optional<kledg::Key> poll_key() override { return std::nullopt; }
  void show(const kledg::Screen&) override {}
  void beep() override {}

 private:
  std::vector<kledg::Key> keys_;
  size_t next_ = 0;
};

// A started program whose report dialogs create their report once each time they are run.
struct ReportSession {
  ReportSession()
      : term({kledg::Key::fn(3), kledg::Key::of(kledg::KeyCode::kEnter),
              kledg::Key::of(kledg::KeyCode::kEsc)}),
        app(fs, term, data_dir().substr(0, data_dir().size() - 1)) {
    kledg::Status s = kledg::OPENFILES(app);
    if (!s.ok()) {
      std::cerr << s.message() << "\n";
      std::exit(1);
    }
  }
  kledg::RealFileSystem fs;
  CyclingTerminal term;
  kledg::App app;
};

// All 32767 individuals in name order, written to rinrpt1.rpt (through the temporary file).
void BM_AlphaIndividualList(benchmark::State& state) {
  ReportSession s;
  for (auto _ : state) kledg::RINRPT(s.app, 1);
  state.counters["report_MB"] =
      std::filesystem::file_size(data_dir() + "rinrpt1.rpt") / (1024.0 * 1024.0);
}
BENCHMARK(BM_AlphaIndividualList)->Unit(benchmark::kMillisecond);

// All 32767 individuals in RIN order, written to rinrpt2.rpt (through the temporary file).
void BM_RinIndividualList(benchmark::State& state) {
  ReportSession s;
  for (auto _ : state) kledg::RINRPT(s.app, 2);
  state.counters["report_MB"] =
      std::filesystem::file_size(data_dir() + "rinrpt2.rpt") / (1024.0 * 1024.0);
}
BENCHMARK(BM_RinIndividualList)->Unit(benchmark::kMillisecond);

// One page of the alphabetical list drawn in the viewer, paging through the whole report.
void BM_ViewerDrawPage(benchmark::State& state) {
  ReportSession s;
  kledg::RINRPT(s.app, 1);
  kledg::ReportReader report;
  if (!report.open(data_dir() + "rinrpt1.rpt").ok()) std::exit(1);
  kledg::Window w(s.app.screen, 2, 1, 24, 80, kledg::Frame::kDouble, kledg::kDialogAttr);
  kledg::ReportView view(w, report, kledg::kRinReport1Title);
  view.draw(kledg::Key::of(kledg::KeyCode::kNone));
  for (auto _ : state) {
    if (!view.scroll(kledg::Key::of(kledg::KeyCode::kPgDn))) {
      view.scroll(kledg::Key::of(kledg::KeyCode::kHome));
    }
    benchmark::DoNotOptimize(s.app.screen.at(10, 15));
  }
}
BENCHMARK(BM_ViewerDrawPage)->Unit(benchmark::kMicrosecond);

// A help search through the whole manual for a word it does not hold.
void BM_HelpSearchWholeManual(benchmark::State& state) {
  kledg::RealFileSystem fs;
  std::string path = kledg::find_data_file(fs, "/nonexistent", "manual.txt");
  std::optional<kledg::HelpManual> manual = kledg::HelpManual::read(fs, path);
  if (!manual) {
    state.SkipWithError("manual.txt not found beside the benchmark");
    return;
  }
  std::string word = kledg::ascii_upper("qqqxq");
  for (auto _ : state) {
    int found = 0;
    for (int n = 2; n <= manual->lines() && found == 0; ++n) {
      if (manual->find_in_line(n, word) >= 0) found = n;
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_HelpSearchWholeManual)->Unit(benchmark::kMicrosecond);

// A terminal whose user presses Esc at once, whatever is shown.
class EscTerminal : public kledg::Terminal {
 public:
  kledg::Key read_key(kledg::Screen&) override { return kledg::Key::of(kledg::KeyCode::kEsc); }
  std::optional<kledg::Key> poll_key() override { return std::nullopt; }
  void show(const kledg::Screen&) override {}
  void beep() override {}
};

// Opening the individual editor on an existing individual (and leaving it with Esc).
void BM_OpenIndividualEditor(benchmark::State& state) {
  Started s;
  EscTerminal esc;
  kledg::App app(s.fs, esc, data_dir().substr(0, data_dir().size() - 1));
  app.data = std::move(s.app.data);
  int rin = 1;
  for (auto _ : state) {
    app.position = kledg::kKeyPos;
    benchmark::DoNotOptimize(kledg::EDIT_RIN(app, rin, "Edit Individual", " "));
    rin = rin * 7919 % 32749 + 1;
  }
}
BENCHMARK(BM_OpenIndividualEditor)->Unit(benchmark::kMicrosecond);

// Deleting an individual with every link around it, on the full data set: the record changes
// of the command, made in memory (the commit comes at the next wait for a key). Each individual
// is deleted once; when all have been, the data set is loaded afresh with the clock stopped.
void BM_DeleteIndividual(benchmark::State& state) {
  auto s = std::make_unique<Started>();
  const int count = s->app.data->ind.count();
  int k = 0;
  for (auto _ : state) {
    if (k == count - 1) {
      state.PauseTiming();
      s.reset();  // its lock goes first, or the new one is refused
      s = std::make_unique<Started>();
      k = 0;
      state.ResumeTiming();
    }
    // RINs 2..count, each once, scattered: 7919 is prime to 32766 = count - 1.
    int rin = 2 + static_cast<int>(static_cast<int64_t>(k++) * 7919 % (count - 1));
    benchmark::DoNotOptimize(kledg::delete_individual(*s->app.data, rin));
  }
}
BENCHMARK(BM_DeleteIndividual)->Unit(benchmark::kMicrosecond);

// Merging two places on the full data set: the secondary freed, every individual and marriage
// read and the references moved, with the progress line of the merge window. Each iteration
// merges a new pair (odd place into the even one after it).
void BM_MergeTwoPlaces(benchmark::State& state) {
  Started s;
  const int places = s.app.data->pla.count();
  kledg::Screen& screen = s.app.screen;
  auto progress = [&screen](kledg::MergeFile, int n) {
    if (n % 512 == 0) screen.put(17, 42, "Fixing INDIVID.DAT: " + std::to_string(n), 0x30);
  };
  int from = 1;
  for (auto _ : state) {
    if (from + 1 > places) from = 1;
    benchmark::DoNotOptimize(kledg::merge_place_reporting(*s.app.data, from, from + 1, progress));
    from += 2;
  }
}
BENCHMARK(BM_MergeTwoPlaces)->Unit(benchmark::kMillisecond);

// One pass of a database word search over all individuals: a word that is nowhere, so every
// record is read (argument: 1 names, 2 occupations, 3 the four dates).
void BM_SearchAllIndividuals(benchmark::State& state) {
  Started s;
  const int code = static_cast<int>(state.range(0));
  const std::string word = kledg::search_word("QQXZZ");
  for (auto _ : state) {
    kledg::SearchPosition pos;
    benchmark::DoNotOptimize(kledg::find_word(*s.app.data, code, word, &pos).found);
    benchmark::DoNotOptimize(pos.count);
  }
}
BENCHMARK(BM_SearchAllIndividuals)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The missing-information list of all 32767 individuals with their marriages, written to
// missing.rpt (through the temporary file).
void BM_MissingInformationList(benchmark::State& state) {
  ReportSession s;
  for (auto _ : state) kledg::MISSING(s.app);
  state.counters["report_MB"] =
      std::filesystem::file_size(data_dir() + "missing.rpt") / (1024.0 * 1024.0);
}
BENCHMARK(BM_MissingInformationList)->Unit(benchmark::kMillisecond);

// The date check over all 32767 individuals and their marriages: every date read, each child
// compared with its parents, each marriage with its spouses.
void BM_DateCheck(benchmark::State& state) {
  Started s;
  size_t findings = 0;
  for (auto _ : state) {
    std::vector<kledg::DateFinding> found = kledg::find_impossible_dates(*s.app.data);
    findings = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_DateCheck)->Unit(benchmark::kMillisecond);

// The statistics report over all 32767 individuals and 16383 marriages, written to
// statist.rpt.
void BM_StatisticsReport(benchmark::State& state) {
  ReportSession s;
  for (auto _ : state) kledg::STATISTICS(s.app);
}
BENCHMARK(BM_StatisticsReport)->Unit(benchmark::kMillisecond);

// The birthday list in date order (the dialog's preset), written to birthday.rpt.
void BM_BirthdayListByDate(benchmark::State& state) {
  ReportSession s;
  for (auto _ : state) kledg::BIRTHDAY(s.app);
  state.counters["report_MB"] =
      std::filesystem::file_size(data_dir() + "birthday.rpt") / (1024.0 * 1024.0);
}
BENCHMARK(BM_BirthdayListByDate)->Unit(benchmark::kMillisecond);

// Keys that type a number into an entry field and complete it.
std::vector<kledg::Key> typed_entry(int n) {
  std::vector<kledg::Key> keys;
  for (char c : std::to_string(n)) keys.push_back(kledg::Key::character(static_cast<uint8_t>(c)));
  keys.push_back(kledg::Key::of(kledg::KeyCode::kEnter));
  return keys;
}

// A started program whose report dialog gets the same keys each time it is run: its entries,
// the key that creates the report, Enter for the closing message, Esc.
struct ChartSession {
  explicit ChartSession(std::vector<kledg::Key> entries, kledg::Key create)
      : term(with_create(std::move(entries), create)),
        app(fs, term, data_dir().substr(0, data_dir().size() - 1)) {
    kledg::Status s = kledg::OPENFILES(app);
    if (!s.ok()) {
      std::cerr << s.message() << "\n";
      std::exit(1);
    }
  }
  static std::vector<kledg::Key> with_create(std::vector<kledg::Key> keys, kledg::Key create) {
    keys.push_back(create);
    keys.push_back(kledg::Key::of(kledg::KeyCode::kEnter));
    keys.push_back(kledg::Key::of(kledg::KeyCode::kEsc));
    return keys;
  }
  kledg::RealFileSystem fs;
  CyclingTerminal term;
  kledg::App app;
};

// The page count of a report file's summary record.
double report_pages(const std::string& file) {
  std::string bytes;
  kledg::RealFileSystem fs;
  fs.read_file(data_dir() + file, &bytes);
  return bytes.size() >= 16 ? std::stod(bytes.substr(8, 8)) : 0;
}

// The automatic pedigree run from the last individual of the file, whose ancestry fills all
// 100 chart requests: 100 charts written to pedigree.rpt.
void BM_PedigreeAutomatic100Charts(benchmark::State& state) {
  std::vector<kledg::Key> row = typed_entry(32767);
  for (const kledg::Key& k : typed_entry(1)) row.push_back(k);
  ChartSession s(row, kledg::Key::fn(4));
  for (auto _ : state) kledg::PEDIGREE(s.app);
  state.counters["charts"] = report_pages("pedigree.rpt");
}
BENCHMARK(BM_PedigreeAutomatic100Charts)->Unit(benchmark::kMillisecond);

// The descendants chart of an individual whose descendants go 14 generations deep (and
// deeper: the chart stops at 14), written to descend.rpt.
void BM_Descendants14Generations(benchmark::State& state) {
  ChartSession s(typed_entry(static_cast<int>(state.range(0))), kledg::Key::fn(3));
  for (auto _ : state) kledg::DESCEND(s.app);
  state.counters["pages"] = report_pages("descend.rpt");
}
BENCHMARK(BM_Descendants14Generations)->Arg(13)->Arg(9)->Unit(benchmark::kMillisecond);

// Family group sheets of 30 marriages (MRINs 1 to 30), written to famgs.rpt.
void BM_FamilyGroupSheets30(benchmark::State& state) {
  std::vector<kledg::Key> slots;
  for (int mrin = 1; mrin <= 30; ++mrin) {
    for (const kledg::Key& k : typed_entry(mrin)) slots.push_back(k);
  }
  ChartSession s(slots, kledg::Key::fn(3));
  for (auto _ : state) kledg::FGSREPORT2(s.app);
  state.counters["pages"] = report_pages("famgs.rpt");
}
BENCHMARK(BM_FamilyGroupSheets30)->Unit(benchmark::kMillisecond);

// GEDCOM exchange on a generated file of 30000 individuals and 10000 families (UTF-8 names and
// places, notes with CONT and CONC lines, tags that are not kept): `kledg import` into an empty
// data set and `kledg export` of the result, each with its commit or file write, beside the
// physical baseline of reading the file and splitting it into lines.
std::string gedcom_file() {
  static std::string path = [] {
    std::string p = (std::filesystem::temp_directory_path() / "kledg-bench-30000.ged").string();
    kledg::Status s = kledg::bench::write_gedcom(p, {});
    if (!s.ok()) {
      std::cerr << "cannot write the GEDCOM file: " << s.message() << "\n";
      std::exit(1);
    }
    return p;
  }();
  return path;
}

// An empty directory under the temporary directory, without a trailing "/".
std::string empty_dir(const char* name) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

void BM_GedcomReadLinesBaseline(benchmark::State& state) {
  kledg::RealFileSystem fs;
  std::string bytes;
  for (auto _ : state) {
    fs.read_file(gedcom_file(), &bytes);
    kledg::LineSplitter lines(bytes);
    std::string_view line;
    int number = 0;
    while (lines.next(&line, &number)) benchmark::DoNotOptimize(line.data());
    state.counters["lines"] = number;
  }
  state.counters["file_MB"] = bytes.size() / (1024.0 * 1024.0);
}
BENCHMARK(BM_GedcomReadLinesBaseline)->Unit(benchmark::kMillisecond);

void BM_GedcomImport(benchmark::State& state) {
  kledg::RealFileSystem fs;
  std::string file = gedcom_file();
  for (auto _ : state) {
    state.PauseTiming();
    std::string dir = empty_dir("kledg-bench-gedcom-import");
    std::ostringstream out, err;
    state.ResumeTiming();
    if (kledg::run_import(fs, dir, {file}, out, err, false) != 0) {
      state.SkipWithError(err.str().c_str());
      return;
    }
  }
  state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK(BM_GedcomImport)->Unit(benchmark::kMillisecond);

void BM_GedcomExport(benchmark::State& state) {
  kledg::RealFileSystem fs;
  std::string dir = empty_dir("kledg-bench-gedcom-export");
  std::ostringstream out, err;
  if (kledg::run_import(fs, dir, {gedcom_file()}, out, err, false) != 0) {
    state.SkipWithError(err.str().c_str());
    return;
  }
  for (auto _ : state) {
    if (kledg::run_export(fs, dir, {"out.ged"}, out, err, false) != 0) {
      state.SkipWithError(err.str().c_str());
      return;
    }
  }
  state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK(BM_GedcomExport)->Unit(benchmark::kMillisecond);

// The web site of a data set opened read-only from dir, written to site_dir whole each time
// (the previous one is replaced); the sizes of its person pages and search index as counters.
void write_site_of(benchmark::State& state, const std::string& dir, const std::string& site_dir) {
  kledg::RealFileSystem fs;
  kledg::OpenDataSet open(fs, dir);
  kledg::Status s = kledg::open_data_set(fs, &open, false);
  if (!s.ok()) {
    state.SkipWithError(s.message().c_str());
    return;
  }
  kledg::SiteOptions o;
  o.title = "Benchmark";
  o.year = 2027;
  kledg::SiteResult result;
  for (auto _ : state) {
    s = kledg::write_site(*open.data, o, site_dir, {}, &result);
    if (!s.ok()) {
      state.SkipWithError(s.message().c_str());
      return;
    }
  }
  double person_bytes = 0;
  for (const auto& e : std::filesystem::directory_iterator(site_dir + "/people")) {
    person_bytes += static_cast<double>(e.file_size());
  }
  state.counters["pages"] = result.pages;
  state.counters["person_page_KB"] = person_bytes / 1024.0 / std::max(1, result.people);
  state.counters["names_KB"] = std::filesystem::file_size(site_dir + "/names.js") / 1024.0;
}

void BM_SiteGenerated30000(benchmark::State& state) {
  kledg::RealFileSystem fs;
  std::string dir = empty_dir("kledg-bench-site-data");
  std::ostringstream out, err;
  if (kledg::run_import(fs, dir, {gedcom_file()}, out, err, false) != 0) {
    state.SkipWithError(err.str().c_str());
    return;
  }
  write_site_of(state, dir, empty_dir("kledg-bench-site"));
  state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK(BM_SiteGenerated30000)->Unit(benchmark::kMillisecond);

void BM_SiteSampleFamily(benchmark::State& state) {
  kledg::RealFileSystem fs;
  std::string dir = empty_dir("kledg-bench-site-sample");
  std::ostringstream out, err;
  if (kledg::run_sample(fs, dir, out, err, false) != 0) {
    state.SkipWithError(err.str().c_str());
    return;
  }
  write_site_of(state, dir, empty_dir("kledg-bench-site-sample-out"));
}
BENCHMARK(BM_SiteSampleFamily)->Unit(benchmark::kMillisecond);

void BM_GedcomExport7(benchmark::State& state) {
  kledg::RealFileSystem fs;
  std::string dir = empty_dir("kledg-bench-gedcom-export7");
  std::ostringstream out, err;
  if (kledg::run_import(fs, dir, {gedcom_file()}, out, err, false) != 0) {
    state.SkipWithError(err.str().c_str());
    return;
  }
  for (auto _ : state) {
    if (kledg::run_export(fs, dir, {"--gedcom7", "out.ged"}, out, err, false) != 0) {
      state.SkipWithError(err.str().c_str());
      return;
    }
  }
  state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK(BM_GedcomExport7)->Unit(benchmark::kMillisecond);

// Drawn charts of the full data set written as PDF: a pedigree of six generations from the
// last individual, whose ancestry fills all 100 continuation charts, and the descendants of
// RIN 9 over 14 generations (about 190 000 lines in the descendants report), cut into pages.
void draw_chart_pdf(benchmark::State& state, kledg::ChartKind kind, int rin, int generations) {
  kledg::RealFileSystem fs;
  kledg::DataSet data(fs, data_dir());
  bool created = false;
  kledg::Status s = data.open(&created);
  if (!s.ok()) {
    state.SkipWithError(s.message().c_str());
    return;
  }
  kledg::ChartOptions o;
  o.kind = kind;
  o.rin = rin;
  o.generations = generations;
  o.file = data_dir() + "bench-chart.pdf";
  kledg::ChartResult result;
  for (auto _ : state) {
    result = kledg::ChartResult();
    s = kledg::make_chart(fs, data, o, &result);
    if (!s.ok()) state.SkipWithError(s.message().c_str());
  }
  // No peak_rss_MB here: the process has grown through every benchmark before, so its peak
  // says nothing of the chart's own; `kledg chart` on the full data set is measured alone.
  state.counters["pages"] = result.pages;
}

void BM_DrawPedigree6Generations(benchmark::State& state) {
  draw_chart_pdf(state, kledg::ChartKind::kPedigree, 32767, 6);
}
BENCHMARK(BM_DrawPedigree6Generations)->Unit(benchmark::kMillisecond);

void BM_DrawDescendants14Generations(benchmark::State& state) {
  draw_chart_pdf(state, kledg::ChartKind::kDescendants, 9, 14);
}
BENCHMARK(BM_DrawDescendants14Generations)->Unit(benchmark::kMillisecond);

}  // namespace

// The undo of a one-record change, with its commit (the change itself is made untimed).
void BM_UndoOneChange(benchmark::State& state) {
  Started s;
  kledg::IND ind = s.app.data->ind.at(1);
  for (auto _ : state) {
    state.PauseTiming();
    // A change that is a change: the undo puts the record back each time.
    ind.OCCUP = ind.OCCUP == "Carpenter" ? "Weaver" : "Carpenter";
    s.app.data->ind.put(1, ind);
    kledg::Status st = s.app.commit();
    state.ResumeTiming();
    std::string message;
    if (!st.ok() || !kledg::undo_last(*s.app.data, false, &message)) {
      state.SkipWithError(("undo failed: " + message).c_str());
      break;
    }
  }
}
BENCHMARK(BM_UndoOneChange)->Unit(benchmark::kMillisecond);

void BM_FindDuplicates(benchmark::State& state) {
  Started s;
  for (auto _ : state) benchmark::DoNotOptimize(kledg::find_duplicates(*s.app.data).size());
}
BENCHMARK(BM_FindDuplicates)->Unit(benchmark::kMillisecond);

// Two people far apart in the generated tree: the last individual and the first.
void BM_Relate(benchmark::State& state) {
  Started s;
  const int last = s.app.data->ind.count();
  for (auto _ : state) benchmark::DoNotOptimize(kledg::relate(*s.app.data, last, 1).words);
}
BENCHMARK(BM_Relate)->Unit(benchmark::kMillisecond);

// A small data set of its own: one person with 200 added events, each cited, and 10000
// sources, written as the editors write them.
std::string sources_dir() {
  static std::string dir = [] {
    std::string d = (std::filesystem::temp_directory_path() / "kledg-bench-sources").string() + "/";
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    kledg::RealFileSystem fs;
    kledg::DataSet data(fs, d.substr(0, d.size() - 1));
    bool created = false;
    if (!data.open(&created).ok()) std::exit(1);
    kledg::IND p;
    p.NAME = "MANY^Events";
    data.ind.add(p);
    for (int i = 0; i < 10000; ++i) {
      kledg::SourceFields src;
      src.title = "Register " + std::to_string((i * 7919) % 10000);
      kledg::write_source(data, 0, src);
    }
    for (int i = 0; i < 200; ++i) {
      kledg::EventFields e;
      e.tag = "RESI";
      e.date = std::to_string(1700 + (i * 37) % 200);
      kledg::write_event(data, 1, -1, e);
    }
    if (!data.commit().ok()) std::exit(1);
    return d;
  }();
  return dir;
}

struct SourcesSet {
  SourcesSet() : data(fs, sources_dir().substr(0, sources_dir().size() - 1)) {
    bool created = false;
    if (!data.open(&created).ok()) std::exit(1);
  }
  kledg::RealFileSystem fs;
  kledg::DataSet data;
};

void BM_FactRows200Events(benchmark::State& state) {
  SourcesSet s;
  for (auto _ : state) benchmark::DoNotOptimize(kledg::fact_rows(s.data, 1, 0).size());
}
BENCHMARK(BM_FactRows200Events)->Unit(benchmark::kMillisecond);

void BM_SourceList10000(benchmark::State& state) {
  SourcesSet s;
  for (auto _ : state) benchmark::DoNotOptimize(kledg::source_entries(s.data).size());
}
BENCHMARK(BM_SourceList10000)->Unit(benchmark::kMillisecond);

void BM_FactsWithoutSources(benchmark::State& state) {
  Started s;
  for (auto _ : state) benchmark::DoNotOptimize(kledg::facts_without_sources(*s.app.data).size());
}
BENCHMARK(BM_FactsWithoutSources)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
