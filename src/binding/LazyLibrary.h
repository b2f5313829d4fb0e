#pragma once

#include <stdexcept>
#include <utility>

namespace gorq {

// A library that cannot be loaded, or lacks an entry point. The message names both.
class LazyBindingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One of the product's libraries. It is loaded by the first call of an entry point, from the installation
// folder or else by its bare name, is unloaded by UnloadDelayLoadedDlls and loaded again on the next use.
// Libraries and entry points are static objects, used from the user-interface thread:
//
//     constinit gorq::LazyLibrary library("brelto.dll");
//     constinit gorq::LazyEntryPoint<Structure*(int)> createStructure(library, "breltoCreateStructure");
//     ...
//     return createStructure(1);
class LazyLibrary {
public:
    constexpr explicit LazyLibrary(const char* fileName) noexcept : fileName_(fileName) {}
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    // Loads the library if need be. Throws LazyBindingError.
    void* Resolve(const char* entryPoint);
    // Changes with every unload, which makes all resolved addresses worthless.
    unsigned Generation() const noexcept { return generation_; }

private:
    friend void UnloadDelayLoadedDlls() noexcept;

    void Load();

    const char* fileName_;
    void* module_ = nullptr;
    unsigned generation_ = 1;
    LazyLibrary* loadedBefore_ = nullptr;
};

// Unloads every lazily loaded library, the latest first.
void UnloadDelayLoadedDlls() noexcept;

// An extern "C" function of a LazyLibrary, called like the function itself.
template <class Function>
class LazyEntryPoint {
public:
    constexpr LazyEntryPoint(LazyLibrary& library, const char* name) noexcept
        : library_(library), name_(name) {}

    template <class... Arguments>
    decltype(auto) operator()(Arguments&&... arguments) {
        if (generation_ != library_.Generation()) {
            function_ = reinterpret_cast<Function*>(library_.Resolve(name_));
            generation_ = library_.Generation();
        }
        return function_(std::forward<Arguments>(arguments)...);
    }

private:
    LazyLibrary& library_;
    const char* name_;
    Function* function_ = nullptr;
    unsigned generation_ = 0;
};

}  // namespace gorq
