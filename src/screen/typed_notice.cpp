/*
 * Words the notice for a substituted letter and paints it on the bottom row.
 */
#include "screen/typed_notice.h"

#include "screen/colour.h"

namespace kledg {

std::string typed_notice(const Key& key) {
  // A key with typed set but another code has no substitute to name.
  if (key.typed == 0 || key.code != KeyCode::kChar) return "";
  return " Typed as \"" + std::string(1, static_cast<char>(key.ch)) +
         "\": the data files hold only the letters of code page 437";
}

void show_typed_notice(Screen* screen, std::string_view notice) {
  constexpr uint8_t kNoticeAttr = attr(kBlack, kCyan);
  // Clears the whole row first, as the notice may be shorter.
  screen->fill(screen->rows(), 1, 1, screen->cols(), ' ', kNoticeAttr);
  screen->put(screen->rows(), 1, notice, kNoticeAttr);
}

}  // namespace kledg
