/*
 * Checks that the XML writer escapes text and attribute values so that the parser returns them
 * unchanged, and that a document the parser refuses ends in an exception.
 */
#include <gmock/gmock.h>

#include "binding/Exception.h"
#include "data/xml/CXMLWriter.h"
#include "data/xml/XmlReader.h"

namespace gorq {
namespace {

TEST(CXMLWriter, AttributeValuesComeBackUnchanged) {
    const std::wstring value = L"'a' > \"b\" <\t\n&";
    CXMLWriter writer(L"A");
    writer.AddAttribute(L"v", value);
    writer.AddText(value);
    const std::wstring text(writer.ToString());
    // The value contains double quotes, yet the output has none: attributes are delimited by
    // single quotes and a double quote in the data is written as a reference.
    EXPECT_EQ(text.find(L'"'), std::wstring::npos);

    XmlElement read;
    ASSERT_EQ(ParseXmlText(text, {L"A", [&](const XmlElement& element) { read = element; }}), S_OK);
    EXPECT_EQ(read.attributes.at(0).value, value);
    EXPECT_EQ(read.text, value);
}

TEST(CXMLWriter, RaisesWhenTheParserRefusesTheDocument) {
    // A space cannot be part of an XML element name, so the document is not well-formed.
    EXPECT_THAT([] { CXMLWriter(L"no name").ToString(); },
                testing::Throws<hv::orq::Exception>(testing::Property(&hv::orq::Exception::GetCode, -1004)));
}

}  // namespace
}  // namespace gorq
