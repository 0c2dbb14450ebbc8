#include "pictures/draw_picture.h"

#include "home/modules.h"
#include "pictures/draw_entry.h"
#include "store/replace_file.h"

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

std::vector<std::string> picture_files(PictureFormat format, const std::string& file, int pages) {
  if (format == PictureFormat::kPdf) return {file};
  std::vector<std::string> files;
  for (int i = 1; i <= pages; ++i) files.push_back(page_file_name(file, i, pages));
  return files;
}

namespace {

void remove_left(FileSystem& fs, const std::vector<std::string>& temps) {
  for (const std::string& t : temps) {
    if (fs.exists(t)) fs.remove(t);
  }
}

}  // namespace

Status draw_picture(FileSystem& fs, const Picture& picture, PictureFormat format, int dpi,
                    const std::string& file, std::vector<std::string>* files) {
  if (picture.pages.empty()) return Status::Invalid("the chart has no pages");
  const std::vector<std::string> names =
      picture_files(format, file, static_cast<int>(picture.pages.size()));
  std::vector<std::string> temps;
  for (const std::string& name : names) {
    if (fs.kind(name) == FileKind::kOther) return not_regular(name);
    temps.push_back(replacement_path(name));
  }
  void* address = nullptr;
  Status s = load_module(installed_module_path(kDrawModule), kDrawEntry,
                         "Drawn charts are not available", &address);
  if (!s.ok()) return s;
  auto entry = reinterpret_cast<DrawPictureEntry>(address);
  entry(picture, format, dpi, temps, names, &s);
  for (size_t i = 0; s.ok() && i < temps.size(); ++i) s = fs.sync(temps[i]);
  // Every page is whole on disk before the first replaces an old one.
  for (size_t i = 0; s.ok() && i < temps.size(); ++i) {
    s = install_file(fs, temps[i], names[i]);
    if (s.ok()) files->push_back(names[i]);
  }
  if (!s.ok()) remove_left(fs, temps);
  return s;
}

}  // namespace kledg
