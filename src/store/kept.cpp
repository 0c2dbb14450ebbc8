/*
 * Stores GEDCOM lines as fixed 120-byte records under an owner and reads them back whole.
 * kept_records cuts a line's text into pieces and kept_lines joins them again, so the pieces of
 * one line must stay next to each other in the owner key's order. Edits either change records in
 * place, which keeps their order, or read an owner's lines, remove its records and append what is
 * left. The state lives in the Table passed in. The last functions turn numbers into pointers and
 * back.
 */
#include "store/kept.h"

#include <cstring>
#include <set>
#include <utility>

namespace kledg {

namespace {

constexpr char kSeparator = '\x1F';

void put_u16(char* b, int at, uint16_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8);
}
uint16_t get_u16(std::string_view b, int at) {
  // Each byte goes through uint8_t first: a plain char of 0x80 or more may be negative, and its
  // sign bits would spoil the other byte.
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
void put_u32(char* b, int at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
uint32_t get_u32(std::string_view b, int at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i)
    v |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
  return v;
}

FieldValue number(const char* name, int v) {
  FieldValue f;
  f.name = name;
  f.kind = FieldValue::Kind::kNumber;
  f.number = v;
  return f;
}

// Where a record may end a piece of text: never inside a UTF-8 character.
size_t piece_end(std::string_view text, size_t room) {
  if (text.size() <= room) return text.size();
  // text[n] is the first byte left out. With room 107 and a two-byte character at 106 and 107,
  // text[107] is a continuation byte, so n steps back to 106 and the character moves whole to the
  // next piece.
  size_t n = room;
  while (n > 0 && (static_cast<uint8_t>(text[n]) & 0xC0) == 0x80) --n;
  // Text with nothing but continuation bytes is cut at room after all: a piece of 0 bytes would
  // keep the loop in kept_records from ending.
  return n > 0 ? n : room;
}

}  // namespace

std::string KEPT::encode() const {
  std::string b;
  encode(&b);
  return b;
}

void KEPT::encode(std::string* out) const {
  // Blanks fill whatever TEXT leaves unused. The size byte at 12 tells text from filling, so
  // spaces that end a text survive.
  out->assign(kLength, ' ');
  char* b = out->data();
  b[0] = static_cast<char>(OWNER_KIND);
  put_u32(b, 1, static_cast<uint32_t>(OWNER));
  b[5] = static_cast<char>(SLOT);
  put_u16(b, 6, static_cast<uint16_t>(INDEX));
  b[8] = KIND;
  b[9] = static_cast<char>(LEVEL);
  put_u16(b, 10, static_cast<uint16_t>(PLACE));
  size_t size = std::min(TEXT.size(), static_cast<size_t>(kTextRoom));
  b[12] = static_cast<char>(size);
  std::memcpy(b + 13, TEXT.data(), size);
}

// Needs at least the 13 bytes before TEXT. A size byte above the room, say 200, is read as 107.
KEPT KEPT::decode(std::string_view b) {
  KEPT r;
  r.OWNER_KIND = static_cast<uint8_t>(b[0]);
  r.OWNER = static_cast<int32_t>(get_u32(b, 1));
  r.SLOT = static_cast<uint8_t>(b[5]);
  r.INDEX = static_cast<int16_t>(get_u16(b, 6));
  r.KIND = b[8];
  r.LEVEL = static_cast<uint8_t>(b[9]);
  r.PLACE = static_cast<int16_t>(get_u16(b, 10));
  size_t size =
      std::min(static_cast<size_t>(static_cast<uint8_t>(b[12])), static_cast<size_t>(kTextRoom));
  r.TEXT.assign(b.substr(13, size));
  return r;
}

std::vector<FieldValue> KEPT::fields() const {
  FieldValue kind;
  kind.name = "KIND";
  kind.text = std::string(1, KIND);
  FieldValue text;
  text.name = "TEXT";
  text.text = TEXT;
  return {number("OWNER_KIND", OWNER_KIND),
          number("OWNER", OWNER),
          number("SLOT", SLOT),
          number("INDEX", INDEX),
          kind,
          number("LEVEL", LEVEL),
          number("PLACE", PLACE),
          text};
}

std::string kept_owner_value(KeptOwner kind, int owner) {
  std::string key(5, '\0');
  key[0] = static_cast<char>(kind);
  // Highest byte first, unlike the record itself, so that comparing keys as strings sorts owners
  // by number: 255 ends in 00 FF and 258 in 01 02.
  for (int i = 0; i < 4; ++i)
    key[1 + i] = static_cast<char>((static_cast<uint32_t>(owner) >> (8 * (3 - i))) & 0xFF);
  return key;
}

std::string kept_owner_key(const KEPT& r) {
  return kept_owner_value(static_cast<KeptOwner>(r.OWNER_KIND), r.OWNER);
}

// Without a space, find gives npos and the whole text is the tag. The view points into text, so it
// must not outlive the line or a change to it.
std::string_view KeptLine::tag() const {
  std::string_view t(text);
  return t.substr(0, t.find(' '));
}

std::string_view KeptLine::value() const {
  size_t sp = text.find(' ');
  return sp == std::string::npos ? std::string_view() : std::string_view(text).substr(sp + 1);
}

std::vector<KeptLine> kept_lines(const Table<KEPT>& kept, KeptOwner kind, int owner) {
  std::vector<KeptLine> out;
  const std::string key = kept_owner_value(kind, owner);
  // Ordinals count from 1. The size is tested before the key is read, so an owner without records,
  // even one past the last key, gives an empty list.
  for (int ord = kept.key_lower_bound_value(KEPT_OWNER_KEY, key);
       ord <= kept.key_size(KEPT_OWNER_KEY) && kept.key_value_at(KEPT_OWNER_KEY, ord) == key;
       ++ord) {
    int n = kept.key_record(KEPT_OWNER_KEY, ord);
    KEPT r = kept.at(n);
    if (r.KIND == '+') {
      // More of the line before; one that has none is left out.
      if (!out.empty()) out.back().text += r.TEXT;
      continue;
    }
    KeptLine line;
    line.n = n;
    line.owner_kind = kind;
    line.owner = owner;
    line.slot = r.SLOT;
    line.index = r.INDEX;
    line.kind = r.KIND;
    line.level = r.LEVEL;
    line.place = r.PLACE;
    line.text = std::move(r.TEXT);
    out.push_back(std::move(line));
  }
  return out;
}

void kept_records(const KeptLine& line, std::vector<KEPT>* out) {
  KEPT r;
  r.OWNER_KIND = static_cast<uint8_t>(line.owner_kind);
  r.OWNER = line.owner;
  r.SLOT = static_cast<uint8_t>(line.slot);
  r.INDEX = static_cast<int16_t>(line.index);
  r.KIND = line.kind;
  // LEVEL is one byte: a level of 300 is kept as 255 instead of wrapping to 44.
  r.LEVEL = static_cast<uint8_t>(std::min(line.level, 255));
  r.PLACE = static_cast<int16_t>(line.place);
  std::string_view text(line.text);
  bool first = true;
  // The first pass runs even for empty text, so a line always has a record. 250 ASCII bytes give
  // pieces of 107, 107 and 36, the last two marked "+" but with the owner, slot, index, level and
  // place of the first.
  while (first || !text.empty()) {
    size_t n = piece_end(text, KEPT::kTextRoom);
    r.TEXT.assign(text.substr(0, n));
    text.remove_prefix(n);
    if (!first) r.KIND = '+';
    out->push_back(r);
    first = false;
  }
}

bool add_kept_line(Table<KEPT>& kept, const KeptLine& line) {
  std::vector<KEPT> records;
  kept_records(line, &records);
  // Room for the whole line is checked before its first record is added: a line needing three
  // records is refused outright when two would fit.
  if (kept.count() + static_cast<int>(records.size()) > kept.file().max_records()) return false;
  for (const KEPT& r : records) {
    if (kept.add(r) == 0) return false;
  }
  return true;
}

int remove_kept(Table<KEPT>& kept, KeptOwner kind, int owner) {
  const std::string key = kept_owner_value(kind, owner);
  std::vector<int> records;
  for (int ord = kept.key_lower_bound_value(KEPT_OWNER_KEY, key);
       ord <= kept.key_size(KEPT_OWNER_KEY) && kept.key_value_at(KEPT_OWNER_KEY, ord) == key;
       ++ord) {
    // The numbers are gathered first, so the loop does not walk the key while records are leaving
    // it.
    records.push_back(kept.key_record(KEPT_OWNER_KEY, ord));
  }
  for (int n : records) kept.remove(n);
  return static_cast<int>(records.size());
}

void move_kept(Table<KEPT>& kept, KeptOwner kind, int from, int to) {
  if (from == to) return;
  // Appended anew, so they follow the other's lines in record order.
  std::vector<KeptLine> lines = kept_lines(kept, kind, from);
  // The lines are already copied, text included, so their records can go.
  remove_kept(kept, kind, from);
  for (KeptLine& line : lines) {
    line.owner = to;
    add_kept_line(kept, line);
  }
}

void replace_kept_places(Table<KEPT>& kept, int from, int to) {
  if (from <= 0) return;
  for (int n = 1; n <= kept.count(); ++n) {
    if (!kept.live(n)) continue;
    KEPT r = kept.at(n);
    if (r.KIND != 'P' || r.PLACE != from) continue;
    r.PLACE = static_cast<int16_t>(to);
    kept.put(n, r);
  }
}

void replace_kept_pointers(Table<KEPT>& kept, std::string_view from, std::string_view to) {
  for (int n = 1; n <= kept.count(); ++n) {
    if (!kept.live(n)) continue;
    KEPT r = kept.at(n);
    // A pointer is the whole value, so it ends a line's first record or stands in the next.
    if (r.KIND != 'L' && r.KIND != '+') continue;
    std::string_view text(r.TEXT);
    if (text.size() < from.size() || text.substr(text.size() - from.size()) != from) continue;
    // The pointer must fill the piece or follow a space, so one that is only the tail of a longer
    // word is left alone.
    if (text.size() > from.size() && text[text.size() - from.size() - 1] != ' ') continue;
    r.TEXT = std::string(text.substr(0, text.size() - from.size())) + std::string(to);
    kept.put(n, r);
  }
}

namespace {

// Writes an owner's lines anew without those `drop` picks and the lines under them.
template <class Pick>
void rewrite_without(Table<KEPT>& kept, KeptOwner kind, int owner, Pick drop) {
  std::vector<KeptLine> lines = kept_lines(kept, kind, owner);
  bool any = false;
  for (const KeptLine& line : lines) any = any || drop(line);
  // With nothing to drop, the records are left as they are and keep their numbers.
  if (!any) return;
  remove_kept(kept, kind, owner);
  // The level of the line being dropped, or -1 when none is. For levels 2, 3, 3, 2 with the first
  // picked, both 3s go with it; the second 2 ends the run and is judged for itself.
  int dropping_below = -1;
  for (const KeptLine& line : lines) {
    if (dropping_below >= 0 && line.level > dropping_below) continue;
    dropping_below = -1;
    if (drop(line)) {
      dropping_below = line.level;
      continue;
    }
    add_kept_line(kept, line);
  }
}

}  // namespace

void drop_kept_pointers(Table<KEPT>& kept, std::string_view xref) {
  // Owners are gathered first because rewriting them changes the table being scanned; the set has
  // each rewritten once.
  std::set<std::pair<int, int>> owners;
  for (int n = 1; n <= kept.count(); ++n) {
    if (!kept.live(n)) continue;
    KEPT r = kept.at(n);
    std::string_view text(r.TEXT);
    if (text.size() >= xref.size() && text.substr(text.size() - xref.size()) == xref) {
      owners.insert({r.OWNER_KIND, r.OWNER});
    }
  }
  for (const auto& [kind, owner] : owners) {
    // Stricter than the scan above: "NOTE see @S00003@" ends in the pointer and selects its owner,
    // but its value is more than the pointer, so the line stays.
    rewrite_without(kept, static_cast<KeptOwner>(kind), owner,
                    [&](const KeptLine& line) { return line.kind == 'L' && line.value() == xref; });
  }
}

void drop_kept_slot(Table<KEPT>& kept, KeptOwner kind, int owner, int slot, int index) {
  // Touches only the one owner given.
  rewrite_without(kept, kind, owner,
                  [&](const KeptLine& line) { return line.slot == slot && line.index == index; });
}

void replace_kept_index(Table<KEPT>& kept, int slot, int from, int to) {
  for (int n = 1; n <= kept.count(); ++n) {
    if (!kept.live(n)) continue;
    KEPT r = kept.at(n);
    // Continuation records carry their line's slot and index, so they match too and the line stays
    // uniform.
    if (r.SLOT != slot || r.INDEX != from) continue;
    r.INDEX = static_cast<int16_t>(to);
    kept.put(n, r);
  }
}

int last_kept_record(const Table<KEPT>& kept) {
  const std::string from = kept_owner_value(KeptOwner::kRecord, 0);
  const std::string past = kept_owner_value(KeptOwner::kSubmitter, 0);
  // The last key before the first possible submitter key. If the own records are 1 and 7, this
  // lands on 7; if there are none, it lands on a family or individual, whose key is below `from`,
  // or on 0.
  int ord = kept.key_lower_bound_value(KEPT_OWNER_KEY, past) - 1;
  if (ord < 1 || kept.key_value_at(KEPT_OWNER_KEY, ord) < from) return 0;
  return kept.at(kept.key_record(KEPT_OWNER_KEY, ord)).OWNER;
}

std::string whole_text(std::string_view tag, std::string_view stored, std::string_view whole) {
  std::string out(tag);
  out += kSeparator;
  out += stored;
  out += kSeparator;
  out += whole;
  return out;
}

// Splits at the first two separators, so a further one stays in the whole text. The outputs are
// set only on success.
bool split_whole(std::string_view text, std::string_view* tag, std::string_view* stored,
                 std::string_view* whole) {
  size_t a = text.find(kSeparator);
  if (a == std::string_view::npos) return false;
  size_t b = text.find(kSeparator, a + 1);
  if (b == std::string_view::npos) return false;
  *tag = text.substr(0, a);
  *stored = text.substr(a + 1, b - a - 1);
  *whole = text.substr(b + 1);
  return true;
}

namespace {

char letter_of(std::string_view tag) {
  if (tag == "SOUR") return 'S';
  if (tag == "REPO") return 'R';
  if (tag == "NOTE" || tag == "SNOTE") return 'N';
  if (tag == "OBJE") return 'O';
  if (tag == "SUBM") return 'U';
  if (tag == "SUBN") return 'B';
  return 'X';
}

}  // namespace

std::string gedcom_pointer(char kind, int number) {
  std::string digits = std::to_string(number);
  // Pads but never cuts: 12 becomes 00012, 123456 stays as it is.
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
  return std::string("@") + kind + digits + "@";
}

std::string kept_record_xref(std::string_view tag, int number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
  return std::string("@") + letter_of(tag) + digits + "@";
}

int kept_record_of_xref(std::string_view xref, char* letter) {
  if (xref.size() >= 2 && xref.front() == '@' && xref.back() == '@')
    xref = xref.substr(1, xref.size() - 2);
  // The at signs are optional, but a letter and five digits are required: "@S00003@" gives 3,
  // "@S3@" gives 0.
  if (xref.size() < 6 || std::strchr("SRNOUBX", xref[0]) == nullptr) return 0;
  long n = 0;
  for (char c : xref.substr(1)) {
    // The limit is tested before each multiplication, so n cannot overflow however many digits
    // follow.
    if (c < '0' || c > '9' || n > kKeptMaxRecords) return 0;
    n = n * 10 + (c - '0');
  }
  *letter = xref[0];
  return static_cast<int>(n);
}

}  // namespace kledg
