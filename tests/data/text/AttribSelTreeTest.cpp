/*
 * Checks how attribute names are escaped into dotted paths and comma-separated lists, and how such
 * paths select, find and restrict items in a tree of nodes. MakeTree builds the same small tree
 * for each tree test, with dots, commas, semicolons and percent signs inside its names. Selection
 * and availability are kept in the tree itself, so the calls within a test build on one another.
 */
#include <string>

#include <gmock/gmock.h>

#include "data/text/AttribPath.h"
#include "data/text/AttribSelTree.h"

namespace gorq {
namespace {

using hv::vek::String;

void AddItems(AttribSelNode& node, std::initializer_list<const wchar_t*> names) {
    for (const wchar_t* name : names) node.GetItems().emplace_back(name, ValueType::String, 0);
}

// The reference is the key among the parent's children, so a second call with the same reference
// replaces the first node. The level is derived from the parent, which must therefore be in place
// with its own level first.
AttribSelNode& AddChild(AttribSelNode& parent, const wchar_t* reference, const wchar_t* entity) {
    auto& child = parent.GetChildren()[reference];
    child = std::make_unique<AttribSelNode>(entity, reference, parent.GetLevel() + 1, 0);
    return *child;
}

AttribSelTree MakeTree() {
    AttribSelTree tree;
    tree.SetRoot(std::make_unique<AttribSelNode>(L"Run", L"", 0, 0));
    AddItems(*tree.GetRoot(), {L"Name", L"Start.Time"});
    AttribSelNode& parent = AddChild(*tree.GetRoot(), L"Parent", L"Project");
    AddItems(parent, {L"Rate%"});
    AddItems(AddChild(parent, L"o.k", L"Owner"), {L"x;y"});
    AddItems(AddChild(*tree.GetRoot(), L"a,b", L"Unit"), {L"x"});
    return tree;
}

TEST(AttribPath, AnyElementSurvivesPathAndList) {
    // Some names already look like escapes. "%2e" has to come back as "%2e" and not as ".", which
    // works only if the percent sign is escaped too.
    for (const std::wstring name : {L"a.b", L"%", L"%2e", L"%25", L"%252e", L"%2c", L",;", L"%3b%", L"%2E"}) {
        const String path = EscapePathElement(name) + L"." + EscapePathElement(name);
        const std::vector<String> paths = SplitEscapedList(JoinEscapedList({path, path}));
        ASSERT_EQ(paths.size(), 2u) << name;
        const AttribPath parsed(paths[1]);
        EXPECT_EQ(parsed.GetHead().View(), name);
        // The rest of a path is still escaped and can be parsed again. For a path of one element,
        // GetRest gives that element unescaped.
        EXPECT_EQ(AttribPath(parsed.GetRest()).GetRest().View(), name);
    }
}

TEST(AttribSelTree, ListsTheSelectionInTreeOrder) {
    AttribSelTree tree = MakeTree();
    // Empty entries are passed over, references match in any case, and an empty first element as
    // in ".Name" means the root. The result follows the tree and not this list: the root's own
    // items come first, then "a,b" before "Parent", with names spelled as in the tree.
    tree.SelectPaths(SplitEscapedList(L",parent.o%2ek.x%3by,,PARENT.Rate%25,a%2cb.x,Start%2eTime,.Name,"));
    EXPECT_STREQ(tree.GetSelectedPathList().CStr(),
                 L"Name,Start%2eTime,a%2cb.x,Parent.Rate%25,Parent.o%2ek.x%3by");
    // Counts the node's own items only: Name and Start.Time, not the three selected further down.
    EXPECT_EQ(tree.GetRoot()->CountSelected(), 2u);

    tree.ClearSelection();
    // Item names, unlike references, must match in case. An unescaped "Start.Time" is read as item
    // Time below a child Start, and "Parent" names a node, not an item.
    tree.SelectPaths({L"name", L"Start.Time", L"Parent", L"nowhere.x", L"...", L""});
    EXPECT_THAT(tree.GetSelectedPaths(), testing::IsEmpty());
}

TEST(AttribSelTree, ListsNodesBeforeTheirChildren) {
    AttribSelTree tree = MakeTree();
    std::vector<std::wstring> labels;
    for (const AttribSelNode* node : tree.GetNodes()) labels.emplace_back(node->GetLabel());
    EXPECT_THAT(labels, testing::ElementsAre(L"Run", L"Unit (a,b)", L"Project (Parent)", L"Owner (o.k)"));

    // Without a root, selecting and listing must still work and yield nothing.
    tree.Clear();
    tree.SelectPaths({L"Name"});
    EXPECT_THAT(tree.GetNodes(), testing::IsEmpty());
    EXPECT_TRUE(tree.GetSelectedPathList().IsEmpty());
}

TEST(AttribSelTree, RestrictsWhatIsAvailable) {
    const AttribSelTree tree = MakeTree();
    // This reaches all levels below the root, so it has to come before the call that makes single
    // paths available again.
    tree.GetRoot()->SetAllAvailable(false);
    tree.GetRoot()->SetAvailableByPaths({L"Parent.Rate%25"});
    EXPECT_TRUE(tree.FindItemByPath(L"Parent.Rate%25")->IsAvailable());
    EXPECT_FALSE(tree.FindItemByPath(L"Parent.o%2ek.x;y")->IsAvailable());
}

}  // namespace
}  // namespace gorq
