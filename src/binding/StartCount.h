#pragma once

#include <utility>

// The count behind gorqInit and gorqCleanup, for whoever keeps objects of the product's libraries for later.
namespace gorq {

using CleanupHandler = void (*)(long startsLeft);

// Every gorqCleanup calls the handler before it closes its start, with the number of starts that will then be
// left. The handler may close further ones. There is one handler.
void BeforeCleanup(CleanupHandler handler);

// Ends the module's use (kit::ModuleUse) when no start is open and nothing holds the module. True when no use
// is open any more, which is when the host may unload the module.
bool EndUseIfUnused() noexcept;

// Holds the starts that controls open on its behalf: those they open while it is the current owner, less
// those it holds that they close meanwhile. A browser window owns what its control starts as the window
// creates it, but not what the host starts meanwhile.
class StartOwner {
public:
    StartOwner() = default;
    StartOwner(const StartOwner&) = delete;
    StartOwner& operator=(const StartOwner&) = delete;

    long Starts() const noexcept { return starts_; }

    // Runs `work` with this as the current owner. Owners nest.
    template <class Work>
    void Own(Work&& work);

    // gorqInit and gorqCleanup as a control calls them, on behalf of the current owner.
    static void StartForControl();
    static void StopForControl();

private:
    class Scope {
    public:
        explicit Scope(StartOwner& owner) noexcept : previous_(std::exchange(current_, &owner)) {}
        ~Scope() { current_ = previous_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        StartOwner* previous_;
    };

    static inline StartOwner* current_ = nullptr;
    long starts_ = 0;
};

template <class Work>
void StartOwner::Own(Work&& work) {
    const Scope scope(*this);
    std::forward<Work>(work)();
}

}  // namespace gorq
