#include "abuse/walk/StrayExceptions.h"

#include <cxxabi.h>

#include <typeinfo>
#include <utility>

#include "binding/Exception.h"
#include "kit/ole/ComError.h"

namespace {

const std::type_info* stray = nullptr;

}  // namespace

// The linker routes the start of every catch block through here, and dictates the names.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" void* __real___cxa_begin_catch(void* exception) noexcept;

extern "C" void* __wrap___cxa_begin_catch(void* exception) noexcept {
    void* object = __real___cxa_begin_catch(exception);
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!stray && type && *type != typeid(hv::orq::Exception) && *type != typeid(kit::ComError)) stray = type;
    return object;
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

std::string gorq::test::TakeStrayException() {
    return stray ? std::exchange(stray, nullptr)->name() : "";
}
