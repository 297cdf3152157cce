/*
 * Opens a shared library by its plain name and looks up its entry points. The constructor tries
 * the system's search path, then the extra folders in their order, then the executable's folder,
 * and either holds an open handle or throws. Addresses from Bind are valid only while the library
 * stays loaded, so the object should outlive their use.
 */
#include "engine/platform/NativeLibrary.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <system_error>

namespace engine {

namespace {

std::mutex& FoldersLock() {
    static std::mutex lock;
    return lock;
}

std::vector<std::string>& ExtraFolders() {
    static std::vector<std::string> folders;
    return folders;
}

std::string ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.parent_path().string();
}

} // namespace

std::string NativeLibrary::FileName(const std::string& name) { return "lib" + name + ".so"; }

void NativeLibrary::SetExtraFolders(std::vector<std::string> folders) {
    const std::lock_guard<std::mutex> guard(FoldersLock());
    ExtraFolders() = std::move(folders);
}

NativeLibrary::NativeLibrary(const std::string& name) : name_(name) {
    // A name with a folder part would open a file of the caller's choosing.
    if (name.empty() || name.find('/') != std::string::npos) throw NativeLibraryError("not a library name: " + name);
    const std::string file = FileName(name);
    handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    std::vector<std::string> folders;
    {
        // The list is copied under the lock, which is released before dlopen runs the library's
        // own start-up code.
        const std::lock_guard<std::mutex> guard(FoldersLock());
        folders = ExtraFolders();
    }
    folders.push_back(ExecutableFolder());
    for (const std::string& folder : folders) {
        if (handle_ != nullptr) break;
        // ExecutableFolder is empty when its link cannot be read. Joined with an empty folder, the
        // path would be the bare file name and repeat the system search.
        if (folder.empty()) continue;
        const std::string path = (std::filesystem::path(folder) / file).string();
        handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (handle_ == nullptr) {
        // The text describes the latest failed attempt, which may be a folder tried after the
        // system's path.
        const char* reason = dlerror();
        throw NativeLibraryError("cannot open the native library " + name + (reason ? std::string(": ") + reason : std::string()));
    }
}

NativeLibrary::~NativeLibrary() {
    if (handle_ != nullptr) dlclose(handle_);
}

void* NativeLibrary::Bind(const std::string& entry) const {
    (void)dlerror();
    void* address = dlsym(handle_, entry.c_str());
    if (address == nullptr) throw NativeLibraryError("cannot bind " + entry + " of the native library " + name_);
    return address;
}

} // namespace engine
