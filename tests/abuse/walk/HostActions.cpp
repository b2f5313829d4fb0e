#include <olectl.h>

#include <algorithm>
#include <utility>

#include "abuse/walk/Scene.h"
#include "kit/ole/Bstr.h"
#include "product/core/IEntityCatalog.h"
#include "product/core/IStore.h"

namespace gorq::test {
namespace {

using Browser = IORQTreeNodeBrowser;

kit::ComPtr<ITNBBrowseTree> BrowseTree(const Scene& scene) {
    kit::ComPtr<ITNBBrowseTree> tree;
    scene.Control()->get_BrowseTree(tree.GetAddressOf());
    return tree;
}

void RemoveElement(Scene& scene, HRESULT (Browser::*property)(ITNBElements**),
                   std::vector<Key> Sight::*keys) {
    const std::vector<Key> before = Look(*scene.Control().Get(), *scene.browser).*keys;
    if (before.empty()) return;
    const int index = scene.dice.Below(before.size());
    scene.outcome = [keys, key = before[index]](const Sight& sight) {
        Require(!KeysOf(sight.*keys).contains(key), "an element was not removed", key);
    };
    kit::ComPtr<ITNBElements> elements;
    (scene.Control().Get()->*property)(elements.GetAddressOf());
    Require(elements->Remove(index + 1) == S_OK, "Remove failed");
}

void RefreshAll(Scene& scene) {
    if (scene.browser->IsConnected()) scene.storeIsAhead = false;
    scene.Control()->RefreshAll();
}

void ChangeFile(Scene& scene) {
    scene.store->Change();
    scene.storeIsAhead = true;
}

void ChangeFileAndRefresh(Scene& scene) {
    ChangeFile(scene);
    RefreshAll(scene);
}

// The browser's nodes then stand for instances that are gone.
void ChangeStoreUnnoticed(Scene& scene) {
    ChangeFile(scene);
    scene.store->Get()->Refresh();
}

void SetType(Scene& scene, HRESULT (Browser::*put)(IUnknown*), std::wstring Sight::*type) {
    const std::wstring name = scene.dice.OneOf(
        {L"Run", L"Run", L"Run", L"Run", L"Run", L"Run", L"ColdRun", L"Project", L"Channel", L""});
    kit::ComPtr<IUnknown> entity;
    if (!name.empty()) entity = scene.store->Get()->GetEntityCatalog()->GetEntity(hv::vek::String(name));
    if (scene.browser->IsConnected())
        scene.outcome = [=](const Sight& sight) { Require(sight.*type == name, "wrong type", name); };
    (scene.Control().Get()->*put)(entity.Get());
}

void Filter(Scene& scene) {
    const int limit = scene.dice.Below(4);
    const auto control = scene.Control();
    scene.filters.Write(R"({"schema": "Filters", "filters": {"Run": [{"attribute": "id", "operator": ">", )"
                        R"("value": )" +
                        std::to_string(limit) + "}]}}");
    switch (scene.dice.Below(4)) {
        case 0:
            control->put_FilterFileName(kit::Bstr(scene.dice.OneIn(4) ? L"" : scene.filters.Path()).Get());
            break;
        case 1:
            control->put_FilterActive(FALSE);
            break;
        default:
            scene.outcome = [limit](const Sight& sight) {
                // A block of references goes by the filter of its first instance's own entity.
                const Keys keys = KeysOf(sight.trees.front());
                if (std::ranges::any_of(keys, [](const Key& key) { return IsOfType(key, L"ColdRun"); }))
                    return;
                for (const Key& key : keys)
                    Require(!IsOfType(key, L"Run") || IdOf(key) > limit, "the filter lets through", key);
            };
            control->put_FilterFileName(kit::Bstr(scene.filters.Path()).Get());
            control->put_FilterActive(TRUE);
    }
}

void ChangeLayout(Scene& scene) {
    const auto control = scene.Control();
    const auto tree = BrowseTree(scene);
    const bool on = !scene.dice.OneIn(4);
    const int number = scene.dice.Below(1001);
    const std::function<void()> changes[] = {
        [&] { tree->put_CanSplit(on); },
        [&] { tree->put_SplitState(number); },
        [&] { tree->put_ShowTypeInfo(on); },
        [&] { tree->put_ShowValueInfo(on); },
        [&] { control->put_ShowAttributeList(on); },
        [&] { control->put_ShowSearchList(on); },
        [&] { control->put_ShowPropertyList(on); },
        [&] { scene.host->Resize(on ? 800 : number, on ? 400 : number / 3); },
        [&] {
            FONTDESC look = {sizeof look, const_cast<wchar_t*>(L"Arial"), {.int64 = 60'000 + 60 * number}};
            kit::ComPtr<IFontDisp> font;
            OleCreateFontIndirect(&look, IID_PPV_ARGS(font.GetAddressOf()));
            control->put_Font(font.Get());
        },
    };
    scene.dice.OneOf(changes)();
}

// The selection stays, but single selection keeps only the instance that was selected last.
void ChangeOption(Scene& scene) {
    const auto tree = BrowseTree(scene);
    const bool on = !scene.dice.OneIn(3);
    bool single = false;
    const std::function<void()> changes[] = {
        [&] { tree->put_SortBehavior(on ? eSortAlphabetically : eNoSort); },
        [&] { tree->put_MaxData(1 + scene.dice.Below(4)); },
        [&] { tree->put_MaxDataActive(on); },
        [&] {
            single = !on;
            scene.Control()->put_EnableMultipleSelection(on);
        },
    };
    const Keys before = KeysOf(Look(*scene.Control().Get(), *scene.browser).selected);
    scene.dice.OneOf(changes)();
    scene.outcome = [&scene, before, single](const Sight& sight) {
        const Keys after = KeysOf(sight.selected);
        for (const Key& key : after) Require(before.contains(key), "the selection has grown", key);
        if (single) {
            Require(after.size() <= 1, "single selection kept several");
            return;
        }
        for (const Key& key : before)
            Require(after.contains(key) || scene.store->NameOf(key).empty(), "a selection was lost", key);
    };
}

void ApplySettings(Scene& scene) {
    kit::Bstr present;
    scene.Control()->get_UserSettings(present.Receive());
    std::wstring text = std::exchange(scene.userSettings, present.Text());
    if (scene.dice.OneIn(8)) text.resize(scene.dice.Below(text.size() + 1));
    scene.Control()->put_UserSettings(kit::Bstr(text).Get());
}

void LoadConfiguration(Scene& scene) {
    scene.configuration.Write(scene.dice.OneIn(4) ? "{" : RandomConfigurationJson(scene.dice));
    scene.Control()->put_ConfigFileName(kit::Bstr(scene.configuration.Path()).Get());
}

void RenewWindow(Scene& scene) {
    const auto object = scene.host->As<IOleObject>();
    if (!scene.containerIsBusy && (!scene.browser->Handle() || scene.dice.OneIn(3))) {
        scene.containerIsBusy = true;
        scene.host->Activate();
        scene.containerIsBusy = false;
    } else {
        object->DoVerb(OLEIVERB_HIDE, nullptr, nullptr, 0, nullptr, nullptr);
        object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, nullptr, nullptr);
    }
}

void DestroyContainer(Scene& scene) {
    if (!scene.containerIsBusy) scene.host->Deactivate();
}

void ReleaseControl(Scene& scene) {
    if (!scene.containerIsBusy) scene.host->ReleaseControl();
}

constexpr Action kActions[] = {
    {"remove marked element", 20, kNothing,
     [](Scene& scene) { RemoveElement(scene, &Browser::get_MarkedElements, &Sight::marked); }},
    {"remove selected element", 20, kMarks,
     [](Scene& scene) { RemoveElement(scene, &Browser::get_SelectedElements, &Sight::selected); }},
    {"refresh", 10, kBoth, RefreshAll},
    {"change file and refresh", 15, kBoth, ChangeFileAndRefresh},
    {"change file", 3, kBoth, ChangeFile},
    {"change store unnoticed", 5, kBoth, ChangeStoreUnnoticed},
    {"filter", 10, kNothing, Filter},
    {"switch meta information", 12, kBoth,
     [](Scene& scene) { BrowseTree(scene)->put_ShowMetaInfo(!scene.browser->IsMetaInfoShown()); }},
    {"set mark type", 8, kSelection,
     [](Scene& scene) { SetType(scene, &Browser::put_MarkType, &Sight::markType); }},
    {"set select type", 8, kMarks,
     [](Scene& scene) { SetType(scene, &Browser::put_SelectType, &Sight::selectType); }},
    {"change layout", 12, kBoth, ChangeLayout},
    {"change option", 12, kMarks, ChangeOption},
    {"apply settings", 6, kNothing, ApplySettings},
    {"load configuration", 2, kNothing, LoadConfiguration},
    {"reopen", 4, kNothing, OpenStore},
    {"renew window", 3, kBoth, RenewWindow},
    {"destroy container", 1, kBoth, DestroyContainer},
    {"release control", 1, kNothing, ReleaseControl},
};

}  // namespace

std::span<const Action> HostActions() {
    return kActions;
}

void OpenStore(Scene& scene) {
    scene.store = &scene.dice.OneOf(scene.stores);
    scene.store->Get()->Refresh();
    scene.storeIsAhead = false;
    scene.configuration.Write(RandomConfigurationJson(scene.dice));
    scene.outcome = [](const Sight& sight) {
        Require(sight.trees.front().size() == 1 && sight.marked.empty() && sight.selected.empty() &&
                    sight.searchList.empty(),
                "something is left of the last store");
    };
    const kit::Bstr configuration(scene.configuration.Path());
    Require(scene.Control()->OpenStore(scene.store->Get(), configuration.Get()) == S_OK, "OpenStore failed");
}

}  // namespace gorq::test
