#pragma once

#include <gtest/gtest.h>

#include "support/BrowserAgreement.h"
#include "support/TestBrowser.h"

namespace gorq::test {

using Texts = TestBrowser::Texts;

inline const std::vector<std::string> kWithMetaNodes{"SHOW_META_INFO"};

// A browser without a window whose views must agree when the test ends.
class CheckedBrowser : public TestBrowser {
public:
    using TestBrowser::TestBrowser;
    ~CheckedBrowser() { EXPECT_EQ(FindDisagreement(Browser()), ""); }

    void Mark(std::wstring_view path) { Model().SetMarkState(Reach(path), MarkState::Marked); }
    void Unmark(std::wstring_view path) { Model().SetMarkState(Reach(path), MarkState::Unmarked); }
    void Select(std::initializer_list<std::wstring_view> paths) {
        std::vector<NodeId> nodes;
        for (const std::wstring_view path : paths) nodes.push_back(Reach(path));
        Model().SetSelection(nodes);
    }
    void Collapse(std::wstring_view path) {
        Browser().Trees().Tree(Component::UpperTree).Toggle(ToItem(Expand(path)));
    }
    NodeId Hit(std::wstring_view name) {
        for (const NodeId id : ListNodes(Component::SearchList)) {
            if (Model().FindNode(id)->name == name) return id;
        }
        return NodeId::None;
    }
    // Lets only the runs pass that are faster than that.
    void FilterRuns(int speed) {
        Quellbase::ToFilterDa filter;
        filter.AddCriterion(
            {L"speed", Quellbase::OperatorDa::Greater, Quellbase::ToValueDa(std::int64_t{speed})});
        Store().Entity(L"Run").SetFilter(filter);
    }
};

// A store of parts named "P1", "P2" and so on. Part n refers by "uses" to the parts that uses[n - 1] lists.
inline std::string PartsStoreJson(const std::vector<std::vector<int>>& uses) {
    std::string text = R"({"schema": "Store", "name": "Parts", "type": "ATF", "entities": [{"name": "Part",
        "attributes": [{"name": "id", "type": "i64"}, {"name": "name", "type": "string"},
        {"name": "uses", "type": "ref", "targets": ["Part"], "rank": 1}]}], "instances": {"Part": [)";
    for (std::size_t part = 0; part < uses.size(); ++part) {
        const std::string id = std::to_string(part + 1);
        text.append(part == 0 ? R"({"id": )" : R"(, {"id": )").append(id);
        text.append(R"(, "name": "P)").append(id).append(R"(", "uses": [)");
        for (std::size_t i = 0; i < uses[part].size(); ++i) {
            text += (i == 0 ? R"("Part:)" : R"(, "Part:)") + std::to_string(uses[part][i]) + '"';
        }
        text += "]}";
    }
    return text + "]}}";
}

// All parts below the root, and below each part, to any depth, those that it uses.
inline std::string PartsConfigurationJson(const std::vector<std::string>& browseOptions = {},
                                          int maxData = 100) {
    const std::string json = ConfigurationJson({.levels = {"Part", "uses"},
                                                .browseOptions = browseOptions,
                                                .selectType = "Part",
                                                .markType = "Part",
                                                .maxData = maxData,
                                                .attributesToList = {"id"}});
    return Replaced(json, R"("browsemetaicon":12)",
                    R"("browsemetaicon":12,"browsechildren":["browseelement:1"])");
}

}  // namespace gorq::test
