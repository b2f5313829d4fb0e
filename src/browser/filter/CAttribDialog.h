#pragma once

#include <functional>
#include <string>
#include <vector>

#include "browser/filter/CFilterAttribCtrl.h"
#include "browser/filter/CFilterEntityList.h"
#include "browser/filter/CFilterFrameWnd.h"
#include "browser/filter/CFlexDialog.h"
#include "browser/filter/DialogImages.h"

namespace gorq {

// Lets the user choose the attributes that an instance list shows. It changes the selection of the nodes
// directly, whether it ends with OK or not; they must outlast it, whatever the owner does meanwhile.
class CAttribDialog final : public CFlexDialog, private CFilterFrameWndCallBack {
public:
    using HelpHandler = std::function<void(unsigned context)>;

    // The nodes are in tree order, the root first.
    CAttribDialog(std::wstring title, std::vector<AttribSelNode*> nodes, DialogImages images,
                  HelpHandler showHelp);
    ~CAttribDialog() override { Destroy(); }

protected:
    CFilterFrameWnd& Frame() override { return frame_; }
    void SetUp() override;
    void OnHelp() override;

private:
    bool SelectEntity(int row) override;
    void RefreshEntityRow() override;
    bool IsExtended(Pane pane) const override;
    void ToggleExtended(Pane pane) override;
    void FillNodeList();

    std::wstring title_;
    std::vector<AttribSelNode*> nodes_;
    HelpHandler showHelp_;
    std::vector<AttribSelNode*> listed_;  // By row.
    AttribSelNode* current_ = nullptr;
    bool entityListExtended_;
    CFilterEntityList nodeList_{*this};
    CFilterAttribCtrl attributeList_{*this};
    CFilterFrameWnd frame_;
};

}  // namespace gorq
