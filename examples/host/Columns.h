#pragma once

struct IORQTreeNodeBrowser;

namespace example {

// Shares the attribute list's width among its columns, by editing the browser's user settings.
// A real host keeps that text from one run to the next instead.
void SpreadColumns(IORQTreeNodeBrowser& browser);

}  // namespace example
