#pragma once
// Colours of the dialog windows opened over the home screen.

#include "screen/colour.h"

namespace kledg {

constexpr uint8_t kDialogAttr = attr(kWhite, kCyan);
constexpr uint8_t kDialogTitleAttr = attr(kYellow, kCyan);
constexpr uint8_t kDialogFieldAttr = attr(kBlack, kLightGrey);
constexpr uint8_t kDialogMessageAttr = attr(kLightRed, kCyan);

}  // namespace kledg
