/*
 * Converts text between a code page and 16-bit units through ICU, and compares texts without
 * regard to case. Both conversions share Convert, which opens a converter for the one call and
 * runs the ICU function it is given as a member pointer. The comparison settles ASCII by itself
 * and hands the rest to ICU from the first unit that needs it, so plain ASCII names do not even
 * load the library.
 */
#include "hv/vek/osdep/Conversion.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "hv/vek/exception/Exception.h"
#include "hv/vek/osdep/IcuLibrary.h"

namespace hv::vek::osdep {
namespace {

using Converter = std::unique_ptr<UConverter, decltype(IcuLibrary::close)>;

// ICU also calls the callbacks when a converter is reset, closed or cloned; then there is no
// character to replace and nothing may be written.
bool IsBadInput(UConverterCallbackReason reason) {
    return reason == UCNV_UNASSIGNED || reason == UCNV_ILLEGAL || reason == UCNV_IRREGULAR;
}

void ToUnicodeSubstituteCallback(const void*, UConverterToUnicodeArgs* arguments, const char*, std::int32_t,
                                 UConverterCallbackReason reason, UErrorCode* error) {
    // For bad input ICU passes the failure in `error`. Unless it is cleared, the write below does
    // nothing and the conversion stops here.
    if (!IsBadInput(reason)) return;
    *error = U_ZERO_ERROR;
    IcuLibrary::Get().cbToUWriteUChars(arguments, L"?", 1, 0, error);
}

void FromUnicodeSubstituteCallback(const void*, UConverterFromUnicodeArgs* arguments, const UChar*,
                                   std::int32_t, UChar32, UConverterCallbackReason reason,
                                   UErrorCode* error) {
    if (!IsBadInput(reason)) return;
    *error = U_ZERO_ERROR;
    IcuLibrary::Get().cbFromUWriteBytes(arguments, "?", 1, 0, error);
}

Converter OpenConverter(const char* name, const char* file) {
    const IcuLibrary& icu = IcuLibrary::Get();
    UErrorCode error = U_ZERO_ERROR;
    // One check after the three calls is enough: ICU functions return at once when `error` already
    // holds a failure, and unique_ptr does not call its deleter on null.
    Converter converter(icu.open(*name ? name : nullptr, &error), icu.close);
    icu.setToUCallBack(converter.get(), ToUnicodeSubstituteCallback, nullptr, nullptr, nullptr, &error);
    icu.setFromUCallBack(converter.get(), FromUnicodeSubstituteCallback, nullptr, nullptr, nullptr, &error);
    if (U_FAILURE(error)) exception::ThrowWithLocation(exception::InvalidLocale(), file);
    return converter;
}

template <class Result, class Text, class Function>
Result Convert(Text text, const char* converterName, Function IcuLibrary::*function, const char* file) {
    // A null name is refused even for an empty text, which otherwise returns without opening a
    // converter.
    if (!converterName) exception::ThrowWithLocation(exception::InvalidLocale(), file);
    if (text.empty()) return {};

    const Converter converter = OpenConverter(converterName, file);
    // The first guess is one output unit for each input unit.
    Result result(text.size(), 0);
    // Sets the result's size to what the conversion needs.
    const auto convert = [&] {
        UErrorCode error = U_ZERO_ERROR;
        result.resize((IcuLibrary::Get().*function)(converter.get(), result.data(),
                                                    static_cast<std::int32_t>(result.size()), text.data(),
                                                    static_cast<std::int32_t>(text.size()), &error));
        return error;
    };
    // On overflow ICU still reports the full length, so the result has the right size for a second
    // run. The euro sign to UTF-8 starts with room for 1 byte, learns that it needs 3, and is
    // converted again from the start.
    if (convert() == U_BUFFER_OVERFLOW_ERROR) convert();
    return result;
}

constexpr bool IsAscii(wchar_t unit) {
    return unit < 0x80;
}

constexpr int FoldAscii(wchar_t unit) {
    return unit >= L'A' && unit <= L'Z' ? unit - L'A' + L'a' : unit;
}

// The rest of a text from a position, up to its first 0 unit.
std::wstring_view TermOf(std::wstring_view text, std::size_t position) {
    // The position may lie past the end when the other text is longer; remove_prefix must not go
    // beyond the size.
    text.remove_prefix(std::min(position, text.size()));
    return text.substr(0, text.find(L'\0'));
}

int IcuCaseCompare(std::wstring_view first, std::wstring_view second) {
    UErrorCode error = U_ZERO_ERROR;
    return IcuLibrary::Get().strCaseCompare(first.data(), static_cast<std::int32_t>(first.size()),
                                            second.data(), static_cast<std::int32_t>(second.size()),
                                            U_FOLD_CASE_DEFAULT, &error);
}

}  // namespace

std::wstring AnsiToWide(std::string_view text, const char* converterName) {
    return Convert<std::wstring>(text, converterName, &IcuLibrary::toUChars, "hv/vek/osdep/AnsiToWide");
}

std::string WideToAnsi(std::wstring_view text, const char* converterName) {
    return Convert<std::string>(text, converterName, &IcuLibrary::fromUChars, "hv/vek/osdep/WideToAnsi");
}

// Every map look-up by name comes here. A character folds without regard to its neighbours, so ICU is asked
// only from the first one that is neither ASCII nor the same on both sides.
// Past its end, a text reads as 0 units.
int IcuCompareNoCase(std::wstring_view first, std::wstring_view second) {
    for (std::size_t index = 0;; ++index) {
        const wchar_t one = index < first.size() ? first[index] : 0;
        const wchar_t other = index < second.size() ? second[index] : 0;
        // Equal surrogates are not skipped, because ICU must see a pair from its first half.
        // U+10400 and U+10428 differ in case alone and share the first unit 0xD801.
        if (one == other && !U16_IS_SURROGATE(one)) {
            if (one == 0) return 0;
        } else if (!IsAscii(one) || !IsAscii(other)) {
            // Folding can change the length: "strasse" and "straße" part at the fifth unit, and
            // ICU finds "sse" and "ße" equal.
            return IcuCaseCompare(TermOf(first, index), TermOf(second, index));
        } else if (const int difference = FoldAscii(one) - FoldAscii(other)) {
            // "ABC" against "abd" gives -1. The 0 read past an end puts the shorter text first:
            // "ab" comes before "abc".
            return difference;
        }
    }
}

}  // namespace hv::vek::osdep
