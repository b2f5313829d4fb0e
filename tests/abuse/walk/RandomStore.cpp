#include "abuse/walk/RandomStore.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

namespace gorq::test {
namespace {

std::wstring EntityOf(const Key& key) {
    return key.substr(0, key.find(L':'));
}

std::string Narrow(const std::wstring& text) {
    return {text.begin(), text.end()};
}

}  // namespace

Key KeyOfLabel(std::wstring_view label) {
    return label.find(L':') == std::wstring_view::npos ? Key() : Key(label.substr(label.find(L' ') + 1));
}

int IdOf(const Key& key) {
    return std::stoi(key.substr(key.find(L':') + 1));
}

bool IsOfType(const Key& key, const std::wstring& entity) {
    return !key.empty() && (EntityOf(key) == entity || (entity == L"Run" && EntityOf(key) == L"ColdRun"));
}

RandomStore::RandomStore(Dice& dice, int size) : dice_(dice), size_(size), store_(Populate()) {}

std::string RandomStore::Populate() {
    for (int count = 0; count < 8 * size_; ++count) Renew(AnyKey());
    return Json();
}

void RandomStore::Change() {
    for (int count = 1 + dice_.Below(3 * size_); count > 0; --count) {
        const Key key = AnyKey();
        if (dice_.OneIn(2)) Remove(key);
        if (!dice_.OneIn(3)) Renew(key);
    }
    store_.File().Write(Json());
}

Key RandomStore::AnyKey() {
    const std::wstring entity = dice_.OneOf({L"Project", L"Run", L"Run", L"ColdRun", L"Channel"});
    return entity + L':' + std::to_wstring(1 + dice_.Below(entity == L"Run" ? 2 * size_ : size_));
}

void RandomStore::Remove(const Key& key) {
    instances_.erase(key);
    for (auto& entry : instances_)
        std::erase_if(entry.second.references, [&](const auto& link) { return link.second == key; });
}

void RandomStore::Renew(const Key& key) {
    Instance& instance = instances_[key];
    instance.letter = static_cast<wchar_t>(L'a' + dice_.Below(4));
    if (IsOfType(key, L"Channel")) Link(key, "run", L"Run", "channels");
    if (!IsOfType(key, L"Run")) return;
    Link(key, "project", L"Project", "runs");
    instance.references.erase("follows");
    for (int count = dice_.Below(4); count > 0; --count) Link(key, "follows", L"Run", nullptr);
}

// A reference that has an inverse has one target at most.
void RandomStore::Link(const Key& from, const char* attribute, const wchar_t* entity, const char* inverse) {
    auto& references = instances_[from].references;
    Keys targets = AllKeys();
    std::erase_if(targets, [&](const Key& key) { return !IsOfType(key, entity); });
    if (targets.empty() || (inverse && references.contains(attribute))) return;
    const Key& target = dice_.OneOf(targets);
    references.emplace(attribute, target);
    if (inverse) instances_[target].references.emplace(inverse, from);
}

std::string RandomStore::Json() const {
    nlohmann::json store = nlohmann::json::parse(LabStoreJson(""));
    store["entities"][1]["attributes"].push_back(
        {{"name", "follows"}, {"type", "ref"}, {"targets", {"Run"}}, {"rank", 1}});
    for (const auto& [key, instance] : instances_) {
        nlohmann::json values = {{"id", IdOf(key)}, {"name", Narrow(NameOf(key))}};
        for (const auto& [attribute, target] : instance.references) {
            if (attribute == "run" || attribute == "project") {
                values[attribute] = Narrow(target);
            } else {
                values[attribute].push_back(Narrow(target));
            }
        }
        store["instances"][Narrow(EntityOf(key))].push_back(values);
    }
    return store.dump();
}

Keys RandomStore::AllKeys() const {
    Keys keys;
    for (const auto& entry : instances_) keys.insert(entry.first);
    return keys;
}

std::wstring RandomStore::NameOf(const Key& key) const {
    const auto found = instances_.find(key);
    return found == instances_.end() ? L"" : found->second.letter + (L' ' + key);
}

bool RandomStore::Refers(const Key& from, const Key& to) const {
    const auto& references = instances_.at(from).references;
    return std::any_of(references.begin(), references.end(),
                       [&](const auto& link) { return link.second == to; });
}

std::string RandomConfigurationJson(Dice& dice) {
    using Texts = std::vector<std::string>;
    ConfigurationOptions options;
    options.levels = dice.OneOf<Texts>({{"Project", "runs", "channels"},
                                        {"Project", "runs", "project", "runs"},
                                        {"Project", "runs", "follows"},
                                        {"Run", "follows"}});
    options.markType = dice.OneOf({"Run", "Run", "Run", "Project"});
    options.maxData = dice.OneOf({1, 2, 3, 100});
    options.treeOptions = {"SHOW_META_MENU", "SHOW_TYPE_MENU"};
    if (dice.OneIn(8)) options.treeOptions.emplace_back("ONE_TREE");
    if (dice.OneIn(6)) options.globalOptions = {"SHOW_ALL_ATTRIBUTES_RECURSIVE"};

    nlohmann::json configuration = nlohmann::json::parse(ConfigurationJson(options));
    nlohmann::json& roots = configuration["instances"]["browseroot"];
    nlohmann::json& elements = configuration["instances"]["browseelement"];
    // The last level leads back to itself, to any depth.
    if (options.levels.back() == "follows")
        elements.back()["browsechildren"].push_back("browseelement:" + std::to_string(elements.size()));
    if (dice.OneIn(2)) {
        roots.push_back(roots.front());
        roots.back().update({{"id", 2}, {"name", dice.OneOf({"Run", "ColdRun"})}});
    }
    for (nlohmann::json* level : {&roots, &elements}) {
        for (nlohmann::json& element : *level) {
            if (!dice.OneIn(3)) element["browseoptions"] = {"SHOW_META_INFO"};
        }
    }
    return configuration.dump();
}

}  // namespace gorq::test
