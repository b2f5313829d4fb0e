/*
 * Gives SaveUserSettings and LoadUserSettings the same constants, so that the one recognises what
 * the other writes. The reader compares names exactly and skips an element that it does not know,
 * so changing a word here makes it pass over that setting in texts saved before.
 */
#pragma once

#include <string_view>

// The words of the user-settings document that its writer and its reader share.
namespace gorq::settings {

inline constexpr std::wstring_view kRoot = L"TNBUserSettings";
inline constexpr std::wstring_view kAttributeList = L"AttributeList";
inline constexpr std::wstring_view kSearchList = L"SearchList";
inline constexpr std::wstring_view kColumns = L"Columns";
// Holds only a width, while a Column holds an Attribute and a Width.
inline constexpr std::wstring_view kZeroColumn = L"ZeroColumn";
inline constexpr std::wstring_view kColumn = L"Column";
inline constexpr std::wstring_view kAttribute = L"Attribute";
inline constexpr std::wstring_view kWidth = L"Width";
inline constexpr std::wstring_view kBrowseTree = L"BrowseTree";
inline constexpr std::wstring_view kScrollState = L"ScrollState";
inline constexpr std::wstring_view kMaxData = L"MaxData";
inline constexpr std::wstring_view kMaxDataActive = L"MaxDataActive";
inline constexpr std::wstring_view kShowTypeInfo = L"ShowTypeInfo";
inline constexpr std::wstring_view kShowValueInfo = L"ShowValueInfo";
inline constexpr std::wstring_view kShowMetaInfo = L"ShowMetaInfo";
inline constexpr std::wstring_view kSplitState = L"SplitState";
inline constexpr std::wstring_view kExpansionState = L"ExpansionState";
inline constexpr std::wstring_view kFilterFileName = L"FilterFileName";
inline constexpr std::wstring_view kFilterActive = L"FilterActive";

// An attribute that tells how an element's text is to be read.
inline constexpr std::wstring_view kFormat = L"format";
// The format of the browser's own texts.
inline constexpr std::wstring_view kBrowserFormat = L"ibx";

// No other text is taken as a flag.
inline constexpr std::wstring_view kTrue = L"true";
inline constexpr std::wstring_view kFalse = L"false";

}  // namespace gorq::settings
