/*
 * Builds a Xerces DOM tree from an XmlElement and serializes it into memory as UTF-16. The
 * document owns the nodes that Build makes, and Write copies the bytes into the caller's string,
 * so no Xerces object leaves this library.
 */
#include <memory>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "data/xml/parser/StartXerces.h"
#include "data/xml/parser/XmlLibrary.h"

namespace gorq {
namespace {

using namespace xercesc;

// Xerces DOM objects are given back through release(), not delete.
struct Releaser {
    template <class Object>
    void operator()(Object* object) const {
        object->release();
    }
};

template <class Object>
using Owned = std::unique_ptr<Object, Releaser>;

// Calls itself for each child, so the stack grows with the depth of the tree. A name that XML does
// not allow throws a DOMException, which Write turns into false.
DOMElement* Build(DOMDocument& document, const XmlElement& source) {
    DOMElement* element = document.createElement(source.name.c_str());
    for (const XmlAttribute& attribute : source.attributes) {
        element->setAttribute(attribute.name.c_str(), attribute.value.c_str());
    }
    // An element's text comes before all its children.
    if (!source.text.empty()) element->appendChild(document.createTextNode(source.text.c_str()));
    for (const XmlElement& child : source.children) element->appendChild(Build(document, child));
    return element;
}

bool Write(const XmlElement& root, std::wstring& text) {
    StartXerces();
    try {
        DOMImplementation* dom = DOMImplementation::getImplementation();
        const Owned<DOMDocument> document(dom->createDocument());
        // Declared before the output that points to it, so it is destroyed after it.
        MemBufFormatTarget target;
        const Owned<DOMLSOutput> output(dom->createLSOutput());
        output->setByteStream(&target);
        output->setEncoding(L"UTF-16");
        const Owned<DOMLSSerializer> serializer(dom->createLSSerializer());
        serializer->getDomConfig()->setParameter(XMLUni::fgDOMXMLDeclaration, false);
        if (!serializer->write(Build(*document, root), output.get())) return false;
        // The length is in bytes: 10 bytes give 5 units. The caller's text is replaced only after
        // a successful write.
        text.assign(reinterpret_cast<const wchar_t*>(target.getRawBuffer()),
                    target.getLen() / sizeof(wchar_t));
        return true;
    } catch (const DOMException&) {
        return false;
    } catch (const XMLException&) {
        return false;
    } catch (const OutOfMemoryException&) {
        return false;
    }
}

}  // namespace
}  // namespace gorq

__declspec(dllexport) bool gorqxmlWrite(const gorq::XmlElement& root, std::wstring& text) {
    return gorq::Write(root, text);
}
