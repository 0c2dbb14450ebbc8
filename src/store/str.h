#pragma once
// Str<N>: a fixed-width text field of exactly N bytes, blank padded, as stored in the record
// files. Text is code page 437, one byte a character.

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace kledg {

template <int N>
class Str {
 public:
  static constexpr int kWidth = N;

  Str() { data_.fill(' '); }
  Str(std::string_view s) { assign(s); }  // NOLINT: assignment from text cuts or pads
  Str(const char* s) { assign(s); }       // NOLINT

  Str& operator=(std::string_view s) {
    assign(s);
    return *this;
  }
  Str& operator=(const char* s) {
    assign(s);
    return *this;
  }

  // Cuts or pads to N bytes.
  void assign(std::string_view s) {
    size_t n = std::min(s.size(), static_cast<size_t>(N));
    if (n > 0) std::memcpy(data_.data(), s.data(), n);  // s.data() may be null when empty
    std::fill(data_.begin() + n, data_.end(), ' ');
  }

  // All N bytes.
  std::string_view view() const { return std::string_view(data_.data(), N); }
  std::string str() const { return std::string(view()); }
  // The text without trailing blanks.
  std::string clip() const {
    std::string_view v = view();
    size_t end = v.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(v.substr(0, end + 1));
  }
  bool blank() const { return view().find_first_not_of(' ') == std::string_view::npos; }
  // Characters from..from+len-1, counting from 1 as record layouts do; cut at the field's end.
  std::string sub(int from, int len) const {
    if (from < 1 || from > N || len <= 0) return std::string();
    int n = std::min(len, N - from + 1);
    return std::string(data_.data() + from - 1, n);
  }
  char operator[](int i) const { return data_[i]; }  // counts from 0
  char& operator[](int i) { return data_[i]; }
  const char* data() const { return data_.data(); }
  char* data() { return data_.data(); }

 private:
  std::array<char, N> data_;
};

// Text comparisons ignore trailing blanks.
inline std::string_view rtrim_blanks(std::string_view s) {
  size_t end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
}
template <int N, int M>
bool operator==(const Str<N>& a, const Str<M>& b) {
  return rtrim_blanks(a.view()) == rtrim_blanks(b.view());
}
template <int N>
bool operator==(const Str<N>& a, std::string_view b) {
  return rtrim_blanks(a.view()) == rtrim_blanks(b);
}
template <int N>
bool operator==(const Str<N>& a, const char* b) {
  return a == std::string_view(b);
}

}  // namespace kledg
