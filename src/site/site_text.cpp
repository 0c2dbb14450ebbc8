/*
 * Converts stored code page 437 text into what the pages, file names and search need. site_text
 * and readable_date give UTF-8 that is not yet escaped, and html is the separate last step before
 * text enters a page. surname_slug and search_key both reduce letters to plain ASCII, but the slug
 * also replaces punctuation while the key keeps it.
 */
#include "site/site_text.h"

#include "pictures/svg_text.h"
#include "screen/cp437.h"
#include "store/cp437_letters.h"

namespace kledg {

namespace {

// An accented letter's ASCII letter; any other code as it is.
unsigned char base_letter(char ch) {
  // Made unsigned first, since codes from 0x80 up could be negative as a char. A base of 0 means
  // the code has no base letter.
  const auto code = static_cast<uint8_t>(ch);
  const uint8_t base = cp437_base_letter(code);
  return base != 0 ? base : code;
}

}  // namespace

std::string site_text(std::string_view cp437) {
  while (!cp437.empty() && cp437.back() == ' ') cp437.remove_suffix(1);
  return cp437_to_utf8(cp437);
}

std::string html(std::string_view utf8) {
  return xml_escaped(std::string(utf8));
}

std::string readable_date(const Str<11>& date) {
  std::string words;
  std::string_view text = date.view();
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    // Each pass takes one word, so runs of padding shrink to a single blank and leading padding
    // vanishes.
    size_t end = text.find(' ', i);
    if (end == std::string_view::npos) end = text.size();
    if (end > i) {
      if (!words.empty()) words += ' ';
      words += text.substr(i, end - i);
    }
    i = end;
  }
  // A day written with a leading zero reads as people write it.
  if (words.size() > 1 && words[0] == '0' && words[1] >= '1' && words[1] <= '9') words.erase(0, 1);
  return site_text(words);
}

// Works byte by byte, which suits code page 437 but would turn one UTF-8 letter into several "_".
// Trailing "_" are dropped, so padding and closing punctuation leave no trace. Different surnames
// can give the same slug; group_surnames tells them apart.
std::string surname_slug(std::string_view cp437_surname) {
  std::string slug;
  for (char ch : cp437_surname) {
    unsigned char c = base_letter(ch);
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
    const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    slug += plain ? static_cast<char>(c) : '_';
  }
  while (!slug.empty() && slug.back() == '_') slug.pop_back();
  return slug.empty() ? "_" : slug;
}

// Gives one ASCII character for each stored one. Blanks and punctuation stay, so "O'BRIEN" becomes
// "o'brien"; codes without an ASCII form become "?", and names that differ only in those share a
// key.
std::string search_key(std::string_view cp437) {
  std::string key;
  for (char ch : cp437) {
    unsigned char c = base_letter(ch);
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
    key += (c >= 0x80 || c < 0x20) ? '?' : static_cast<char>(c);
  }
  return key;
}

}  // namespace kledg
