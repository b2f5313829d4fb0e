/*
 * Encrypts and decrypts texts with the data protection functions of Windows, under the current
 * user's credentials. The platform allocates each result; an Output holds it until it has been
 * copied into a container, then wipes and frees it. Both directions forbid any prompt, so a call
 * that would need one fails and gives nullopt.
 */
#include "standins/Qlm/Protection.h"

#include <windows.h>

#include <wincrypt.h>

namespace standins {
namespace {

// The platform declares its input as writable, but only reads it.
DATA_BLOB Input(const void* data, std::size_t size) {
    return {static_cast<DWORD>(size), static_cast<BYTE*>(const_cast<void*>(data))};
}

// Receives a buffer from the platform.
struct Output : DATA_BLOB {
    Output() : DATA_BLOB{} {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() {
        // The buffer may hold decrypted text, and SecureZeroMemory is not optimized away. An
        // Output that was never filled has a null pointer and size 0, which both calls accept.
        SecureZeroMemory(pbData, cbData);
        LocalFree(pbData);
    }
};

}  // namespace

std::optional<std::vector<unsigned char>> Protect(std::wstring_view text) {
    DATA_BLOB plain = Input(text.data(), text.size() * sizeof(wchar_t));
    Output cipher;
    if (!CryptProtectData(&plain, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &cipher)) {
        return std::nullopt;
    }
    return std::vector(cipher.pbData, cipher.pbData + cipher.cbData);
}

std::optional<std::wstring> Unprotect(std::span<const unsigned char> bytes) {
    DATA_BLOB cipher = Input(bytes.data(), bytes.size());
    Output plain;
    if (!CryptUnprotectData(&cipher, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &plain)) {
        return std::nullopt;
    }
    return std::wstring(reinterpret_cast<const wchar_t*>(plain.pbData), plain.cbData / sizeof(wchar_t));
}

}  // namespace standins
