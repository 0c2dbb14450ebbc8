/*
 * Prints the records of one data file as tab-separated text or as one JSON object a line. run_dump
 * turns the name into a path and a table type, and dump_table loads that table and writes each
 * record through json_value or plain_value. Data files are read under a shared lock through an
 * overlay, with recovery run first; config and printers are read straight from the directory kledg
 * runs in. Status 2 means bad arguments, 1 a lock, recovery or load that failed.
 */
#include "app/dump.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "app/check_cli.h"
#include "screen/cp437.h"
#include "store/config.h"
#include "store/data_set.h"
#include "store/lock.h"
#include "store/overlay_file_system.h"
#include "store/records.h"
#include "store/tables.h"

namespace kledg {

namespace {

std::string json_string(const std::string& cp437) {
  std::string out = "\"";
  for (char c : cp437_to_utf8(cp437)) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string json_value(const FieldValue& f) {
  switch (f.kind) {
    case FieldValue::Kind::kText:
      return json_string(f.text);
    case FieldValue::Kind::kNumber:
      return std::to_string(f.number);
    case FieldValue::Kind::kNumberList: {
      std::string s = "[";
      for (size_t i = 0; i < f.numbers.size(); ++i)
        s += (i ? "," : "") + std::to_string(f.numbers[i]);
      return s + "]";
    }
    case FieldValue::Kind::kTextList: {
      std::string s = "[";
      for (size_t i = 0; i < f.texts.size(); ++i) s += (i ? "," : "") + json_string(f.texts[i]);
      return s + "]";
    }
  }
  // Reached only for a kind outside the four above; null keeps the line valid JSON.
  return "null";
}

std::string plain_value(const FieldValue& f) {
  switch (f.kind) {
    case FieldValue::Kind::kText:
      return cp437_to_utf8(f.text);
    case FieldValue::Kind::kNumber:
      return std::to_string(f.number);
    default:
      return json_value(f);
  }
}

template <class T>
int dump_table(FileSystem& fs, Table<T> table, bool json, std::ostream& out, std::ostream& err) {
  Status s = table.load(fs);
  if (!s.ok()) {
    err << "kledg: " << s.message() << "\n";
    return 1;
  }
  const RecordFile& file = table.file();
  for (int n = 1; n <= file.count(); ++n) {
    // Removed records are listed too, marked as such: their bytes are decoded straight from the
    // file instead of through the table.
    bool removed = !file.live(n);
    std::vector<FieldValue> fields = T::decode(file.bytes(n)).fields();
    if (json) {
      out << "{\"n\":" << n << ",\"removed\":" << (removed ? "true" : "false");
      for (const FieldValue& f : fields) out << ",\"" << f.name << "\":" << json_value(f);
      out << "}\n";
    } else {
      out << n << (removed ? " (removed)" : "");
      for (const FieldValue& f : fields) out << "\t" << f.name << "=" << plain_value(f);
      out << "\n";
    }
  }
  return 0;
}

}  // namespace

int run_dump(FileSystem& fs, const std::string& cwd, const std::vector<std::string>& args,
             std::ostream& out, std::ostream& err) {
  std::string name;
  bool json = false;
  for (const std::string& a : args) {
    if (a == "--json") {
      json = true;
    } else if (name.empty()) {
      name = a;
    } else {
      err << "kledg: dump takes one file name\n";
      return 2;
    }
  }
  // These two do not live in the data directory, so they are handled before it is looked up and
  // without its lock.
  if (name == "config" || name == "printers") {
    std::string path = cwd + "/" + (name == "config" ? kConfigFile : kPrintersFile);
    if (name == "config") return dump_table(fs, make_dr_table(path), json, out, err);
    return dump_table(fs, make_prt_table(path), json, out, err);
  }
  // The data files are in the configured data directory, or here when it cannot be entered.
  std::string dir = configured_data_dir(fs, cwd);
  const char* const known[] = {"individ", "marriage", "place",    "history",
                               "address", "userid",   "timeline", "kept"};
  // Checked before the lock is taken, so a mistyped or missing name ends with status 2 whatever
  // state the data set is in.
  if (std::find(std::begin(known), std::end(known), name) == std::end(known)) {
    err << "kledg: dump: unknown file '" << name
        << "' (individ, marriage, place, history, address, userid, timeline, kept, config, "
           "printers)\n";
    return 2;
  }
  // Only reading: no writer may be at work, and an unfinished save is rolled back in memory,
  // so what is shown is the last state committed and nothing is written.
  DirLock lock;
  Status s = lock.acquire_shared(dir);
  OverlayFileSystem view(fs);
  // The recovery works through view, so the tables below must be loaded from view as well; fs
  // still holds the unfinished save.
  if (s.ok()) s = DataSet(view, dir).recover();
  if (!s.ok()) {
    err << "kledg: " << s.message() << "\n";
    return 1;
  }
  if (name == "individ") return dump_table(view, make_ind_table(dir + kIndFile), json, out, err);
  if (name == "marriage") return dump_table(view, make_mar_table(dir + kMarFile), json, out, err);
  if (name == "place") return dump_table(view, make_pla_table(dir + kPlaFile), json, out, err);
  if (name == "history") return dump_table(view, make_his_table(dir + kHisFile), json, out, err);
  if (name == "address") return dump_table(view, make_add_table(dir + kAddFile), json, out, err);
  if (name == "userid") return dump_table(view, make_usr_table(dir + kUsrFile), json, out, err);
  if (name == "kept") {
    // A data set without kept lines has no kept.dat: nothing to list.
    if (!view.exists(dir + kKeptFile)) return 0;
    return dump_table(view, make_kept_table(dir + kKeptFile), json, out, err);
  }
  // Only timeline is left here. A name added to known needs its own branch above, or its file
  // would be passed over and the timeline printed.
  return dump_table(view, make_tl_table(dir + kTlFile), json, out, err);
}

}  // namespace kledg
