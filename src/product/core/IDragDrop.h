#pragma once

#include <objidl.h>

#include "hv/vek/String.h"

namespace hv::orq {

struct IContainer;
struct IEnvironment;
struct INode;

// Drag and drop as an object, made by gorqCreateDragDrop. The operations are those of the functions of the
// same names in api/DragDropApi.h and throw hv::orq::Exception as they do.
struct IDragDrop : IUnknown {
    virtual IDataObject* GetDataObject(const INode* node, IDataObject* dataObject) = 0;
    virtual IContainer* CreateContainer(IDataObject* dataObject, IEnvironment* environment) = 0;
    virtual vek::String GetPersistentKey(IDataObject* dataObject) = 0;
    virtual bool ContainsORQFormat(IDataObject* dataObject) = 0;
};

}  // namespace hv::orq

__CRT_UUID_DECL(hv::orq::IDragDrop, 0xc3ddde40, 0xe780, 0x48a9, 0xa3, 0x26, 0xea, 0x7c, 0x79, 0x6d, 0x8b,
                0xfc)
