#pragma once

#include <string>
#include <vector>

#include "api/DragDropApi.h"
#include "kit/ole/ComError.h"
#include "kit/ole/ComPtr.h"
#include "product/core/IEnvironment.h"
#include "product/core/INode.h"
#include "standins/orq/OrqHost.h"

namespace gorq::test {

inline std::wstring InstanceName(IUnknown* instance) {
    return std::wstring(kit::Query<hv::orq::INode>(instance)->GetValueText(L"name"));
}

// The names of the instances in a data object, as a receiver gets them through the exported functions.
inline std::vector<std::wstring> CarriedInstances(IDataObject* data) {
    kit::ComPtr<hv::orq::IEnvironment> environment;
    kit::ThrowIfFailed(orqCreateEnvironment(environment.GetAddressOf()));
    long status = 0;
    const auto container = kit::Adopt(gorqCreateContainer(data, environment.Get(), &status));
    std::vector<std::wstring> names;
    for (std::size_t index = 0; container && index < container->GetCount(); ++index) {
        names.push_back(InstanceName(container->GetItem(index).Get()));
    }
    return names;
}

}  // namespace gorq::test
