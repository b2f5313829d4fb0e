#pragma once

#include <string>
#include <string_view>
#include <vector>

// gorqxml.dll holds the XML parser and the little code that touches it. It hands out no objects,
// so it can be unloaded between any two calls.
namespace gorq {

struct XmlAttribute {
    std::wstring name;
    std::wstring value;
};

struct XmlElement {
    std::wstring name;
    std::vector<XmlAttribute> attributes;
    std::wstring text;
    std::vector<XmlElement> children;
};

// Receives a document piece by piece. What it throws ends the parse and reaches the caller.
class IXmlHandler {
public:
    virtual void OnStartElement(std::wstring_view name, std::vector<XmlAttribute> attributes) = 0;
    // An element's text may come in several pieces.
    virtual void OnCharacters(std::wstring_view text) = 0;
    virtual void OnEndElement() = 0;

protected:
    ~IXmlHandler() = default;
};

}  // namespace gorq

extern "C" {

// Parses a text, which may have an XML declaration after blanks or none; false at the first error. The text
// is read as the UTF-16 that it is, whatever a declaration says. It is not trusted: nothing outside it is
// read, only a short text may have a DTD, and that may declare only short entities that refer to no others.
bool gorqxmlParse(std::wstring_view text, gorq::IXmlHandler& handler);

// Writes the element, without an XML declaration; false on failure.
bool gorqxmlWrite(const gorq::XmlElement& root, std::wstring& text);
}
