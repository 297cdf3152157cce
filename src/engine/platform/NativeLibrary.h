#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A native library or entry point that could not be bound; the text names it.
class NativeLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A shared library of another program (a game hall's), opened by its plain
// name ("WyGameClientProxy" opens libWyGameClientProxy.so) through the
// system's search path, then from the folder of the running executable.
// Entry points are bound by name: ELF exports carry no ordinals.
class NativeLibrary {
public:
    // Throws NativeLibraryError naming the library when it cannot be opened.
    explicit NativeLibrary(const std::string& name);
    ~NativeLibrary();
    NativeLibrary(const NativeLibrary&) = delete;
    NativeLibrary& operator=(const NativeLibrary&) = delete;

    // Throws NativeLibraryError naming the entry when it is not exported.
    void* Bind(const std::string& entry) const;
    template <class F>
    F BindAs(const std::string& entry) const {
        return reinterpret_cast<F>(Bind(entry));
    }

    const std::string& Name() const { return name_; }
    // The file name the plain name stands for.
    static std::string FileName(const std::string& name);
    // The folders searched after the system's own; tests add their build folder.
    static void SetExtraFolders(std::vector<std::string> folders);

private:
    std::string name_;
    void* handle_ = nullptr;
};

} // namespace engine
