/*
 * Opens the browser on a test store and brings it to one known state, so that each derived test
 * starts from the same visible rows and counts only the events it causes itself.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/HostedBrowser.h"
#include "support/Input.h"
#include "support/LateBound.h"
#include "support/ListProbe.h"
#include "support/TestStore.h"

namespace gorq::test {

// The control on the small store, with the runs of "Start-up" showing and no event recorded yet.
class OpenBrowserTest : public testing::Test {
protected:
    using Browser = IORQTreeNodeBrowser;

    OpenBrowserTest() {
        host_.Open(store_.Get(), configuration_.Path());
        host_.Expand({L"Engine lab", L"Start-up"});
        host_.Events().Clear();
    }

    void Select(const std::wstring& label) const { Click(host_.PointOf(label)); }
    // Space acts on the focused row, so the click has to come first.
    void Mark(const std::wstring& label) const {
        Select(label);
        PressKey(VK_SPACE);
    }

    std::vector<std::wstring> Rows() const { return ListColumnTexts(host_.TreeWindow(), 0); }
    kit::ComPtr<Browser> Control() const { return host_.Control(); }
    LateBound Script() const { return LateBound(Control()); }

    // The host comes last because it is destroyed first, while the store and configuration it
    // opened still exist.
    TestStore store_;
    TestConfiguration configuration_;
    HostedBrowser host_;
};

}  // namespace gorq::test
