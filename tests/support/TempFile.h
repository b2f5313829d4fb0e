#pragma once

#include <string>
#include <string_view>

namespace gorq::test {

// A file in a temporary folder of its own. The folder goes, with all that is in it, when the object does.
class TempFile {
public:
    // Only reserves the name: the file does not exist until it is written.
    explicit TempFile(std::wstring_view name);
    TempFile(std::wstring_view name, std::string_view bytes);
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile();

    const wchar_t* Path() const { return path_.c_str(); }
    // Ends in a backslash.
    const std::wstring& Folder() const { return folder_; }

    bool Exists() const;
    std::string Read() const;
    void Write(std::string_view bytes) const;

private:
    std::wstring folder_;
    std::wstring path_;
};

}  // namespace gorq::test
