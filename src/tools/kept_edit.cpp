/*
 * Works on the kept lines of one owner as a plain vector: slot and level tell which lines form a
 * group, and put_owner_lines swaps the stored set for a changed vector. Stored values double each
 * "@", so text is unescaped on reading and must be escaped before it goes into a line.
 */
#include "tools/kept_edit.h"

#include "screen/cp437.h"

namespace kledg {

namespace {

bool same_lines(const std::vector<KeptLine>& a, const std::vector<KeptLine>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].slot != b[i].slot || a[i].index != b[i].index || a[i].kind != b[i].kind ||
        a[i].level != b[i].level || a[i].place != b[i].place || a[i].text != b[i].text)
      return false;
  }
  return true;
}

}  // namespace

std::string kept_unescaped(std::string_view v) {
  std::string out;
  // Of "@@" the second is skipped, so "a@@b" gives "a@b" and "@@@@" gives "@@". A lone "@", as
  // around a pointer, stays.
  for (size_t i = 0; i < v.size(); ++i) {
    out.push_back(v[i]);
    if (v[i] == '@' && i + 1 < v.size() && v[i + 1] == '@') ++i;
  }
  return out;
}

std::string kept_escaped(const std::string& v) {
  std::string out;
  for (char c : v) {
    out.push_back(c);
    if (c == '@') out.push_back('@');
  }
  return out;
}

std::string screen_text(const std::string& utf8) {
  std::string out;
  if (utf8_to_cp437(utf8, &out)) return out;
  out.clear();
  for (unsigned char c : utf8) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if ((c & 0xC0) != 0x80) {
      out.push_back('?');
    }
  }
  return out;
}

size_t group_end(const std::vector<KeptLine>& lines, size_t i) {
  size_t j = i + 1;
  while (j < lines.size() && lines[j].slot == lines[i].slot && lines[j].level > lines[i].level) ++j;
  return j;
}

std::string line_tag(const KeptLine& line) {
  return line.kind == 'P' ? "PLAC" : std::string(line.tag());
}

std::string group_value(const std::vector<KeptLine>& lines, size_t i) {
  std::string v = kept_unescaped(lines[i].value());
  for (size_t j = i + 1; j < group_end(lines, i); ++j) {
    // Only direct continuations count: a CONT one level further down belongs to a child's value.
    if (lines[j].level != lines[i].level + 1 || lines[j].kind != 'L') continue;
    if (lines[j].tag() == "CONT") v += " " + kept_unescaped(lines[j].value());
    if (lines[j].tag() == "CONC") v += kept_unescaped(lines[j].value());
  }
  return v;
}

KeptLine kept_line(KeptOwner kind, int owner, int slot, int level, const std::string& text) {
  KeptLine l;
  l.owner_kind = kind;
  l.owner = owner;
  l.slot = slot;
  l.level = level;
  l.text = text;
  return l;
}

bool put_owner_lines(DataSet& data, KeptOwner kind, int owner, const std::vector<KeptLine>& was,
                     const std::vector<KeptLine>& now) {
  if (same_lines(was, now)) return true;
  // The whole set goes first, since adding the lines in vector order is what fixes their order.
  remove_kept(data.kept, kind, owner);
  for (const KeptLine& l : now) {
    if (!add_kept_line(data.kept, l)) return false;
  }
  return true;
}

}  // namespace kledg
