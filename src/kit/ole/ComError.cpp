/*
 * Sorts the exception in flight by rethrowing it; outside a catch block the bare throw would
 * terminate the process.
 */
#include "kit/ole/ComError.h"

#include <new>

namespace kit {

HRESULT CaughtExceptionCode() noexcept {
    try {
        throw;
    } catch (const ComError& error) {
        return error.Code();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

}  // namespace kit
