#pragma once

#include <string>
#include <string_view>

// A data-store parameter is a tag text that tells a store type's plug-in where and how to open a store. Its
// element "pwd" holds the password, with the attributes "s" (it stays in stored definitions) and "e" (it has
// been entered and is used without asking).
namespace gorq {

// Whether the user must be asked for the password before the store is opened.
bool NeedsPassword(std::wstring_view parameter);

// The parameter as it may be saved: without the password and its "e", unless "s" says that it stays.
std::wstring StripPasswordText(std::wstring_view parameter);

}  // namespace gorq
