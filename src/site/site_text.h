#pragma once
// Text as the site's pages write it: UTF-8 from the stored code page 437, escaped for HTML, and
// dates without the stored field's padding.

#include <string>
#include <string_view>

#include "store/str.h"

namespace kledg {

// Stored code page 437 text as UTF-8, trailing blanks dropped.
std::string site_text(std::string_view cp437);
template <int N>
std::string site_text(const Str<N>& field) {
  return site_text(field.clip());
}
// Text (UTF-8) escaped for an HTML element or a quoted attribute.
std::string html(std::string_view utf8);
// A stored date as people read it: "ABT    1850" -> "ABT 1850", "   Mar 1850" -> "Mar 1850".
std::string readable_date(const Str<11>& date);
// A surname as a file name: ASCII letters and digits in lower case, other characters as "_"
// ("O'BRIEN" -> "o_brien"); "_" for a name without any.
std::string surname_slug(std::string_view cp437_surname);
// The letters of a name as the search compares them: base letters, lower case ("Zoë" -> "zoe").
std::string search_key(std::string_view cp437);

}  // namespace kledg
