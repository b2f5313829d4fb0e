// Copy and paste, and what a host makes of the formats.

#include "TransferFixture.h"
#include "data/exchange/OrqFormat.h"
#include "kit/ole/Bstr.h"
#include "kit/ole/GlobalMemory.h"
#include "product/core/IInstList.h"
#include "support/DataObjectBytes.h"
#include "support/Program.h"

namespace gorq::test {
namespace {

// The values are handed to Add as its first argument and read back as DataType. The control makes
// no item for kUnknownKind: Add then answers with a null object.
enum Kind : long { kDefault, kText, kHGlobal, kUnknownKind };

void Copy() {
    PressKey('C', {VK_CONTROL});
}

// Windows gives the same number for the same name, so the handler that adds the format and the
// check that reads it agree without sharing a variable.
long OwnFormat() {
    return static_cast<long>(RegisterClipboardFormatW(L"gorq test format"));
}

// The caller's to hand over.
long long NewBlock(std::string_view bytes) {
    // release() gives up the handle so that it is not freed here. INT_PTR widens it to the 64 bits
    // of the interface's parameter.
    return reinterpret_cast<INT_PTR>(kit::MakeGlobal(std::as_bytes(std::span(bytes))).release());
}

// Empty when the clipboard does not offer the format, which is not the same as offering no bytes.
std::optional<std::string> ClipboardBytes(long format) {
    return GetBytes(*Clipboard().Get(), static_cast<CLIPFORMAT>(format));
}

// Without what follows the terminator.
std::string ClipboardText() {
    // A missing CF_TEXT reads as an empty text here. Ask ClipboardBytes where the difference
    // matters.
    const std::string bytes = ClipboardBytes(CF_TEXT).value_or("");
    return bytes.substr(0, bytes.find('\0'));
}

// Add answers with the general interface. The query then gives the one for the kind, and is null
// if the kind and Interface do not match.
template <class Interface>
kit::ComPtr<Interface> AddFormat(ITransportDataCollection& formats, Kind kind, long format) {
    kit::ComPtr<ITransportData> added;
    kit::ThrowIfFailed(formats.Add(kind, format, added.GetAddressOf()));
    return kit::Query<Interface>(added.Get());
}

class ClipboardTest : public TransferFixture {
protected:
    // Empties the clipboard, which outlives a test, so that no test reads what an earlier one
    // copied.
    ClipboardTest() { OleSetClipboard(nullptr); }

    // The handler keeps only the pointer and runs later, so the text must live as long as the
    // handler. The literals passed here do.
    void AddTextOnCopy(const wchar_t* text) {
        host_.On(eEventCopy, [text](const Arguments& arguments) {
            LateBound(LateBound(arguments[0]).Call(L"Add", kText, CF_UNICODETEXT)).Put(L"Text", text);
        });
    }
};

TEST_F(ClipboardTest, AnotherProcessReadsTheInstancesAndTheHostsText) {
    AddTextOnCopy(L"two runs");
    Select({L"Idle", L"Frost"});
    Copy();
    EXPECT_EQ(LastArgument<long>(eEventCopy, 1), eBrowseTree);
    // The control is gone before the other program reads, so what was copied must not depend on
    // it.
    host_.ReleaseControl();

    const TempFile pasted(L"pasted.txt");
    // The reader writes "pasted.txt" relative to the folder it runs in, hence the folder argument.
    ASSERT_EQ(RunProgram(ProgramFolder() / L"clipboard_reader.exe", {}, pasted.Folder()), 0U);
    EXPECT_EQ(pasted.Read(), "Idle\nFrost\ntwo runs\n");
}

// The first copy puts Idle on the clipboard. Ctrl+X raises no copy event, and "Engine lab" raises
// one but has no instance to carry, so there are two events and Idle stays.
TEST_F(ClipboardTest, KeepsWhatItHoldsUnlessThereIsSomethingToCopy) {
    Select({L"Idle"});
    Copy();
    Select({L"Frost"});
    PressKey('X', {VK_CONTROL});
    Select({L"Engine lab"});
    Copy();
    EXPECT_EQ(host_.Events().Count(eEventCopy), 2);
    EXPECT_EQ(CarriedInstances(Clipboard().Get()), Texts{L"Idle"});

    // The same selection now has the host's text to copy, and that is enough to replace Idle.
    AddTextOnCopy(L"alone");
    Copy();
    EXPECT_EQ(ClipboardText(), "alone");
    EXPECT_EQ(CarriedInstances(Clipboard().Get()), Texts{});
}

TEST_F(ClipboardTest, PasteHandsTheHostTheDataAndTheFocusedInstance) {
    Select({L"Idle"});
    Copy();
    Texts pasted;
    host_.On(eEventPaste, [&](const Arguments& arguments) {
        pasted = CarriedInstances(kit::Query<IDataObject>(arguments[0].punkVal).Get());
        pasted.push_back(ElementName(arguments[1].pdispVal));
    });
    // "Engine lab" is no instance, so the host gets no focused instance and its name reads as
    // empty.
    for (const auto& [label, where] : {std::pair{L"Endurance", L"Endurance"}, {L"Engine lab", L""}}) {
        Select({label});
        PressKey('V', {VK_CONTROL});
        EXPECT_EQ(pasted, (Texts{L"Idle", where}));
    }
    EXPECT_EQ(LastArgument<long>(eEventPaste, 2), eBrowseTree);
}

// The instances are item 1. The text becomes item 2 and the block item 3, and removing item 2
// moves the block up to 2, so that Item(3) finds nothing and Count is 2.
TEST_F(ClipboardTest, AScriptChangesTheFormats) {
    host_.On(eEventCopy, [&](const Arguments& arguments) {
        const LateBound formats(arguments[0]);
        const LateBound instances(formats.Call(L"Item", 1));
        // The put is ignored: the instances keep their own format.
        instances.Put(L"FormatIdentifier", CF_TEXT);
        EXPECT_EQ(instances.Get<long>(L"FormatIdentifier"), GetORQClipboardFormat());
        EXPECT_EQ(instances.Get<long>(L"DataType"), kDefault);
        // The list is the one that gets copied, so appending run 10, "Night", adds it to what the
        // receiver reads.
        kit::Query<hv::orq::IInstList>(instances.Get<kit::ComPtr<IUnknown>>(L"InstList").Get())
            ->Append(store_.Object(L"Run", 10).Get());

        LateBound(formats.Call(L"Add", kText, CF_TEXT)).Put(L"Text", L"removed");
        const LateBound block(formats.Call(L"Add", kHGlobal, OwnFormat()));
        block.Put(L"HGlobal", NewBlock("bytes"));
        // Putting back the handle that the block already holds must not free it. The bytes read
        // after the copy show that it is still alive.
        block.Put(L"HGlobal", block.Get<long long>(L"HGlobal"));
        formats.Call(L"Remove", 2);
        EXPECT_EQ(formats.Call(L"Add", kUnknownKind, CF_TEXT).pdispVal, nullptr);
        EXPECT_EQ(formats.Call(L"Item", 3).pdispVal, nullptr);
        EXPECT_EQ(formats.Get<long>(L"Count"), 2);
    });
    Select({L"Idle"});
    Copy();
    EXPECT_EQ(CarriedInstances(Clipboard().Get()), (Texts{L"Idle", L"Night"}));
    EXPECT_EQ(ClipboardBytes(OwnFormat()), "bytes");
    EXPECT_EQ(ClipboardBytes(CF_TEXT), std::nullopt);
}

TEST_F(ClipboardTest, AHostChangesTheFormatsThroughTheVtablesAndKeepsThemTooLong) {
    kit::ComPtr<ITransportDataCollection> formats;
    kit::ComPtr<ITransportHGlobalFormat> block;
    long number = 0;
    host_.On(eEventCopy, [&](const Arguments& arguments) {
        formats = kit::Query<ITransportDataCollection>(arguments[0].pdispVal);
        kit::ComPtr<ITransportData> first;
        ASSERT_EQ(formats->Item(1, first.GetAddressOf()), S_OK);
        EXPECT_TRUE(kit::Query<ITransportDefaultFormat>(first.Get()));
        EXPECT_FALSE(kit::Query<ITransportTextFormat>(first.Get()));
        // Removing an item cuts it off even while the host holds a reference, so the next call on
        // it fails instead of reaching freed data.
        EXPECT_EQ(formats->RemoveAll(), S_OK);
        EXPECT_EQ(first->get_DataType(&number), RPC_E_DISCONNECTED);
        // Through the vtable a bad index is an error, whereas the script's call gets a null
        // object.
        EXPECT_EQ(formats->Item(1, first.ReleaseAndGetAddressOf()), E_FAIL);

        const auto text = AddFormat<ITransportTextFormat>(*formats.Get(), kText, CF_UNICODETEXT);
        EXPECT_EQ(text->put_Text(kit::Bstr(L"narrow").Get()), S_OK);
        // The format changes after the text was put. The text then goes out as CF_TEXT, in narrow
        // characters.
        EXPECT_EQ(text->put_FormatIdentifier(CF_TEXT), S_OK);

        block = AddFormat<ITransportHGlobalFormat>(*formats.Get(), kHGlobal, OwnFormat());
        const long long handle = NewBlock("bytes");
        long long held = 0;
        EXPECT_EQ(block->put_HGlobal(handle), S_OK);
        EXPECT_EQ(block->get_HGlobal(&held), S_OK);
        EXPECT_EQ(held, handle);
        EXPECT_EQ(block->get_HGlobal(nullptr), E_INVALIDARG);
    });
    Select({L"Idle"});
    Copy();
    EXPECT_EQ(CarriedInstances(Clipboard().Get()), Texts{});
    EXPECT_EQ(ClipboardText(), "narrow");
    EXPECT_EQ(ClipboardBytes(OwnFormat()), "bytes");

    // Both pointers outlive the event. They may still be called, but they no longer reach the
    // formats.
    EXPECT_EQ(formats->get_Count(&number), RPC_E_DISCONNECTED);
    EXPECT_EQ(block->put_HGlobal(0), RPC_E_DISCONNECTED);
}

}  // namespace
}  // namespace gorq::test
