/*
 * Drives a browser control through randomly drawn actions and checks it after each. Step makes a
 * control when there is none, then Choose draws an action and Perform runs it between two looks at
 * the control, which Check compares. Events fired meanwhile come back through OnEvent and CallBack
 * into Perform, so the calls nest, with depth_ as their bound. Attempt turns the first exception
 * into problem_, which freezes the trail, stops further calls back and makes Step return false.
 */
#include "abuse/walk/Walk.h"

#include <algorithm>
#include <stdexcept>

#include "abuse/walk/StrayExceptions.h"
#include "controls/browser/CTreeNodeBrowserCtrl.h"
#include "support/BrowserAgreement.h"
#include "support/CrashReport.h"
#include "support/MessagePump.h"

namespace gorq::test {
namespace {

constexpr std::size_t kTrailLength = 25;
constexpr int kMaxDepth = 3;
constexpr int kEventsPerCallback = 6;
constexpr int kCallbacksPerTeardown = 25;
constexpr int kStepsPerPainting = 25;
// Drawing takes most of the time, so most hosts keep their window hidden.
constexpr unsigned kSeedsPerShownHost = 16;

// Draws a number below the sum of the weights and subtracts weight after weight until it turns
// negative. With the weights 3, 1 and 2, a draw of 3 leaves 0 after the first action and -1 after
// the second, which is taken. An action of weight 0 is thus never drawn.
const Action& ByWeight(Dice& dice, std::initializer_list<std::span<const Action>> tables) {
    int total = 0;
    for (const auto table : tables) {
        for (const Action& action : table) total += action.weight;
    }
    int rest = dice.Below(total);
    for (const auto table : tables) {
        for (const Action& action : table) {
            if ((rest -= action.weight) < 0) return action;
        }
    }
    throw std::logic_error("no action");
}

// The name must be in the table, since the result of the search is dereferenced as it is.
const Action& HostAction(std::string_view name) {
    return *std::ranges::find(HostActions(), name, &Action::name);
}

void RequireKept(const std::vector<Key>& before, const std::vector<Key>& after, const RandomStore& store,
                 const char* what) {
    const Keys kept = KeysOf(after);
    // A key may go only when the store has no name for it any more. Keys that are new in `after`
    // pass.
    for (const Key& key : KeysOf(before)) Require(kept.contains(key) || store.NameOf(key).empty(), what, key);
}

}  // namespace

Walk::Walk(unsigned seed, Tallies& tallies) : seed_(seed), tallies_(tallies), scene_(seed) {
    scene_.interrupt = [this] { CallBack(); };
    DescribeCrashesWith([this] { return Report(); });
}

// The host has to go in the body, while the members that OnEvent and CallBack use still exist. The
// crash description captures `this` and so must not outlive the walk either.
Walk::~Walk() {
    depth_ = kMaxDepth;  // No more calls back.
    scene_.host.reset();
    OleSetClipboard(nullptr);
    DescribeCrashesWith({});
}

bool Walk::Step() {
    ++step_;
    Attempt([this] {
        if (!scene_.host || !scene_.Control()) CreateControl();
        Perform(Choose());
        if (scene_.dice.OneIn(kStepsPerPainting)) Paint();
        scene_.host->Events().Clear();
    });
    return problem_.empty();
}

std::string Walk::Report() const {
    std::string report =
        "seed " + std::to_string(seed_) + ", step " + std::to_string(step_) + ": " + problem_;
    for (const std::string& line : trail_) report += '\n' + line;
    return report + '\n';
}

const Action& Walk::Choose() {
    Dice& dice = scene_.dice;
    // Little can be done in these states, so they do not last long.
    if (!scene_.browser->IsConnected() && dice.OneIn(4)) return HostAction("reopen");
    if (!scene_.browser->Handle())
        return dice.OneIn(4) ? HostAction("renew window") : ByWeight(dice, {HostActions()});
    if (depth_ == 0) return ByWeight(dice, {UserActions(), HostActions()});

    if (dice.OneIn(kCallbacksPerTeardown))
        return HostAction(dice.OneOf({"renew window", "destroy container", "release control", "reopen"}));
    // A host that shows a window of its own during an event lets the user's input through.
    const Action& action = dice.OneIn(4) ? ByWeight(dice, {UserActions()}) : ByWeight(dice, {HostActions()});
    return action.name == std::string_view("use menu") ? HostAction("refresh") : action;
}

void Walk::Perform(const Action& action) {
    Note(action.name);
    const Sight before = Look(*scene_.Control().Get(), *scene_.browser);
    // Nested actions raise the same counters. If this one is number 7 and actions_ stands at 8
    // afterwards, another action has run inside it, and the two looks no longer show the effect of
    // this one alone.
    const int actions = ++actions_;
    const int events = events_;
    const bool storeWasAhead = scene_.storeIsAhead;
    // An expectation left by an earlier action must not be checked against this one.
    scene_.outcome = {};
    ++depth_;
    // A failure in the action is only noted here, so depth_ is lowered again whatever happens.
    Attempt([&] { action.run(scene_); });
    --depth_;

    Tally& tally = tallies_[action.name];
    ++tally.runs;
    tally.callbacks += depth_ > 0;
    const std::string exception = TakeStrayException();
    if (!exception.empty()) throw std::runtime_error("exception " + exception);
    // The action, or one nested in it, has released the control. There is nothing left to look at,
    // and that counts as an effect.
    if (!scene_.Control()) {
        ++tally.effects;
        return;
    }
    const Sight after = Look(*scene_.Control().Get(), *scene_.browser);
    tally.effects += after != before || events != events_ || scene_.storeIsAhead != storeWasAhead;
    Check(action, before, after, actions == actions_);
}

void Walk::Check(const Action& action, const Sight& before, const Sight& after, bool undisturbed) const {
    CheckConsistency(after);
    if (!scene_.storeIsAhead) CheckAgainstStore(after, *scene_.store);
    const std::string disagreement = FindDisagreement(*scene_.browser, depth_ > 0);
    Require(disagreement.empty(), disagreement.c_str());
    // The checks above hold in any state. Those below compare with the state before, so they need
    // an action that nothing has interrupted.
    if (!undisturbed) return;

    if (scene_.outcome) scene_.outcome(after);
    if (action.keeps & kMarks) RequireKept(before.marked, after.marked, *scene_.store, "a mark was lost");
    if (action.keeps & kSelection) {
        RequireKept(before.selected, after.selected, *scene_.store, "a selection was lost");
        // Together with the check above: of two selected items one may vanish with its instance,
        // but a third may not appear.
        Require(after.selected.size() <= before.selected.size(), "the selection has grown");
    }
}

void Walk::CallBack() {
    // An action chosen by Step runs with depth_ at 1, so two more can nest in it before the limit
    // of 3 is reached.
    if (depth_ >= kMaxDepth || !problem_.empty() || !scene_.Control()) return;
    Attempt([this] { Perform(Choose()); });
}

void Walk::OnEvent(DISPID event) {
    ++events_;
    // Events outside an action, such as those while a control is created, are counted but never
    // answered.
    if (depth_ == 0 || !scene_.dice.OneIn(kEventsPerCallback)) return;
    Note("in event " + std::to_string(event) + ":");
    CallBack();
}

void Walk::CreateControl() {
    long count = 0;
    // The collection of the previous control must report that it is cut off before a new control
    // replaces it.
    Require(!subObject_ || subObject_->get_Count(&count) == RPC_E_DISCONNECTED,
            "a released control lives on");
    Note("create control");
    const kit::ComPtr<IUnknown> control = CTreeNodeBrowserCtrl::Class().create();
    kit::Query<IPersistStreamInit>(control.Get())->InitNew();
    HostedControl& host = scene_.host.emplace(control);
    // Shows the seeds 1, 17, 33 and so on.
    host.Show(seed_ % kSeedsPerShownHost == 1);
    scene_.browser =
        dynamic_cast<CViewConnect*>(kit::Window::FromHandle(GetWindow(host.ControlWindow(), GW_CHILD)));
    scene_.Control()->get_MarkedElements(subObject_.ReleaseAndGetAddressOf());
    for (DISPID event = eEventSelectionChanged; event <= eEventGetMainWnd; ++event)
        host.Events().On(event, [this, event](const kit::EventArguments&) { OnEvent(event); });
    OpenStore(scene_);
}

void Walk::Paint() {
    Note("paint");
    PumpMessages();
    // Pumping runs handlers, so the control is asked for again afterwards.
    if (const auto control = scene_.Control())
        CheckWindows(Look(*control.Get(), *scene_.browser), *scene_.browser);
}

void Walk::Note(const std::string& text) {
    // After a failure the trail stays as it is, so that its last line leads to the problem.
    if (!problem_.empty()) return;
    if (trail_.size() == kTrailLength) trail_.pop_front();
    trail_.push_back(std::string(2 + 4 * static_cast<std::size_t>(depth_), ' ') + text);
}

// An exception would not get through the control that has called the host.
void Walk::Attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        // Otherwise what this failure has left behind would be charged to a later action.
        TakeStrayException();
        if (problem_.empty()) problem_ = failure.what();
    }
}

}  // namespace gorq::test
