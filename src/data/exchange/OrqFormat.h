#pragma once

#include <windows.h>

#include <objidl.h>

#include "hv/vek/String.h"

namespace hv::orq {
struct IContainer;
struct IEnvironment;
struct INode;
}  // namespace hv::orq

// The private clipboard format. Instances leave the program as a reference: the persistent key of a node, as
// terminated UTF-16 text in a global memory block. Failures are raised as hv::orq::Exception.
namespace gorq {

CLIPFORMAT GetORQClipboardFormat();

// Writes the node's key into the data object and gives that back as it came. For null it makes a new data
// object, whose one reference is the caller's.
IDataObject* PutNodeIntoDataObject(const hv::orq::INode* node, IDataObject* dataObject);

bool DataObjectHasORQFormat(IDataObject* dataObject);
hv::vek::String GetPersistentKeyFromDataObject(IDataObject* dataObject);
// The caller releases the container.
hv::orq::IContainer* CreateContainerFromDataObject(IDataObject* dataObject,
                                                   hv::orq::IEnvironment* environment);

}  // namespace gorq
