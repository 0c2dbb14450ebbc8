/*
 * Finds a module's path and resolves a function in it, keeping one handle per path for the life of
 * the process so that later calls skip dlopen.
 */
#include "ui/modules.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

#include "ui/data_files.h"

namespace kledg {

namespace {

std::string last_load_error() {
  // dlerror returns null when no error is pending, and a std::string must not be built from null.
  const char* error = dlerror();
  return error != nullptr ? error : "no reason given";
}

}  // namespace

std::string installed_module_path(const char* name) {
  std::string dir = installed_dir("lib/kledg");
  if (dir.empty()) return std::string();
  return dir + name + ".so";
}

Status load_module(const std::string& path, const char* entry, const char* unavailable,
                   void** address) {
  *address = nullptr;
  const std::string why = std::string(unavailable) + ": ";
  if (path.empty()) return Status::NotFound(why + "the program's own directory cannot be found");
  // A module is loaded once and never closed.
  static std::mutex mutex;
  static std::map<std::string, void*> loaded;
  std::lock_guard<std::mutex> lock(mutex);
  // A failed load leaves null in the map, so the next call tries again.
  void*& module = loaded[path];
  if (module == nullptr) module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    return Status::NotFound(why + path + " cannot be loaded (" + last_load_error() + ")");
  }
  // Clears any earlier error, so that the reason reported below comes from dlsym.
  dlerror();
  *address = dlsym(module, entry);
  if (*address == nullptr) {
    return Status::NotFound(why + path + " has no " + entry + " (" + last_load_error() + ")");
  }
  return Status::Ok();
}

}  // namespace kledg
