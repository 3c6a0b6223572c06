#include "platform/media/media_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace zorv {

namespace {

const MediaModule* load() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    for (const std::string& path :
         {error ? std::string() : (self.parent_path() / ZORV_MEDIA_MODULE_NAME).string(),
          std::string(ZORV_MEDIA_MODULE)}) {
        if (path.empty()) continue;
        // Kept for the rest of the run: the objects it makes are its code.
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) continue;
        using Entry = const MediaModule* (*)();
        if (auto entry = reinterpret_cast<Entry>(::dlsym(module, "zorvMediaModule")))
            return entry();
        ::dlclose(module);
    }
    return nullptr;
}

} // namespace

const MediaModule* mediaModule() {
    static const MediaModule* const module = load();
    return module;
}

} // namespace zorv
