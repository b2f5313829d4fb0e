#include "hv/vek/osdep/Conversion.h"

#include <cstdint>
#include <memory>

#include "hv/vek/exception/Exception.h"
#include "hv/vek/osdep/IcuLibrary.h"

namespace hv::vek::osdep {
namespace {

using Converter = std::unique_ptr<UConverter, decltype(IcuLibrary::close)>;

bool IsBadInput(UConverterCallbackReason reason) {
    return reason == UCNV_UNASSIGNED || reason == UCNV_ILLEGAL || reason == UCNV_IRREGULAR;
}

void ToUnicodeSubstituteCallback(const void*, UConverterToUnicodeArgs* arguments, const char*, std::int32_t,
                                 UConverterCallbackReason reason, UErrorCode* error) {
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
    Converter converter(icu.open(*name ? name : nullptr, &error), icu.close);
    icu.setToUCallBack(converter.get(), ToUnicodeSubstituteCallback, nullptr, nullptr, nullptr, &error);
    icu.setFromUCallBack(converter.get(), FromUnicodeSubstituteCallback, nullptr, nullptr, nullptr, &error);
    if (U_FAILURE(error)) exception::ThrowWithLocation(exception::InvalidLocale(), file);
    return converter;
}

template <class Result, class Text, class Function>
Result Convert(Text text, const char* converterName, Function IcuLibrary::*function, const char* file) {
    if (!converterName) exception::ThrowWithLocation(exception::InvalidLocale(), file);
    if (text.empty()) return {};

    const Converter converter = OpenConverter(converterName, file);
    Result result(text.size(), 0);
    // Sets the result's size to what the conversion needs.
    const auto convert = [&] {
        UErrorCode error = U_ZERO_ERROR;
        result.resize((IcuLibrary::Get().*function)(converter.get(), result.data(),
                                                    static_cast<std::int32_t>(result.size()), text.data(),
                                                    static_cast<std::int32_t>(text.size()), &error));
        return error;
    };
    if (convert() == U_BUFFER_OVERFLOW_ERROR) convert();
    return result;
}

constexpr bool IsAscii(wchar_t unit) {
    return unit < 0x80;
}

constexpr int FoldAscii(wchar_t unit) {
    return unit >= L'A' && unit <= L'Z' ? unit - L'A' + L'a' : unit;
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
int IcuCompareNoCase(const wchar_t* first, const wchar_t* second) {
    for (;; ++first, ++second) {
        if (*first == *second && !U16_IS_SURROGATE(*first)) {
            if (*first == 0) return 0;
        } else if (!IsAscii(*first) || !IsAscii(*second)) {
            return IcuLibrary::Get().strCaseCompare(first, second, U_FOLD_CASE_DEFAULT);
        } else if (const int difference = FoldAscii(*first) - FoldAscii(*second)) {
            return difference;
        }
    }
}

}  // namespace hv::vek::osdep
