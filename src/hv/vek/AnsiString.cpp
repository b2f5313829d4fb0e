/*
 * Builds the 8-bit text by converting a String with osdep::WideToAnsi.
 */
#include "hv/vek/AnsiString.h"

#include "hv/vek/String.h"
#include "hv/vek/osdep/Conversion.h"

namespace hv::vek {

AnsiString::AnsiString(const String& text) : buffer_(osdep::WideToAnsi(text)) {}

}  // namespace hv::vek
