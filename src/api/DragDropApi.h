#pragma once

// Writes instances into an OLE data object, and reads them from one that was dropped or pasted. Call these on
// the thread that owns the data object, between gorqInit and gorqCleanup.

#include <windows.h>

#include <objidl.h>

#include "binding/Export.h"
#include "hv/vek/String.h"
#include "product/core/IDragDrop.h"

// These functions report failure by throwing hv::orq::Exception: -1010 for a null argument or a failed
// transfer, -1005 for a data object that holds no instances.
namespace hv::orq {

// Writes the node's persistent key into the data object and gives that back without a new reference. For a
// null data object it makes a new one, which the caller releases.
GORQ_API IDataObject* GetDataObject(const INode* node, IDataObject* dataObject);

// The instances that the data object names, in a container that the caller releases.
GORQ_API IContainer* CreateContainer(IDataObject* dataObject, IEnvironment* environment);

GORQ_API vek::String GetPersistentKey(IDataObject* dataObject);

GORQ_API bool ContainsORQFormat(IDataObject* dataObject);

}  // namespace hv::orq

// The same operations with a status. They do nothing when the status is null or negative, store the code of
// a failure in it and then give null or false. The caller deletes a string that they give.
extern "C" {

GORQ_API IDataObject* gorqGetDataObject(const hv::orq::INode* node, IDataObject* dataObject, long* status);
GORQ_API hv::orq::IContainer* gorqCreateContainer(IDataObject* dataObject, hv::orq::IEnvironment* environment,
                                                  long* status);
GORQ_API hv::vek::String* gorqGetPersistentKey(IDataObject* dataObject, long* status);
GORQ_API bool gorqContainsORQFormat(IDataObject* dataObject, long* status);

// A new object, which the caller releases. A null object gives the functions below the status -1010.
GORQ_API hv::orq::IDragDrop* gorqCreateDragDrop(long* status);

GORQ_API IDataObject* gorqDragDropGetDataObject(hv::orq::IDragDrop* dragDrop, const hv::orq::INode* node,
                                                IDataObject* dataObject, long* status);
GORQ_API hv::orq::IContainer* gorqDragDropCreateContainer(hv::orq::IDragDrop* dragDrop,
                                                          IDataObject* dataObject,
                                                          hv::orq::IEnvironment* environment, long* status);
GORQ_API hv::vek::String* gorqDragDropGetPersistentKey(hv::orq::IDragDrop* dragDrop, IDataObject* dataObject,
                                                       long* status);
GORQ_API bool gorqDragDropContainsORQFormat(hv::orq::IDragDrop* dragDrop, IDataObject* dataObject,
                                            long* status);
}
