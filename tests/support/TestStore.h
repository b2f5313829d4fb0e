#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kit/ole/ComPtr.h"
#include "product/cache/ToEntityDa.h"
#include "product/cache/ToInstDa.h"
#include "product/cache/ToStructureDa.h"
#include "product/core/IStore.h"
#include "support/StoreTexts.h"
#include "support/TempFile.h"

namespace gorq::test {

// The files in examples/.
std::wstring SampleStorePath();
std::wstring SampleConfigurationPath();

// Throws when the file is refused.
kit::ComPtr<hv::orq::IStore> OpenStoreFile(const std::wstring& path);

// A store that is open on a temporary file. What it cannot find, it throws for.
class TestStore {
public:
    explicit TestStore(std::string_view json = SmallStoreJson());

    // Also the IUnknown that a host hands to a control.
    hv::orq::IStore* Get() const { return store_.Get(); }
    // Write to it, and the next refresh sees the change.
    const TempFile& File() const { return file_; }

    Quellbase::ToStructureDa& Structure() const;
    Quellbase::ToEntityDa& Entity(const wchar_t* name) const;
    Quellbase::ToInstDa& Instance(const wchar_t* entity, std::int64_t id) const;
    // The instance as hosts see it: an hv::orq::IElement and INode.
    kit::ComPtr<IUnknown> Object(const wchar_t* entity, std::int64_t id) const;

private:
    TempFile file_;
    kit::ComPtr<hv::orq::IStore> store_;
};

// A configuration in a temporary file: const TestConfiguration configuration({.maxData = 2});
class TestConfiguration : public TempFile {
public:
    explicit TestConfiguration(const ConfigurationOptions& options = {})
        : TempFile(L"configuration.json", ConfigurationJson(options)) {}
};

}  // namespace gorq::test
