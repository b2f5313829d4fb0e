#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/Result.h"
#include "data/access/ValueType.h"
#include "hv/vek/String.h"

namespace Quellbase {
class ToEntityDa;
class ToInstDa;
}  // namespace Quellbase

namespace gorq {

class AttribSelNode;
class CDataBaseIF;

// The mark or select type that lets nothing be marked or selected.
inline constexpr wchar_t kNoEntityType[] = L"_NO";

// How many children are shown per level.
struct MaxData {
    bool active = true;
    int limit = 100;
};

// The type or the value column of the trees.
struct InfoColumn {
    bool shown = false;
    bool menu = false;  // The trees' menu offers to switch it.
};

// The browser configuration: what a configuration file says about the trees and lists, and the view switches
// that a host sets at run time. The browser window owns it.
class ITNBConfig {
public:
    using String = hv::vek::String;
    using Entity = Quellbase::ToEntityDa;
    // Describes one level of the tree. Valid until the next Load or Release; every query accepts null.
    using Element = Quellbase::ToInstDa;

    virtual ~ITNBConfig() = default;

    // Loading

    // Comes before every other call but those of the view switches.
    virtual void SetDataBase(CDataBaseIF& dataBase) = 0;
    virtual Result Load(const String& fileName) = 0;
    // What Load and, when `read`, ReadGlobalConfiguration would give for the file. The configuration in force
    // stays as it is.
    virtual Result Check(const String& fileName, bool read) const = 0;
    // Reads the loaded file's options and types against the open store.
    virtual Result ReadGlobalConfiguration() = 0;
    // Adds a root element for every entity of the store that has none.
    virtual Result BuildConfiguration() = 0;
    // Gives up the file and all that refers to it or to the store. The view switches stay.
    virtual void Release() = 0;
    virtual String GetConfigFileName() const = 0;

    // Global options

    // Falls back on the name of the data source.
    virtual String GetRootName() = 0;
    virtual void SetRootName(const String& name) = 0;
    virtual bool IsAllAttributesRecursive() const = 0;
    virtual bool IsOneTree() const = 0;
    virtual bool IsMetaMenuShown() const = 0;
    virtual bool IsNotSqlOrFilesStore() const = 0;

    // Elements. Indexes count from 1.

    virtual int CountRootElements() const = 0;
    virtual Element* GetRootElement(int index) const = 0;
    virtual int CountBrowseChildren(Element* element) const = 0;
    virtual Element* GetBrowseChild(Element* element, int index) const = 0;
    virtual bool HasBrowseChildren(Element* element) const = 0;
    virtual String GetElementName(Element* element) const = 0;
    virtual ValueType GetBrowseType(Element* element) const = 0;
    virtual String GetRepresentedBy(Element* element) const = 0;
    virtual bool IsMetaInfoElement(Element* element) const = 0;
    virtual bool IsElementAllAttributesRecursive(Element* element) const = 0;

    // Images, as in ImageIndex.h; image::kNone when the element names none.

    virtual int GetBrowseIcon(Element* element) const = 0;
    virtual int GetBrowseOverlay(Element* element) const = 0;
    virtual int GetBrowseMetaIcon(Element* element) const = 0;
    virtual int GetEntityIcon(Entity* entity) const = 0;

    // Elements and entities

    // The entities that the browser shows.
    virtual std::vector<Entity*> GetBrowseEntities() const = 0;
    // The entities offered for filters and searches.
    virtual std::vector<Entity*> GetFilterEntities() const = 0;
    virtual Element* GetSelectElement() const = 0;
    virtual Entity* GetSelectEntity() const = 0;
    virtual Entity* GetEntityOfElement(Element* element) const = 0;
    // Any one of the elements that reach the entity.
    virtual Element* GetElementOfEntity(Entity* entity) const = 0;
    // The element before this one on the way from its root element to the select element.
    virtual Element* GetParentInSelectPath(Element* element) const = 0;
    // The attributes that the instance lists can show; null without a select entity.
    virtual std::unique_ptr<AttribSelNode> BuildAttributeTree() const = 0;

    // Selecting and marking

    virtual String GetSelectType() const = 0;
    virtual void SetSelectType(const String& entityName) = 0;
    virtual String GetMarkType() const = 0;
    virtual void SetMarkType(const String& entityName) = 0;
    virtual bool IsSelectable(Element* element, const String& entityName) const = 0;
    virtual bool IsMarkable(const String& entityName, NodeKind kind) const = 0;

    // View switches

    virtual bool IsContextMenuEnabled() const = 0;
    virtual void SetContextMenuEnabled(bool enabled) = 0;
    // Off is single-mark mode.
    virtual bool IsMultipleSelection() const = 0;
    virtual void SetMultipleSelection(bool multiple) = 0;
    virtual bool IsDragDropEnabled() const = 0;
    virtual void SetDragDropEnabled(bool enabled) = 0;
    virtual bool IsSortingOff() const = 0;
    virtual void SetSorting(bool sort) = 0;

    virtual MaxData GetMaxData() const = 0;
    // A limit below 1 is ignored.
    virtual void SetMaxData(int limit) = 0;
    virtual void SetMaxDataActive(bool active) = 0;

    virtual bool IsMetaInfoShown() const = 0;
    virtual void SetMetaInfoShown(bool shown) = 0;
    virtual InfoColumn GetTypeInfo() const = 0;
    virtual void ShowTypeInfo(bool shown) = 0;
    virtual InfoColumn GetValueInfo() const = 0;
    virtual void ShowValueInfo(bool shown) = 0;

    virtual bool IsAttributeListShown() const = 0;
    virtual void ShowAttributeList(bool shown) = 0;
    virtual bool IsSearchListShown() const = 0;
    virtual void ShowSearchList(bool shown) = 0;
    virtual bool IsPropertyListShown() const = 0;
    virtual void ShowPropertyList(bool shown) = 0;
    virtual bool IsAnyListShown() const = 0;

    virtual std::wstring GetAttributeListCaption() const = 0;
    virtual void SetAttributeListCaption(const std::wstring& caption) = 0;
    virtual std::wstring GetSearchListCaption() const = 0;
    virtual void SetSearchListCaption(const std::wstring& caption) = 0;
};

}  // namespace gorq
