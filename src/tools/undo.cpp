#include "tools/undo.h"

#include <algorithm>

#include "store/text.h"
#include "ui/message_box.h"

namespace kledg {

namespace {

constexpr int kIndId = 0;
constexpr int kMarId = 1;
constexpr int kPlaId = 2;
constexpr int kHisId = 3;
constexpr int kAddId = 4;
constexpr int kUsrId = 5;
constexpr int kTlId = 6;
constexpr int kKeptId = 7;

template <class T>
void put_back(Table<T>& table, const UndoFile& uf) {
  if (table.count() > uf.former_count) table.truncate(uf.former_count);
  for (const UndoImage& im : uf.images) {
    if (im.n <= uf.former_count) table.restore(im.n, im.removed, im.bytes);
  }
  // A step that shortened the file holds every record it cut; should one be missing, the file
  // still gets its former length.
  if (table.count() < uf.former_count)
    table.restore(uf.former_count, true, std::string(table.file().record_length(), ' '));
}

void apply(DataSet& data, const UndoStep& step) {
  for (const UndoFile& uf : step.files) {
    switch (uf.id) {
      case kIndId:
        put_back(data.ind, uf);
        break;
      case kMarId:
        put_back(data.mar, uf);
        break;
      case kPlaId:
        put_back(data.pla, uf);
        break;
      case kHisId:
        put_back(data.his, uf);
        break;
      case kAddId:
        put_back(data.add, uf);
        break;
      case kUsrId:
        put_back(data.usr, uf);
        break;
      case kTlId:
        put_back(data.tl, uf);
        break;
      case kKeptId:
        put_back(data.kept, uf);
        break;
      default:
        break;
    }
  }
}

// One record a step touched: whether it is there with the change and without it.
struct Touched {
  int n = 0;
  bool with = false;     // the record is there (live, not a deleted individual) with the change
  bool without = false;  // ... and without it
  std::string with_bytes, without_bytes;
};

bool present(int id, bool live, const std::string& bytes) {
  if (!live) return false;
  if (id == kIndId) return !is_deleted(IND::decode(bytes));
  if (id == kPlaId) return !is_freed_place(PLA::decode(bytes));
  if (id == kMarId) return !is_empty_marriage(MAR::decode(bytes));
  return true;
}

// The records of one file the step touched, seen with and without its change. For an undo the
// files hold the change now and the images are without it; a redo step is the other way round.
std::vector<Touched> touched(DataSet& data, const UndoFile& uf, bool redo) {
  const RecordFile& f = *data.files()[uf.id];
  std::vector<Touched> out;
  auto now = [&](int n, Touched* t, bool as_with) {
    bool live = n <= f.count() && f.live(n);
    std::string bytes = n <= f.count() ? std::string(f.bytes(n)) : std::string();
    (as_with ? t->with : t->without) = present(uf.id, live, bytes);
    (as_with ? t->with_bytes : t->without_bytes) = bytes;
  };
  for (const UndoImage& im : uf.images) {
    Touched t;
    t.n = im.n;
    bool image_present = im.n <= uf.former_count && present(uf.id, !im.removed, im.bytes);
    now(im.n, &t, !redo);
    (redo ? t.with : t.without) = image_present;
    (redo ? t.with_bytes : t.without_bytes) = im.bytes;
    out.push_back(t);
  }
  // Records beyond the shorter count were appended by the change (or by its undo).
  std::vector<int> imaged;
  for (const UndoImage& im : uf.images) imaged.push_back(im.n);
  std::sort(imaged.begin(), imaged.end());
  int from = std::min(uf.former_count, uf.after_count) + 1;
  int to = std::max(uf.former_count, uf.after_count);
  for (int n = from; n <= to; ++n) {
    if (std::binary_search(imaged.begin(), imaged.end(), n)) continue;
    Touched t;
    t.n = n;
    now(n, &t, !redo);
    out.push_back(t);
  }
  return out;
}

// " Given SURNAME" of an individual's record bytes, as the screens show it; "" without a name.
std::string name_words(const std::string& bytes) {
  if (bytes.size() != IND::kLength) return "";
  const IND ind = IND::decode(bytes);
  if (ind.NAME.blank() || is_deleted(ind)) return "";
  return " " + display_name(ind.NAME);
}

std::string item_words(int id, const Touched& t) {
  std::string what;
  if (t.with && !t.without) what = "new ";
  if (!t.with && t.without) what = "deletion of ";
  const std::string& bytes = t.with ? t.with_bytes : t.without_bytes;
  std::string n = std::to_string(t.n);
  switch (id) {
    case kIndId:
      return what + "individual " + n + name_words(bytes);
    case kMarId:
      return what + "marriage " + n;
    case kPlaId: {
      std::string name = bytes.size() == PLA::kLength ? PLA::decode(bytes).NAME.clip() : "";
      return what + "place " + n + (name.empty() ? "" : " " + name);
    }
    case kAddId:
      return what + "address " + n;
    default:
      return "";
  }
}

std::string plural(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += i + 1 == items.size() ? " and " : ", ";
    out += items[i];
  }
  return out;
}

// Whether `record` (bytes of a marriage, address or notes line) names rin where the merge put
// the kept individual.
bool names_rin(int id, const std::string& bytes, int rin) {
  if (id == kMarId && bytes.size() == MAR::kLength) {
    const MAR m = MAR::decode(bytes);
    if (m.HUSBAND == rin || m.WIFE == rin) return true;
    return std::find(m.CHILD.begin(), m.CHILD.end(), rin) != m.CHILD.end();
  }
  if (id == kAddId && bytes.size() == ADD::kLength) return ADD::decode(bytes).RIN == rin;
  if (id == kHisId && bytes.size() == HIS::kLength) return HIS::decode(bytes).INDIV == rin;
  return false;
}

// Whether two records of an individual differ in more than their links.
bool own_fields_differ(const std::string& a, const std::string& b) {
  if (a.size() != IND::kLength || b.size() != IND::kLength) return false;
  IND x = IND::decode(a), y = IND::decode(b);
  for (IND* p : {&x, &y}) {
    p->PAR_MRIN = 0;
    p->MRIN.fill(0);
    p->HISTORY = 0;
  }
  return !(x == y);
}

// A merge, seen in a step: one individual gone (the second) and another that now holds what
// it held, or whose own record changed with it. The words name both; "" for any other step.
std::string merge_words(DataSet& data, const UndoStep& step, bool redo) {
  std::vector<Touched> people;
  const Touched* gone = nullptr;
  for (const UndoFile& uf : step.files) {
    if (uf.id == kIndId) people = touched(data, uf, redo);
  }
  for (const Touched& t : people) {
    if (!t.with && t.without) {
      if (gone != nullptr) return "";
      gone = &t;
    } else if (!t.with || !t.without) {
      return "";  // a new individual: no merge makes one
    }
  }
  if (gone == nullptr) return "";
  int kept = 0;
  // The record that names the second without the change names the kept one with it.
  for (const UndoFile& uf : step.files) {
    if (uf.id != kMarId && uf.id != kAddId && uf.id != kHisId) continue;
    for (const Touched& t : touched(data, uf, redo)) {
      if (kept != 0 || !names_rin(uf.id, t.without_bytes, gone->n)) continue;
      for (const Touched& p : people) {
        if (&p != gone && p.with && names_rin(uf.id, t.with_bytes, p.n)) kept = p.n;
      }
    }
  }
  // Without links to move, the kept one is the individual whose own fields changed: a deletion
  // changes only the links of others.
  for (const Touched& p : people) {
    if (kept == 0 && &p != gone && p.with && own_fields_differ(p.with_bytes, p.without_bytes))
      kept = p.n;
  }
  if (kept == 0) return "";
  // Both as they were before the merge.
  std::string kept_bytes;
  for (const Touched& p : people) {
    if (p.n == kept) kept_bytes = p.without_bytes;
  }
  return "merge of individual " + std::to_string(gone->n) + name_words(gone->without_bytes) +
         " into individual " + std::to_string(kept) + name_words(kept_bytes);
}

}  // namespace

void next_step(App& app) {
  if (!app.data) return;
  app.commit_before_wait();
  app.data->undo_log().close_command();
  app.data->undo_log().open_command();
}

std::string describe_step(DataSet& data, const UndoStep& step, bool redo) {
  const std::string merge = merge_words(data, step, redo);
  if (!merge.empty()) return merge;
  std::vector<std::string> items;
  int counts[8] = {};  // kept.dat's lines go with what they belong to and are not named
  for (const UndoFile& uf : step.files) {
    if (uf.id < kIndId || uf.id > kKeptId) continue;
    for (const Touched& t : touched(data, uf, redo)) {
      ++counts[uf.id];
      std::string words = item_words(uf.id, t);
      if (!words.empty()) items.push_back(words);
    }
  }
  std::vector<std::string> others;
  if (counts[kHisId] > 0) others.push_back("notes");
  if (counts[kUsrId] > 0) others.push_back("user information");
  if (counts[kTlId] > 0) others.push_back("time line");
  // Kept lines alone are a person's added events, citations or sources.
  if (items.empty() && others.empty() && counts[kKeptId] > 0) {
    others.push_back("events, citations and sources");
  }
  std::string text = joined([&] {
    std::vector<std::string> all = items;
    all.insert(all.end(), others.begin(), others.end());
    return all;
  }());
  // A long list (an import, a place merge) is given as counts.
  if (text.size() > 60) {
    std::vector<std::string> summary;
    // One individual (a deletion, an edit with its links) is named; more are counted.
    if (counts[kIndId] == 1 && !items.empty() && items[0].find("individual") != std::string::npos) {
      summary.push_back(items[0]);
    } else if (counts[kIndId] > 0) {
      summary.push_back(plural(counts[kIndId], "individual", "individuals"));
    }
    if (counts[kMarId] > 0) summary.push_back(plural(counts[kMarId], "marriage", "marriages"));
    if (counts[kPlaId] > 0) summary.push_back(plural(counts[kPlaId], "place", "places"));
    if (counts[kAddId] > 0) summary.push_back(plural(counts[kAddId], "address", "addresses"));
    summary.insert(summary.end(), others.begin(), others.end());
    text = joined(summary);
    // The message box holds 70 characters, "Undone: " and all.
    while (text.size() > 60 && summary.size() > 1) {
      summary.pop_back();
      text = joined(summary) + " and more";
    }
  }
  return text.empty() ? "a change" : text;
}

bool undo_last(DataSet& data, bool redo, std::string* message) {
  UndoLog& log = data.undo_log();
  // Whatever is still unsaved goes first, as a step of its own.
  Status s = data.commit();
  if (!s.ok()) {
    *message = "Could not save: " + s.message();
    return false;
  }
  UndoStep step;
  if (!log.top(redo, &step)) {
    *message = !log.problem().empty() ? log.problem()
               : redo                 ? "Nothing to redo"
                                      : "Nothing to undo";
    return false;
  }
  if (!UndoLog::matches(data.files(), step)) {
    *message = "The data files were changed by another program; nothing was undone";
    return false;
  }
  std::string words = describe_step(data, step, redo);
  apply(data, step);
  log.set_next(redo ? UndoLog::Mode::kRedo : UndoLog::Mode::kUndo);
  s = data.commit();
  log.set_next(UndoLog::Mode::kChange);
  if (!s.ok()) {
    *message = "Could not save: " + s.message();
    return false;
  }
  *message = (redo ? "Redone: " : "Undone: ") + words;
  if (log.dropped_large_step()) *message += " (too large to keep)";
  return true;
}

namespace {

void undo_or_redo(App& app, bool redo) {
  if (!app.data) return;
  for (;;) {
    std::string message;
    bool done = undo_last(*app.data, redo, &message);
    if (done) {
      IND key;
      if (!app.data->ind.get(app.key_rin, &key) || is_deleted(key)) {
        app.key_rin = 1;
        app.marriage = 1;
      }
    }
    // The key that closes the box is not lost when it asks for another undo or redo.
    const Key k = message_box_key(app, message);
    if (k.is_ctrl('Z')) {
      redo = false;
    } else if (k.is_ctrl('Y')) {
      redo = true;
    } else {
      return;
    }
  }
}

}  // namespace

void UNDO(App& app) {
  undo_or_redo(app, false);
}
void REDO(App& app) {
  undo_or_redo(app, true);
}

}  // namespace kledg
