#pragma once

#include <optional>
#include <vector>

#include "kit/ole/ComClass.h"

namespace kit {

struct TypeLibraryId {
    GUID id;
    WORD major;
    WORD minor;
    LCID locale;
};

// What stands behind the four entry points of an in-process server. Its classes are apartment-threaded.
class ComServer {
public:
    // `library` names the type library among the module's resources, if it is to have one.
    explicit ComServer(std::vector<const ComClass*> classes, std::optional<TypeLibraryId> library = {})
        : classes_(std::move(classes)), library_(library) {}

    HRESULT GetClassObject(REFCLSID id, REFIID iid, void** object) const noexcept;
    static HRESULT CanUnloadNow() noexcept { return ModuleLock::IsHeld() ? S_FALSE : S_OK; }

    // First the type library (else SELFREG_E_TYPELIB), then the classes (else SELFREG_E_CLASS).
    HRESULT Register() const noexcept;
    // The same for removing them; what is not registered counts as removed.
    HRESULT Unregister() const noexcept;

private:
    std::vector<const ComClass*> classes_;
    std::optional<TypeLibraryId> library_;
};

}  // namespace kit
