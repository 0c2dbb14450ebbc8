#include "pictures/draw_picture.h"

#include "pictures/draw_entry.h"
#include "ui/modules.h"

namespace kledg {

// Fontconfig, which the drawing module loads, keeps its caches as offsets rather than
// pointers, so the leak checker of the sanitizer build takes them for leaks when the program
// ends. The checker asks the executable, not the module, for these.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

Status draw_picture(const Picture& picture, PictureFormat format, int dpi, const std::string& file,
                    std::vector<std::string>* files) {
  void* address = nullptr;
  Status s = load_module(installed_module_path(kDrawModule), kDrawEntry,
                         "Drawn charts are not available", &address);
  if (!s.ok()) return s;
  auto entry = reinterpret_cast<DrawPictureEntry>(address);
  entry(picture, format, dpi, file, files, &s);
  return s;
}

}  // namespace kledg
