#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ReplacedClass.h"
#include "kit/ole/Variant.h"

namespace gorq::test {

// While it lives, the instance browser controls of this process record their calls and answer as told here.
class ScriptedBrowser {
public:
    struct Item {
        std::wstring text;
        long long id = 0;
    };

    ScriptedBrowser();
    ~ScriptedBrowser();
    ScriptedBrowser(const ScriptedBrowser&) = delete;
    ScriptedBrowser& operator=(const ScriptedBrowser&) = delete;

    // From the control that was called last.
    void Fire(DISPID event, const kit::Variant& argument) const;

    std::vector<Item> selected;  // Their items are numbered from 101, the marked ones from 201.
    long markedCount = 0;
    std::map<DISPID, kit::Variant> answers;  // Of the other getters.
    std::set<DISPID> refused;
    bool creatable = true;
    std::function<void()> onCreate;
    std::function<void(DISPID)> onCall;

    std::wstring calls;  // Those that set something: "8(file,-1) 36(caption) ".
    int created = 0;
    int alive = 0;

private:
    class Control;

    static inline ScriptedBrowser* current_ = nullptr;
    Control* calledLast_ = nullptr;
    ReplacedClass replaced_;
};

}  // namespace gorq::test
