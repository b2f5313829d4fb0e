#pragma once

#include <deque>
#include <map>
#include <string>

#include "abuse/walk/Scene.h"

namespace gorq::test {

struct Tally {
    int runs = 0;
    int effects = 0;    // Runs after which something looked different, or that fired an event.
    int callbacks = 0;  // Runs from inside an event or a modal loop.
};

// By the name of the action.
using Tallies = std::map<std::string, Tally>;

// Does anything to a browser control, in any order, also from inside its events, and checks it after each
// action. A seed always takes the same way.
class Walk {
public:
    Walk(unsigned seed, Tallies& tallies);
    ~Walk();

    // One action, with those that the host calls back with. False when something is wrong.
    bool Step();
    // The seed, the step, the last actions and what is wrong.
    std::string Report() const;

private:
    const Action& Choose();
    void Perform(const Action& action);
    void Check(const Action& action, const Sight& before, const Sight& after, bool undisturbed) const;
    void CallBack();
    void OnEvent(DISPID event);
    void CreateControl();
    void Paint();
    void Note(const std::string& text);
    void Attempt(const std::function<void()>& work);

    unsigned seed_;
    Tallies& tallies_;
    Scene scene_;
    kit::ComPtr<ITNBElements> subObject_;  // Of the present control; it tells when that has ended.
    int step_ = 0;
    int depth_ = 0;
    int actions_ = 0;
    int events_ = 0;
    std::deque<std::string> trail_;
    std::string problem_;
};

}  // namespace gorq::test
