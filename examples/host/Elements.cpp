/*
 * Gets from a browser element to its store object and from there to a name, giving null or empty
 * text where an interface is missing or the lookup throws.
 */
#include "Elements.h"

#include <GorqLib.h>

#include "binding/Exception.h"
#include "product/core/INode.h"

namespace example {

ComPtr<IUnknown> InstanceOf(IUnknown* element) {
    ComPtr<IUnknown> instance;
    if (const auto known = As<ITNBElement>(element)) known->get_Instance(instance.GetAddressOf());
    return instance;
}

std::wstring NameOf(IUnknown* instance) {
    const auto node = As<hv::orq::INode>(instance);
    try {
        return node ? std::wstring(node->GetValueText(L"name")) : L"";
    } catch (const hv::orq::Exception&) {
        return {};
    }
}

}  // namespace example
