#pragma once

#include <cstdint>
#include <exception>

// The failures of the foundation itself. They pass to whoever needed a conversion, a comparison or a library.
namespace hv::vek::exception {

class Exception : public std::exception {
public:
    const char* what() const noexcept override { return "unspecified exception"; }
    virtual std::int32_t GetErrorCode() const noexcept { return -1; }

    // Where it was raised; null and 0 when that is not known.
    const char* GetFile() const noexcept { return file_; }
    int GetLine() const noexcept { return line_; }
    void SetLocation(const char* file, int line) noexcept {
        file_ = file;
        line_ = line;
    }

private:
    int line_ = 0;
    const char* file_ = nullptr;
};

// A character converter cannot be opened.
class InvalidLocale : public Exception {
public:
    const char* what() const noexcept override { return "Invalid locale."; }
    std::int32_t GetErrorCode() const noexcept override { return static_cast<std::int32_t>(0x8ABC7024); }
};

// ICU cannot be loaded.
class LibraryNotLoaded : public Exception {
public:
    const char* what() const noexcept override { return "Failed to load library"; }
    std::int32_t GetErrorCode() const noexcept override { return static_cast<std::int32_t>(0x8ABC7021); }
};

// `file` is a static text.
template <class Error>
[[noreturn]] void ThrowWithLocation(Error error, const char* file, int line = __builtin_LINE()) {
    error.SetLocation(file, line);
    throw error;
}

}  // namespace hv::vek::exception
