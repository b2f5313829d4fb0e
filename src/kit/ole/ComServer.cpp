/*
 * Hands out class objects and keeps the module's entries under HKEY_CLASSES_ROOT. GetClassObject
 * looks up an id in the class list and wraps the entry in a factory, which calls the entry's
 * create function for each new instance. Register and Unregister deal with the type library before
 * the classes and build their main keys with the same helpers, so that one finds what the other
 * wrote. The helpers report failure by ComError or by false, which becomes a self-registration
 * code at the public methods.
 */
#include "kit/ole/ComServer.h"

#include <olectl.h>

#include <array>
#include <string>

#include "kit/ole/TypeLibrary.h"
#include "kit/ui/Handles.h"

namespace kit {
namespace {

class ClassFactory final : public ComObject<IClassFactory> {
public:
    explicit ClassFactory(const ComClass& made) : made_(made) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        // The temporary drops its reference at the end of the statement. The new object survives
        // through the one that QueryInterface adds, and is destroyed here if it does not answer
        // the interface.
        return Guarded([&] { return made_.create()->QueryInterface(iid, object); });
    }

    STDMETHODIMP LockServer(BOOL lock) override {
        // The lock counts for the module and not for this factory, so it stays when the factory is
        // released.
        lock ? ModuleLock::Acquire() : ModuleLock::Release();
        return S_OK;
    }

private:
    // A reference to the entry, not a copy: the ComClass must outlive the factory, as a
    // function-local static does.
    const ComClass& made_;
};

std::wstring GuidText(REFGUID id) {
    // std::size counts the terminating null too: 38 characters and the null give the 39 places
    // that StringFromGUID2 needs.
    std::array<wchar_t, std::size(L"{00000000-0000-0000-0000-000000000000}")> text = {};
    StringFromGUID2(id, text.data(), static_cast<int>(text.size()));
    return text.data();
}

std::wstring ClassKey(const ComClass& entry) {
    return L"CLSID\\" + GuidText(entry.id);
}

bool TryWrite(const std::wstring& key, const std::wstring& value, const wchar_t* name = nullptr) {
    // The registry wants bytes, with the terminating null included: "0" takes (1 + 1) * 2 = 4.
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    return RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, value.c_str(), bytes) ==
           ERROR_SUCCESS;
}

void Write(const std::wstring& key, const std::wstring& value, const wchar_t* name = nullptr) {
    if (!TryWrite(key, value, name)) throw ComError(SELFREG_E_CLASS);
}

bool Exists(const std::wstring& key) {
    HKEY opened = nullptr;
    const LSTATUS status = RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &opened);
    const UniqueKey owned(status == ERROR_SUCCESS ? opened : nullptr);
    // A key that is there but cannot be opened counts as existing, so Delete tries it and reports
    // the failure instead of taking it for absent.
    return status != ERROR_FILE_NOT_FOUND;
}

bool Delete(const std::wstring& key) {
    // The whole tree goes, so deleting a class key also removes its InprocServer32, Control and
    // other subkeys.
    return !Exists(key) || RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str()) == ERROR_SUCCESS;
}

std::wstring VersionText(const TypeLibraryId& library) {
    return std::to_wstring(library.major) + L"." + std::to_wstring(library.minor);
}

void RegisterControl(const std::wstring& key, const ControlTraits& control,
                     const std::optional<TypeLibraryId>& library) {
    Write(key + L"\\Control", L"");
    Write(key + L"\\MiscStatus", L"0");
    // The plain MiscStatus value is the default for every aspect; the real flags stand in a subkey
    // for the content aspect, which is 1.
    Write(key + L"\\MiscStatus\\" + std::to_wstring(DVASPECT_CONTENT), std::to_wstring(kControlMiscStatus));
    if (control.toolboxBitmap) {
        Write(key + L"\\ToolboxBitmap32", ModulePath() + L", " + std::to_wstring(control.toolboxBitmap));
    }
    if (!control.pages.empty()) {
        // The value holds the verb's name, its menu flags and its attributes, here
        // "&Properties...,0,2". Without pages the verb would have nothing to show.
        Write(key + L"\\Verb\\" + std::to_wstring(kPropertiesVerb),
              L"&Properties...,0," + std::to_wstring(OLEVERBATTRIB_ONCONTAINERMENU));
    }
    if (library) {
        Write(key + L"\\TypeLib", GuidText(library->id));
        Write(key + L"\\Version", VersionText(*library));
    }
}

void RegisterComClass(const ComClass& entry, const std::optional<TypeLibraryId>& library) {
    const std::wstring key = ClassKey(entry);
    Write(key, entry.name);
    Write(key + L"\\InprocServer32", ModulePath());
    Write(key + L"\\InprocServer32", L"Apartment", L"ThreadingModel");
    Write(key + L"\\ProgID", entry.progId);
    Write(entry.progId, entry.name);
    // The class key names the ProgID and the ProgID key names the class, so either can be looked
    // up from the other.
    Write(entry.progId + L"\\CLSID", GuidText(entry.id));
    if (entry.control) RegisterControl(key, *entry.control, library);
}

std::wstring LibraryKey(const TypeLibraryId& library) {
    return L"TypeLib\\" + GuidText(library.id) + L"\\" + VersionText(library);
}

// The platform registers a library for its own locale alone. Hosts that ask for another one, or for none,
// fall back on this key.
std::wstring NeutralLocaleKey(const TypeLibraryId& library) {
    return LibraryKey(library) + L"\\0";
}

bool RegisterLibrary(const TypeLibraryId& library) {
    const ComPtr<ITypeLib> loaded = LoadOwnTypeLibrary();
    std::wstring path = ModulePath();
    // The neutral key is written only after the platform's own registration has succeeded.
    return loaded && SUCCEEDED(RegisterTypeLib(loaded.Get(), path.data(), nullptr)) &&
           TryWrite(NeutralLocaleKey(library) + L"\\win64", path);
}

bool UnregisterLibrary(const TypeLibraryId& library) {
    // UnRegisterTypeLib fails for a library that is not registered, so a missing version key is
    // answered before it is called.
    if (!Exists(LibraryKey(library))) return true;
    return Delete(NeutralLocaleKey(library)) &&
           SUCCEEDED(UnRegisterTypeLib(library.id, library.major, library.minor, library.locale, SYS_WIN64));
}

}  // namespace

HRESULT ComServer::GetClassObject(REFCLSID id, REFIID iid, void** object) const noexcept {
    if (!object) return E_POINTER;
    *object = nullptr;
    return ComBoundary([&] {
        for (const ComClass* entry : classes_) {
            if (entry->id == id) return MakeCom<ClassFactory>(*entry)->QueryInterface(iid, object);
        }
        return CLASS_E_CLASSNOTAVAILABLE;
    });
}

HRESULT ComServer::Register() const noexcept {
    return ComBoundary([&] {
        // The body returns nothing, so a failure has to leave it as an exception; no class is
        // written after a failed library.
        if (library_ && !RegisterLibrary(*library_)) throw ComError(SELFREG_E_TYPELIB);
        for (const ComClass* entry : classes_) RegisterComClass(*entry, library_);
    });
}

HRESULT ComServer::Unregister() const noexcept {
    return ComBoundary([&] {
        if (library_ && !UnregisterLibrary(*library_)) return SELFREG_E_TYPELIB;
        bool removed = true;
        for (const ComClass* entry : classes_) {
            // Delete stands before the &&, so one failure does not keep the remaining keys from
            // being removed.
            removed = Delete(entry->progId) && removed;
            removed = Delete(ClassKey(*entry)) && removed;
        }
        return removed ? S_OK : SELFREG_E_CLASS;
    });
}

}  // namespace kit
