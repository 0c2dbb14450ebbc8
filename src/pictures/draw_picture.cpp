#include "pictures/draw_picture.h"

#include "pictures/draw_entry.h"
#include "store/replace_file.h"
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

std::vector<std::string> picture_files(PictureFormat format, const std::string& file, int pages) {
  if (format == PictureFormat::kPdf) return {file};
  std::vector<std::string> files;
  for (int i = 1; i <= pages; ++i) files.push_back(page_file_name(file, i, pages));
  return files;
}

Status draw_picture(FileSystem& fs, const Picture& picture, PictureFormat format, int dpi,
                    const std::string& file, std::vector<std::string>* files) {
  if (picture.pages.empty()) return Status::Invalid("the chart has no pages");
  const std::vector<std::string> names =
      picture_files(format, file, static_cast<int>(picture.pages.size()));
  for (const std::string& name : names) {
    if (fs.kind(name) == FileKind::kOther) return not_regular(name);
  }
  void* address = nullptr;
  Status s = load_module(installed_module_path(kDrawModule), kDrawEntry,
                         "Drawn charts are not available", &address);
  if (!s.ok()) return s;
  auto entry = reinterpret_cast<DrawPictureEntry>(address);
  std::vector<std::string> contents;
  entry(picture, format, dpi, names, &contents, &s);
  if (!s.ok()) return s;
  // Each file is put in place only when it is whole, as an export is.
  for (size_t i = 0; i < names.size(); ++i) {
    s = replace_file(fs, names[i], contents[i]);
    if (!s.ok()) return Status::IoError("cannot write " + names[i] + ": " + s.message());
    files->push_back(names[i]);
  }
  return Status::Ok();
}

}  // namespace kledg
