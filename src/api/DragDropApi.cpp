/*
 * Offers the exchange of nodes through OLE data objects in three forms. The functions in hv::orq
 * do the work inside ModuleUse::Run, CDragDrop wraps them as an object, and the plain gorq
 * functions wrap either of these in CallWithStatus for callers that use a status instead of
 * exceptions. A call through the object thus runs from gorqDragDropGetDataObject to CDragDrop, on
 * to orq::GetDataObject and from there to PutNodeIntoDataObject.
 */
#include "api/DragDropApi.h"

#include <new>

#include "binding/Status.h"
#include "data/exchange/OrqFormat.h"
#include "kit/ole/ComObject.h"
#include "kit/ole/ModuleUse.h"

namespace hv::orq {
namespace {

// Has no state of its own, so all its objects behave alike. ModuleUse::Run is not needed in the
// methods, as the functions they call enter it.
class CDragDrop : public kit::ComObject<IDragDrop> {
public:
    IDataObject* GetDataObject(const INode* node, IDataObject* dataObject) override {
        // Qualified with orq::, because the bare name would find this method and not the free
        // function. The other methods do the same.
        return orq::GetDataObject(node, dataObject);
    }
    IContainer* CreateContainer(IDataObject* dataObject, IEnvironment* environment) override {
        return orq::CreateContainer(dataObject, environment);
    }
    vek::String GetPersistentKey(IDataObject* dataObject) override {
        return orq::GetPersistentKey(dataObject);
    }
    bool ContainsORQFormat(IDataObject* dataObject) override { return orq::ContainsORQFormat(dataObject); }
};

}  // namespace

IDataObject* GetDataObject(const INode* node, IDataObject* dataObject) {
    return kit::ModuleUse::Run([&] { return gorq::PutNodeIntoDataObject(node, dataObject); });
}

IContainer* CreateContainer(IDataObject* dataObject, IEnvironment* environment) {
    return kit::ModuleUse::Run([&] { return gorq::CreateContainerFromDataObject(dataObject, environment); });
}

vek::String GetPersistentKey(IDataObject* dataObject) {
    return kit::ModuleUse::Run([&] { return gorq::GetPersistentKeyFromDataObject(dataObject); });
}

bool ContainsORQFormat(IDataObject* dataObject) {
    return kit::ModuleUse::Run([&] { return gorq::DataObjectHasORQFormat(dataObject); });
}

}  // namespace hv::orq

namespace orq = hv::orq;
using gorq::CallWithStatus;
using gorq::CopyString;

IDataObject* gorqGetDataObject(const orq::INode* node, IDataObject* dataObject, long* status) {
    // The work stays inside the lambda, so an exception thrown on the way arises within
    // CallWithStatus and not in the caller's code.
    return CallWithStatus(status, [&] { return orq::GetDataObject(node, dataObject); });
}

orq::IContainer* gorqCreateContainer(IDataObject* dataObject, orq::IEnvironment* environment, long* status) {
    return CallWithStatus(status, [&] { return orq::CreateContainer(dataObject, environment); });
}

hv::vek::String* gorqGetPersistentKey(IDataObject* dataObject, long* status) {
    // The key is a temporary that ends with the lambda, so the caller is given a copy by pointer.
    // Fetching and copying both happen under CallWithStatus, and CopyString receives the status as
    // well.
    return CallWithStatus(status, [&] { return CopyString(orq::GetPersistentKey(dataObject), status); });
}

bool gorqContainsORQFormat(IDataObject* dataObject, long* status) {
    return CallWithStatus(status, [&] { return orq::ContainsORQFormat(dataObject); });
}

orq::IDragDrop* gorqCreateDragDrop(long* status) {
    // No function in hv::orq creates this object, so ModuleUse::Run is entered here, around
    // CallWithStatus; in the calls above it lies within.
    return kit::ModuleUse::Run([&] {
        return CallWithStatus(status, [] {
            // A failed allocation gives null, which RaiseIfNull turns into an exception while
            // still inside CallWithStatus.
            return orq::RaiseIfNull(new (std::nothrow) orq::CDragDrop, L"out of memory",
                                    orq::ErrorCode::OutOfMemory);
        });
    });
}

IDataObject* gorqDragDropGetDataObject(orq::IDragDrop* dragDrop, const orq::INode* node,
                                       IDataObject* dataObject, long* status) {
    // The object is handed to CallWithStatus in addition to the status, since the lambda
    // dereferences it. The remaining object calls follow this pattern.
    return CallWithStatus(dragDrop, status, [&] { return dragDrop->GetDataObject(node, dataObject); });
}

orq::IContainer* gorqDragDropCreateContainer(orq::IDragDrop* dragDrop, IDataObject* dataObject,
                                             orq::IEnvironment* environment, long* status) {
    return CallWithStatus(dragDrop, status,
                          [&] { return dragDrop->CreateContainer(dataObject, environment); });
}

hv::vek::String* gorqDragDropGetPersistentKey(orq::IDragDrop* dragDrop, IDataObject* dataObject,
                                              long* status) {
    return CallWithStatus(dragDrop, status,
                          [&] { return CopyString(dragDrop->GetPersistentKey(dataObject), status); });
}

bool gorqDragDropContainsORQFormat(orq::IDragDrop* dragDrop, IDataObject* dataObject, long* status) {
    return CallWithStatus(dragDrop, status, [&] { return dragDrop->ContainsORQFormat(dataObject); });
}
