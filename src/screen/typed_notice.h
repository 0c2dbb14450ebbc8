#pragma once
// What a terminal says when a typed letter is stored as another: the data files hold code page
// 437 text, so a letter it lacks (Ł, Ś) is typed as its base letter, and the bottom row says so
// at the next wait for a key.

#include <string>
#include <string_view>

#include "screen/keys.h"
#include "screen/screen.h"

namespace kledg {

// The notice for a key (code page 437 text); "" for a key typed as itself.
std::string typed_notice(const Key& key);
// Writes a notice across the screen's bottom row.
void show_typed_notice(Screen* screen, std::string_view notice);

}  // namespace kledg
