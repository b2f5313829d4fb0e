#include <algorithm>
#include <memory>
#include <utility>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "data/xml/parser/StartXerces.h"
#include "data/xml/parser/XmlLibrary.h"

namespace gorq {
namespace {

using namespace xercesc;

// As the parser's error handler it also turns a fatal error into an exception. Without one, the parser
// returns from a malformed text as if all were well.
class CSAXHandler : public DefaultHandler {
public:
    CSAXHandler(IXmlHandler& target, std::size_t textLength) : target_(target), textLength_(textLength) {}

    void startElement(const XMLCh*, const XMLCh*, const XMLCh* name, const Attributes& attributes) override {
        std::vector<XmlAttribute> copies;
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            copies.push_back({attributes.getQName(i), attributes.getValue(i)});
        }
        target_.OnStartElement(name, std::move(copies));
    }
    void characters(const XMLCh* text, XMLSize_t length) override { target_.OnCharacters({text, length}); }
    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override { target_.OnEndElement(); }

    // The parser recurses along a content model, and copies declared attributes into every element. Only a
    // short text bounds the stack and the time that this takes.
    void startDTD(const XMLCh*, const XMLCh*, const XMLCh*) override {
        constexpr std::size_t kMaxLengthWithDtd = 8192;
        if (textLength_ > kMaxLengthWithDtd) throw SAXException();
    }

    // With short entities that refer to no others, the expansion is proportional to the text. The parser's
    // own limit would not do: it counts neither sizes nor what is expanded inside the DTD.
    void internalEntityDecl(const XMLCh*, const XMLCh* value) override {
        constexpr std::size_t kMaxEntityLength = 256;
        const std::wstring_view text(value);
        if (text.size() > kMaxEntityLength || text.find_first_of(L"&%") != std::wstring_view::npos) {
            throw SAXException();
        }
    }

private:
    IXmlHandler& target_;
    std::size_t textLength_;
};

// Blanks before the XML declaration would make it an error, and they mean nothing before the root.
std::wstring_view WithoutLeadingBlanks(std::wstring_view text) {
    constexpr std::wstring_view kBlanks = L" \t\r\n";
    return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

bool Parse(std::wstring_view text, IXmlHandler& target) {
    StartXerces();
    text = WithoutLeadingBlanks(text);
    try {
        CSAXHandler handler(target, text.size());
        const std::unique_ptr<SAX2XMLReader> reader(XMLReaderFactory::createXMLReader());
        reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, false);
        reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
        reader->setFeature(XMLUni::fgXercesSchema, false);
        reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
        reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
        reader->setContentHandler(&handler);
        reader->setErrorHandler(&handler);
        reader->setLexicalHandler(&handler);
        reader->setDeclarationHandler(&handler);
        MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size() * sizeof(wchar_t),
                                 L"parse from string");
        // The text is UTF-16 in memory, whatever its declaration says and whether or not it has one.
        source.setEncoding(XMLUni::fgUTF16LEncodingString);
        reader->parse(source);
        return true;
    } catch (const SAXException&) {
        return false;
    } catch (const XMLException&) {
        return false;
    } catch (const OutOfMemoryException&) {
        return false;
    }
}

}  // namespace
}  // namespace gorq

__declspec(dllexport) bool gorqxmlParse(std::wstring_view text, gorq::IXmlHandler& handler) {
    return gorq::Parse(text, handler);
}
