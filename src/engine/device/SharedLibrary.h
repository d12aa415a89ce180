#pragma once

#include <string>

namespace tarnhill {

/// A library that the game opens itself, the first time that a feature needs it, rather than one linked to the game,
/// which every launch would map with all the libraries that it brings in turn. It stays open for the rest of the
/// process, since what it made may outlive whoever asked for it.
class SharedLibrary {
public:
    /// `name` is the file's name by which the loader finds it; `failure` says what fails without it, in the warning
    /// logged when it can't be opened or lacks a function.
    SharedLibrary(std::string name, std::string failure);

    /// Sets `function` to the library's function called `name`, or to null.
    template <class Function>
    void Bind(Function& function, const char* name) {
        function = reinterpret_cast<Function>(Find(name));
    }
    /// Whether the library opened and had every function asked for so far.
    bool IsComplete() const { return complete; }

private:
    void* Find(const char* name);

    std::string file;
    std::string purpose;
    void* handle;
    bool complete;
};

}  // namespace tarnhill
