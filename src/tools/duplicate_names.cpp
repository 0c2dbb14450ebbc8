/*
 * Breaks CP437 names into plain capital words and grades how closely two given names or two
 * surnames agree. The comparisons look at exact capitals, so both sides must have gone through
 * name_words first. Given names are graded on their first words, from equal text through usual
 * forms, beginnings and initials down to sound, and a second word can only veto. Surnames are
 * tried by text, then by Soundex, then by counting edits. The duplicate finder turns the grades
 * into points, and kNone there rules the pair out.
 */
#include "tools/duplicate_names.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "store/cp437_letters.h"
#include "core/soundex.h"

namespace kledg {

namespace {

// Short forms and nicknames found in records, with the name they stand for.
constexpr std::pair<const char*, const char*> kUsual[] = {
    {"ANNE", "ANN"},
    {"ANNA", "ANN"},
    {"ANNIE", "ANN"},
    {"NANCY", "ANN"},
    {"BESS", "ELIZABETH"},
    {"BESSIE", "ELIZABETH"},
    {"BETH", "ELIZABETH"},
    {"BETSY", "ELIZABETH"},
    {"BETTY", "ELIZABETH"},
    {"ELIZ", "ELIZABETH"},
    {"ELIZA", "ELIZABETH"},
    {"ELISABETH", "ELIZABETH"},
    {"LIZA", "ELIZABETH"},
    {"LIZZIE", "ELIZABETH"},
    {"ISABEL", "ELIZABETH"},
    {"PEGGY", "MARGARET"},
    {"MAGGIE", "MARGARET"},
    {"MEG", "MARGARET"},
    {"MARGT", "MARGARET"},
    {"POLLY", "MARY"},
    {"MOLLY", "MARY"},
    {"MAMIE", "MARY"},
    {"MARIA", "MARY"},
    {"MARIE", "MARY"},
    {"SALLY", "SARAH"},
    {"SARA", "SARAH"},
    {"KATE", "CATHERINE"},
    {"KATHERINE", "CATHERINE"},
    {"KATHARINE", "CATHERINE"},
    {"CATHARINE", "CATHERINE"},
    {"KITTY", "CATHERINE"},
    {"JENNY", "JANE"},
    {"WM", "WILLIAM"},
    {"WILL", "WILLIAM"},
    {"BILL", "WILLIAM"},
    {"WILHELM", "WILLIAM"},
    {"GUILLAUME", "WILLIAM"},
    {"JNO", "JOHN"},
    {"JACK", "JOHN"},
    {"JOHANN", "JOHN"},
    {"JOHANNES", "JOHN"},
    {"JEAN", "JOHN"},
    {"HANS", "JOHN"},
    {"JAS", "JAMES"},
    {"JIM", "JAMES"},
    {"JAMIE", "JAMES"},
    {"THOS", "THOMAS"},
    {"TOM", "THOMAS"},
    {"CHAS", "CHARLES"},
    {"CHARLIE", "CHARLES"},
    {"KARL", "CHARLES"},
    {"CARL", "CHARLES"},
    {"GEO", "GEORGE"},
    {"HARRY", "HENRY"},
    {"HAL", "HENRY"},
    {"HEINRICH", "HENRY"},
    {"HENRI", "HENRY"},
    {"ROBT", "ROBERT"},
    {"BOB", "ROBERT"},
    {"RICHD", "RICHARD"},
    {"DICK", "RICHARD"},
    {"EDW", "EDWARD"},
    {"NED", "EDWARD"},
    {"TED", "EDWARD"},
    {"SAML", "SAMUEL"},
    {"SAM", "SAMUEL"},
    {"JOS", "JOSEPH"},
    {"JOE", "JOSEPH"},
    {"BENJ", "BENJAMIN"},
    {"BEN", "BENJAMIN"},
    {"DAN", "DANIEL"},
    {"FRED", "FREDERICK"},
    {"FRIEDRICH", "FREDERICK"},
    {"LUDWIG", "LOUIS"},
    {"LEWIS", "LOUIS"},
    {"PETE", "PETER"},
    {"PIERRE", "PETER"},
};

// The edit distance of two short words, stopping once it passes `most`.
int edits(const std::string& a, const std::string& b, int most) {
  // Each edit changes the length by one at most, so the difference in length is a lower bound. A
  // result of most + 1 means only "too many", not the true distance.
  if (std::abs(static_cast<int>(a.size()) - static_cast<int>(b.size())) > most) return most + 1;
  // One row serves for the whole table: after pass i, row[j] is the distance between the first i
  // letters of a and the first j of b.
  std::vector<int> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
  for (size_t i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    int best = row[0];
    for (size_t j = 1; j <= b.size(); ++j) {
      // Keeps the value from the previous pass before it is overwritten; the next column needs it
      // as its diagonal.
      int up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = up;
      best = std::min(best, row[j]);
    }
    // The smallest value of a row never falls from one pass to the next, so the final distance
    // cannot come back under the limit.
    if (best > most) return most + 1;
  }
  return row[b.size()];
}

bool starts_with(const std::string& whole, const std::string& part) {
  return whole.size() > part.size() && whole.compare(0, part.size(), part) == 0;
}

// A regnal or other number ("III", "2"): two of them are one only when they are the same.
bool is_number(const std::string& word) {
  return word.find_first_not_of("IVXLC") == std::string::npos ||
         word.find_first_not_of("0123456789") == std::string::npos;
}

// One given word against another.
NameMatch word_match(const std::string& a, const std::string& b) {
  if (a == b) return NameMatch::kSame;
  // Must follow the test for equal text and precede the looser ones: "II" and "III" share a first
  // letter and a Soundex code, and would otherwise pass as kSound. An empty word also counts as a
  // number, so the indexing below is in range.
  if (is_number(a) || is_number(b)) return NameMatch::kNone;
  // Both sides are reduced, so two short forms meet as well: ANNA and NANCY both become ANN.
  if (usual_given(a) == usual_given(b)) return NameMatch::kVariant;
  const std::string& shorter = a.size() < b.size() ? a : b;
  const std::string& longer = a.size() < b.size() ? b : a;
  // ALEX agrees with ALEXANDER this way without a place in the table; one or two letters are too
  // few to count as a short form.
  if (shorter.size() >= 3 && starts_with(longer, shorter)) return NameMatch::kVariant;
  if (shorter.size() == 1 && longer[0] == shorter[0]) return NameMatch::kInitial;
  if (a[0] == b[0] && soundex(a) == soundex(b)) return NameMatch::kSound;
  return NameMatch::kNone;
}

}  // namespace

std::vector<std::string> name_words(std::string_view cp437) {
  std::vector<std::string> out;
  std::string word;
  for (char raw : cp437) {
    // Unsigned, so that accented letters, which lie above 127 in CP437, are not taken as negative.
    uint8_t c = static_cast<uint8_t>(raw);
    if (uint8_t base = cp437_base_letter(c); base != 0) c = base;
    // Skipped without ending the word: "O'BRIEN" gives OBRIEN, while "P.D." gives P and D.
    if (c == '\'') continue;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      word.push_back(static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c));
      continue;
    }
    if (!word.empty()) out.push_back(std::move(word));
    // A moved-from string has no guaranteed content, so it is emptied before the next word.
    word.clear();
  }
  if (!word.empty()) out.push_back(std::move(word));
  return out;
}

std::string usual_given(const std::string& word) {
  // Built once, on the first call; the views stay valid because they point at string literals. The
  // look-up is a single step, so a full name on the right of the table must not also stand on the
  // left.
  static const std::unordered_map<std::string_view, std::string_view> usual(std::begin(kUsual),
                                                                            std::end(kUsual));
  auto it = usual.find(word);
  return it == usual.end() ? word : std::string(it->second);
}

// MARY against MARY ANN is kVariant: the first words are the same but the number of words differs.
// An empty list gives kNone, which also protects the indexing.
NameMatch given_match(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  if (a.empty() || b.empty()) return NameMatch::kNone;
  if (a == b) return NameMatch::kSame;
  NameMatch first = word_match(a[0], b[0]);
  if (first == NameMatch::kNone) return first;
  // A second given name on both sides must agree too; one side without it is no conflict.
  if (a.size() > 1 && b.size() > 1 && word_match(a[1], b[1]) == NameMatch::kNone)
    return NameMatch::kNone;
  // Initials on one side ("P D" and "PETER DAVID") agree no better than initials.
  return first == NameMatch::kSame && (a.size() != b.size()) ? NameMatch::kVariant : first;
}

NameMatch surname_match(const std::string& a, const std::string& b) {
  if (a == b) return NameMatch::kSame;
  if (soundex(a) == soundex(b)) return NameMatch::kVariant;
  // The shorter name sets the allowance, so the order of the arguments does not matter. GARDNER
  // and GARNER are allowed one edit, as GARNER has six letters, and dropping the D uses it. Under
  // four letters only equal text or equal sound counts, since one edit would change too much of
  // the name.
  const int most = std::min(a.size(), b.size()) >= 7 ? 2 : 1;
  if (std::min(a.size(), b.size()) >= 4 && a[0] == b[0] && edits(a, b, most) <= most)
    return NameMatch::kVariant;
  return NameMatch::kNone;
}

}  // namespace kledg
