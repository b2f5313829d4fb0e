#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "browser/CViewConnect.h"
#include "support/RecordingOwner.h"
#include "support/TestStore.h"
#include "support/TestWindow.h"

namespace gorq::test {

// A browser that is connected to a store, with a recording owner, and with a window once Show was called.
// A path names a node by the labels from below the root down to it, "Start-up/Idle"; the root's is empty.
// What it cannot find or do, it throws for.
class TestBrowser {
public:
    using Texts = std::vector<std::wstring>;

    explicit TestBrowser(const ConfigurationOptions& options = {},
                         std::string_view storeJson = SmallStoreJson());
    TestBrowser(const std::string& configurationJson, std::string_view storeJson);

    CViewConnect* operator->() { return &browser_; }
    CViewConnect& Browser() { return browser_; }
    BrowserModel& Model() { return browser_.Model(); }
    RecordingOwner& Owner() { return owner_; }
    const TestStore& Store() const { return store_; }
    const TempFile& Configuration() const { return configuration_; }

    // Opens the store again, with the configuration file as it is now.
    void Open();
    // Creates the browser's window in a visible frame, and gives the frame.
    TestWindow& Show(int width = 800, int height = 500);

    // Expands the items on the way to a node, as a user would.
    NodeId Reach(std::wstring_view path, Component tree = Component::UpperTree);
    // The same, and expands the node's own item too.
    NodeId Expand(std::wstring_view path, Component tree = Component::UpperTree);
    const BrowserNode& Node(std::wstring_view path) { return *Model().FindNode(Reach(path)); }
    // Makes all instances of an entity search hits, and gives the nodes of all hits.
    std::vector<NodeId> Search(const wchar_t* entity);

    // The rows below the root from top to bottom: a blank for each level of depth, the label, and " [x]" for
    // marked, " [/]" for partly marked and " *" for selected.
    Texts Rows(Component tree = Component::UpperTree);
    // The rows of the attribute list or the search results.
    std::vector<NodeId> ListNodes(Component list);
    Texts ListLabels(Component list);
    Texts Marked();
    Texts Selected();

private:
    Texts Labels(const std::vector<NodeId>& nodes);

    TestStore store_;
    TempFile configuration_;
    RecordingOwner owner_;
    std::unique_ptr<TestWindow> frame_;
    CViewConnect browser_;
};

}  // namespace gorq::test
