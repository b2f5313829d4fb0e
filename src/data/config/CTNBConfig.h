/*
 * Declares the configuration object that holds the loaded file, the result of walking its
 * elements, and the display settings of the browser. What belongs to the file sits in one File
 * value, so Release can drop it in a single assignment, while the display settings live beside it
 * and outlast a change of file. Const getters may trigger the walk, whose result is cached in
 * mutable members.
 */
#pragma once

#include <memory>
#include <optional>

#include "data/config/BrowseEntityList.h"
#include "data/config/ITNBConfig.h"

namespace Quellbase {
// A declaration is enough for the unique_ptr member, as the constructor and destructor are defined
// in the source file.
class ToStructureDa;
}

namespace gorq {

// Used below only as a return type and by reference in declarations, which an incomplete type
// allows.
class ConfigValues;

// The browser configuration over a configuration file of the data cache.
class CTNBConfig final : public ITNBConfig {
public:
    CTNBConfig();
    ~CTNBConfig() override;
    // A copy could not share the owned structure, and its listConfiguration and walk result would
    // point into the structure of the original.
    CTNBConfig(const CTNBConfig&) = delete;
    CTNBConfig& operator=(const CTNBConfig&) = delete;

    // Keeps the address only, so the store must outlive this object or be replaced by another
    // call.
    void SetDataBase(CDataBaseIF& dataBase) override { dataBase_ = &dataBase; }
    Result Load(const String& fileName) override;
    // Const because the file is loaded into a separate object, though the shared store can still
    // be affected when read is true.
    Result Check(const String& fileName, bool read) const override;
    // Needs a successful Load first and otherwise returns NoConfiguration.
    Result ReadGlobalConfiguration() override;
    Result BuildConfiguration() override;
    void Release() override;
    String GetConfigFileName() const override { return file_.name; }

    // Not const, because it stores the name that it falls back to.
    String GetRootName() override;
    // An empty name makes the next GetRootName work out the fallback again.
    void SetRootName(const String& name) override { file_.rootName = name; }
    bool IsAllAttributesRecursive() const override { return file_.allAttributesRecursive; }
    bool IsOneTree() const override { return file_.oneTree; }
    bool IsMetaMenuShown() const override { return metaMenu_; }
    bool IsNotSqlOrFilesStore() const override;

    int CountRootElements() const override;
    Element* GetRootElement(int index) const override;
    int CountBrowseChildren(Element* element) const override;
    Element* GetBrowseChild(Element* element, int index) const override;
    bool HasBrowseChildren(Element* element) const override;
    String GetElementName(Element* element) const override;
    ValueType GetBrowseType(Element* element) const override;
    String GetRepresentedBy(Element* element) const override;
    bool IsMetaInfoElement(Element* element) const override;
    bool IsElementAllAttributesRecursive(Element* element) const override;

    int GetBrowseIcon(Element* element) const override;
    int GetBrowseOverlay(Element* element) const override;
    int GetBrowseMetaIcon(Element* element) const override;
    int GetEntityIcon(Entity* entity) const override;

    // Returns a copy, so the list stays usable after a later walk replaces the cached one.
    std::vector<Entity*> GetBrowseEntities() const override { return Walked().entities; }
    std::vector<Entity*> GetFilterEntities() const override;
    Element* GetSelectElement() const override { return Walked().selectElement; }
    Entity* GetSelectEntity() const override;
    Entity* GetEntityOfElement(Element* element) const override;
    Element* GetElementOfEntity(Entity* entity) const override;
    Element* GetParentInSelectPath(Element* element) const override;
    std::unique_ptr<AttribSelNode> BuildAttributeTree() const override;

    String GetSelectType() const override { return file_.selectType; }
    void SetSelectType(const String& entityName) override;
    String GetMarkType() const override { return file_.markType; }
    // Unlike SetSelectType, this keeps the walk result, since the walk does not depend on the mark
    // type.
    void SetMarkType(const String& entityName) override { file_.markType = StoredForm(entityName); }
    bool IsSelectable(Element* element, const String& entityName) const override;
    bool IsMarkable(const String& entityName, NodeKind kind) const override;

    bool IsContextMenuEnabled() const override { return contextMenu_; }
    void SetContextMenuEnabled(bool enabled) override { contextMenu_ = enabled; }
    bool IsMultipleSelection() const override { return multipleSelection_; }
    void SetMultipleSelection(bool multiple) override { multipleSelection_ = multiple; }
    bool IsDragDropEnabled() const override { return dragDrop_; }
    void SetDragDropEnabled(bool enabled) override { dragDrop_ = enabled; }
    bool IsSortingOff() const override { return !sorting_; }
    void SetSorting(bool sort) override { sorting_ = sort; }

    MaxData GetMaxData() const override { return maxData_; }
    void SetMaxData(int limit) override;
    // Independent of the limit: switching it off and on again brings back the same number.
    void SetMaxDataActive(bool active) override { maxData_.active = active; }

    bool IsMetaInfoShown() const override { return metaInfo_; }
    void SetMetaInfoShown(bool shown) override { metaInfo_ = shown; }
    InfoColumn GetTypeInfo() const override { return typeInfo_; }
    // Sets only whether the column is shown; the menu flag beside it comes from the tree options
    // of the file.
    void ShowTypeInfo(bool shown) override { typeInfo_.shown = shown; }
    InfoColumn GetValueInfo() const override { return valueInfo_; }
    void ShowValueInfo(bool shown) override { valueInfo_.shown = shown; }

    bool IsAttributeListShown() const override { return attributeList_; }
    void ShowAttributeList(bool shown) override { attributeList_ = shown; }
    bool IsSearchListShown() const override { return searchList_; }
    void ShowSearchList(bool shown) override { searchList_ = shown; }
    bool IsPropertyListShown() const override { return propertyList_; }
    void ShowPropertyList(bool shown) override { propertyList_ = shown; }
    bool IsAnyListShown() const override { return attributeList_ || searchList_ || propertyList_; }

    std::wstring GetAttributeListCaption() const override { return attributeListCaption_; }
    void SetAttributeListCaption(const std::wstring& caption) override { attributeListCaption_ = caption; }
    std::wstring GetSearchListCaption() const override { return searchListCaption_; }
    void SetSearchListCaption(const std::wstring& caption) override { searchListCaption_ = caption; }

private:
    // All that goes with the loaded file.
    struct File {
        String name;
        // Owns the elements that listConfiguration and the walk result point to.
        std::unique_ptr<Quellbase::ToStructureDa> structure;
        // Null until ReadListConfiguration succeeds; BuildAttributeTree passes it on as it is.
        const Quellbase::ToInstDa* listConfiguration = nullptr;
        String rootName;
        // Kept in the form that StoredForm gives, as is markType. Empty means that the LIST_TYPE
        // option of the elements decides what is selectable.
        String selectType;
        String markType;
        bool caseSensitive = false;
        // When set, the elements are not walked and the store's whole entity list is used instead.
        bool allAttributesRecursive = false;
        bool oneTree = false;
    };

    ConfigValues Values(const Quellbase::ToInstDa* instance) const;
    Entity* ConfigurationEntity(const String& name) const;
    Result ReadGlobalOptions(const ConfigValues& global);
    Result ReadResultConfiguration(const Quellbase::ToInstDa& instance);
    Result ReadTreeConfiguration(const Quellbase::ToInstDa& instance);
    Result ReadListConfiguration(const Quellbase::ToInstDa& instance);
    String StoredForm(const String& entityName) const;
    bool IsOfType(const String& entityName, const String& type) const;
    // The reference holds only until the next reset or rebuild, so callers copy what they need or
    // finish with it at once.
    const BrowseEntityList& Walked() const;

    CDataBaseIF* dataBase_ = nullptr;
    File file_;
    // Empty means not walked yet. Changes to the file, its options or the select type reset it.
    mutable std::optional<BrowseEntityList> walked_;
    // The store serial for which walked_ was made; it has a meaning only while walked_ holds a
    // value.
    mutable unsigned walkedStore_ = 0;

    // Outside File, so a limit set by the user or read from one file stays in force until another
    // value replaces it.
    MaxData maxData_;
    InfoColumn typeInfo_;
    InfoColumn valueInfo_;
    bool metaInfo_ = false;
    bool metaMenu_ = false;
    bool contextMenu_ = false;
    bool multipleSelection_ = true;
    bool dragDrop_ = true;
    bool sorting_ = true;
    bool attributeList_ = true;
    bool searchList_ = true;
    bool propertyList_ = true;
    // Reading a file replaces this caption only if its list section has one.
    std::wstring attributeListCaption_;
    std::wstring searchListCaption_;
};

}  // namespace gorq
