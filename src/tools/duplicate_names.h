#pragma once
// Names as the duplicate finder compares them: in capitals without accents, initials and
// blanks written one way ("P. D." and "P.D." are one), given names in their usual form
// (ELIZA, BETSY and ELIZABETH are one name), surnames alike when they sound alike or differ by
// a letter or two (SCHULZ and SCHULTZ, GARDNER and GARNER).

#include <string>
#include <string_view>
#include <vector>

namespace kledg {

// The words of a name part: capitals, accented letters as their base letter, dots, hyphens
// and underscores as blanks, apostrophes dropped.
std::vector<std::string> name_words(std::string_view cp437);

// The usual form of a given name: the full name of a short form or nickname ("WM" ->
// "WILLIAM", "PEGGY" -> "MARGARET"), else the name itself.
std::string usual_given(const std::string& word);

// How well two names agree, from no match at all to the same text.
enum class NameMatch { kNone, kInitial, kSound, kVariant, kSame };

// Two given names, word by word: the first words decide; later words that disagree make it
// kNone ("ALEXANDER III" is not "ALEXANDER II").
NameMatch given_match(const std::vector<std::string>& a, const std::vector<std::string>& b);

// Two surnames (both known): kSame, kVariant (sound alike or nearly the same letters), else
// kNone.
NameMatch surname_match(const std::string& a, const std::string& b);

}  // namespace kledg
