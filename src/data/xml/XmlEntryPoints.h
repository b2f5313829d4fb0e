/*
 * Binds the parse and write functions of gorqxml.dll, with their types taken from the declarations
 * in XmlLibrary.h.
 */
#pragma once

#include "binding/LazyLibrary.h"
#include "data/xml/parser/XmlLibrary.h"

namespace gorq {

inline constinit LazyLibrary xmlLibrary("gorqxml.dll");
inline constinit LazyEntryPoint<decltype(gorqxmlParse)> parseXml(xmlLibrary, "gorqxmlParse");
inline constinit LazyEntryPoint<decltype(gorqxmlWrite)> writeXml(xmlLibrary, "gorqxmlWrite");

}  // namespace gorq
