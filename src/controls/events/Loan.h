#pragma once

#include <memory>

namespace gorq {

// Lends an object of the browser to the host for one event; it lives on the stack of whoever fires that.
//
//     const Loan menu(points);
//     Fire(eEventShowingContextMenu, WrapMenuPoints(menu));
template <class Core>
class Loan {
public:
    explicit Loan(Core& core) : core_(&core, [](Core*) {}) {}
    Loan(const Loan&) = delete;
    Loan& operator=(const Loan&) = delete;

    // Expires with the loan.
    std::weak_ptr<Core> Borrow() const { return core_; }

private:
    std::shared_ptr<Core> core_;
};

}  // namespace gorq
