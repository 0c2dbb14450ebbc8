#include "screen/typed_notice.h"

#include "screen/colour.h"

namespace kledg {

std::string typed_notice(const Key& key) {
  if (key.typed == 0 || key.code != KeyCode::kChar) return "";
  return " Typed as \"" + std::string(1, static_cast<char>(key.ch)) +
         "\": the data files hold only the letters of code page 437";
}

void show_typed_notice(Screen* screen, std::string_view notice) {
  constexpr uint8_t kNoticeAttr = attr(kBlack, kCyan);
  screen->fill(Screen::kRows, 1, 1, Screen::kCols, ' ', kNoticeAttr);
  screen->put(Screen::kRows, 1, notice, kNoticeAttr);
}

}  // namespace kledg
