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
    SharedLibrary(const SharedLibrary&) = delete;

    /// A function of the library, bound as it is made, or null where the library lacks it. It is called as the
    /// function itself is.
    template <class Signature>
    class Function {
    public:
        Function(SharedLibrary& library, const char* name)
            : function(reinterpret_cast<Signature*>(library.Find(name))) {}
        operator Signature*() const { return function; }

    private:
        Signature* function;
    };

    /// The process's one `Calls`, made the first time that it is asked for: a `SharedLibrary` called `library` and
    /// then the `Function`s bound from it. Null where the library can't be opened or lacks one of them.
    template <class Calls>
    static const Calls* Open() {
        static const Calls calls{};
        return calls.library.IsComplete() ? &calls : nullptr;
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

/// A member `member` of a table of calls (`SharedLibrary::Open`), bound to the library's C function `function`, whose
/// declaration gives its signature and whose name is the one looked up, so that the two can't differ. `member` is a
/// name being declared, which can't be put in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define TARNHILL_LIBRARY_FUNCTION(member, function) \
    ::tarnhill::SharedLibrary::Function<decltype(function)> member { library, #function }
// NOLINTEND(bugprone-macro-parentheses)
