#pragma once

#include <windows.h>

#include <objidl.h>

namespace gorq {

// The numbers are those of the automation property DataType.
enum class TransportKind : long {
    Default = 0,  // CTransportDefaultFormatCore
    Text = 1,     // CTransportTextFormatCore
    HGlobal = 2,  // CTransportHGlobalFormatCore
};

// One clipboard format of a drag or a copy. It belongs to a CTransportDataCollCore.
class CTransportDataCore {
public:
    CTransportDataCore() = default;
    CTransportDataCore(const CTransportDataCore&) = delete;
    CTransportDataCore& operator=(const CTransportDataCore&) = delete;
    virtual ~CTransportDataCore() = default;

    virtual TransportKind GetKind() const noexcept = 0;

    virtual CLIPFORMAT GetFormat() const { return format_; }
    // E_INVALIDARG for the private format, which only the default kind carries.
    virtual HRESULT SetFormat(CLIPFORMAT format);

    // Puts the data into the data object.
    virtual HRESULT Render(IDataObject& dataObject) = 0;

private:
    CLIPFORMAT format_ = 0;
};

}  // namespace gorq
