#pragma once

#include <memory>
#include <string>

#include "browser/CViewConnect.h"
#include "controls/CGORQApp.h"
#include "kit/ole/ComPtr.h"
#include "product/core/IEntityCatalog.h"

struct ITNBElement;

namespace gorq {

// The adapter between the control and the browser, which it owns. It holds the operations that take more
// than one call of the browser; for the others the control and its sub-objects call Browser() themselves.
class CViewConnectTNBInt {
public:
    explicit CViewConnectTNBInt(IAXToTreeBrowser& owner);

    CViewConnect& Browser() { return browser_; }

    // E_POINTER for no store; else the browser's result code.
    HRESULT OpenStore(IUnknown* store, const std::wstring& configFile);

    // Null stands for no type. Putting an object that is no entity changes nothing.
    kit::ComPtr<hv::orq::IEntity> GetSelectType() const { return FindEntity(browser_.GetSelectType()); }
    kit::ComPtr<hv::orq::IEntity> GetMarkType() const { return FindEntity(browser_.GetMarkType()); }
    void SetSelectType(IUnknown* entity);
    void SetMarkType(IUnknown* entity);

    // The automation object for a node's instance; null for no node.
    kit::ComPtr<ITNBElement> CreateElement(const BrowserNode* node) const;

private:
    kit::ComPtr<hv::orq::IEntity> FindEntity(const std::wstring& name) const;

    // Elements share it, as they hold objects of the product core and may outlive the control.
    std::shared_ptr<const CoreLease> core_ = std::make_shared<CoreLease>();
    CViewConnect browser_;
};

// Hosts get the browser's codes as they are; being positive, they count as successes.
constexpr HRESULT ToHResult(Result result) {
    return static_cast<HRESULT>(result);
}

}  // namespace gorq
