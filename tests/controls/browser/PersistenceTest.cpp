/*
 * Checks that the browser control's settings survive saving and loading, through a binary stream
 * as well as a property bag, and that bad input is handled predictably. Settings are compared as
 * maps from name to number, whether they belong to the control or to its browse tree. Persistent
 * wraps one control and sends each name to the right owner, while TextBag plays the container that
 * stores texts. The tests change values, save them, load them into another control and compare the
 * whole map, so an unintended change to a neighbouring value shows too.
 */
#include <shlwapi.h>

#include <map>
#include <set>

#include <gmock/gmock.h>

#include "kit/ole/ComObject.h"
#include "support/HostedBrowser.h"
#include "support/LateBound.h"
#include "support/TestStore.h"

namespace gorq::test {
namespace {

using Settings = std::map<std::wstring, long>;

// Flags are -1 for true, as a script sees them.
const Settings kTreeDefaults = {{L"CanSplit", -1},      {L"SortBehavior", 1},  {L"MaxData", 1000},
                                {L"MaxDataActive", -1}, {L"ShowTypeInfo", -1}, {L"ShowValueInfo", -1},
                                {L"ShowMetaInfo", -1}};
const Settings kControlDefaults = {{L"EnableDragDrop", -1},          {L"EnableContextMenu", -1},
                                   {L"EnableMultipleSelection", -1}, {L"ShowAttributeList", -1},
                                   {L"ShowSearchList", -1},          {L"ShowPropertyList", -1}};

Settings Defaults() {
    Settings all = kTreeDefaults;
    all.insert(kControlDefaults.begin(), kControlDefaults.end());
    return all;
}

// Keeps one text for each name, as the parameters of a web page do.
class TextBag final : public kit::ComObject<IPropertyBag> {
public:
    STDMETHODIMP Read(LPCOLESTR name, VARIANT* value, IErrorLog*) override {
        // Success with a null reference differs from a missing name: the control is told that
        // there is a value but can't read one.
        if (nowhere.contains(name)) {
            *value = kit::Variant::Reference(VT_BSTR, nullptr).Detach();
            return S_OK;
        }
        // The lookup has to come first, since indexing the map would add an empty entry for a
        // missing name.
        if (!values.contains(name)) return E_INVALIDARG;
        *value = kit::Variant(values[name]).Detach();
        return S_OK;
    }
    STDMETHODIMP Write(LPCOLESTR name, VARIANT* value) override {
        // The map keeps only the last text for a repeated name, so the sequence of writes is
        // recorded separately.
        written += std::wstring(name) + L" ";
        values[name] = kit::ValueOf<std::wstring>(*value);
        return S_OK;
    }

    std::map<std::wstring, std::wstring> values;
    std::set<std::wstring> nowhere;  // Read as a reference to nothing.
    std::wstring written;
};

class Persistent {
public:
    explicit Persistent(kit::ComPtr<IUnknown> control = CreateControl(__uuidof(ORQTreeNodeBrowser)))
        : control_(std::move(control)) {}

    kit::ComPtr<IPersistStreamInit> Stream() const { return kit::Query<IPersistStreamInit>(control_.Get()); }
    kit::ComPtr<IPersistPropertyBag> Bag() const { return kit::Query<IPersistPropertyBag>(control_.Get()); }

    void Put(const std::wstring& name, long value) const { OwnerOf(name).Put(name.c_str(), value); }
    Settings Read() const {
        // The defaults serve only as the list of names; each value is overwritten by what the
        // control reports.
        Settings read = Defaults();
        for (auto& [name, value] : read) value = OwnerOf(name).Get<long>(name.c_str());
        return read;
    }

    // Returns exactly as many bytes as GetSizeMax announced. IStream_Read succeeds only when it
    // can fill the whole buffer, so an announced size larger than what Save wrote fails here. The
    // stream is rewound first because saving leaves it at the end.
    std::string Save() const {
        const auto stream = kit::Adopt(SHCreateMemStream(nullptr, 0));
        ULARGE_INTEGER size = {};
        EXPECT_EQ(Stream()->GetSizeMax(&size), S_OK);
        EXPECT_EQ(Stream()->Save(stream.Get(), TRUE), S_OK);
        std::string bytes(size.QuadPart, '\0');
        IStream_Reset(stream.Get());
        EXPECT_EQ(IStream_Read(stream.Get(), bytes.data(), size.LowPart), S_OK);
        return bytes;
    }

    HRESULT Load(const std::string& bytes) const {
        const auto stream =
            kit::Adopt(SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()));
        return Stream()->Load(stream.Get());
    }

private:
    // Tree settings live on the BrowseTree sub-object and the others on the control itself;
    // membership in the tree's defaults decides which.
    LateBound OwnerOf(const std::wstring& name) const {
        const LateBound control(control_);
        return kTreeDefaults.contains(name) ? control[L"BrowseTree"] : control;
    }

    kit::ComPtr<IUnknown> control_;
};

TEST(Persistence, EachValueComesBackFromStreamAndBagWithOrWithoutAWindow) {
    const TestStore store;
    const TestConfiguration configuration;
    const HostedBrowser host;
    host.Open(store.Get(), configuration.Path());
    for (const auto& [name, standard] : Defaults()) {
        SCOPED_TRACE(testing::PrintToString(name));
        Settings expected = Defaults();
        // Picks a value that differs from the default: 25 for MaxData, the only setting with a
        // default of 1000, and 0 for the flags and the sort order.
        expected[name] = standard == 1000 ? 25 : 0;
        const Persistent saved;
        EXPECT_EQ(saved.Stream()->IsDirty(), S_FALSE);
        saved.Put(name, expected[name]);
        EXPECT_EQ(saved.Stream()->IsDirty(), S_OK);
        const auto bag = kit::MakeCom<TextBag>();
        ASSERT_EQ(saved.Bag()->Save(bag.Get(), TRUE, TRUE), S_OK);
        // Saving to the bag with the clear flag set must also reset the dirty state that the
        // stream interface reports.
        EXPECT_EQ(saved.Stream()->IsDirty(), S_FALSE);

        // The first control has no window, the second is hosted with an open store. InitNew
        // between the two loads restores the defaults, so the bag can't pass on values left by the
        // stream.
        for (const Persistent& loaded : {Persistent(), Persistent(host.Control())}) {
            ASSERT_EQ(loaded.Load(saved.Save()), S_OK);
            EXPECT_EQ(loaded.Read(), expected);
            ASSERT_EQ(loaded.Stream()->InitNew(), S_OK);
            EXPECT_EQ(loaded.Read(), Defaults());
            ASSERT_EQ(loaded.Bag()->Load(bag.Get(), nullptr), S_OK);
            EXPECT_EQ(loaded.Read(), expected);
        }
    }
}

TEST(Persistence, WritesItsValuesInTheFixedOrder) {
    const auto bag = kit::MakeCom<TextBag>();
    ASSERT_EQ(Persistent().Bag()->Save(bag.Get(), TRUE, TRUE), S_OK);
    EXPECT_EQ(bag->written,
              L"_Version StartControl _Version CanSplit SortBehavior MaxData MaxDataActive ShowTypeInfo "
              L"ShowValueInfo ShowMetaInfo EndControl StartControl _Version EndControl StartControl _Version "
              L"EndControl EnableDragDrop EnableContextMenu EnableMultipleSelection ShowAttributeList "
              L"ShowSearchList ShowPropertyList ");
    EXPECT_EQ(bag->values[L"_Version"], L"65536");
    // Three blocks are written under the same names, so the bag ends up with the text of the last
    // one.
    EXPECT_EQ(bag->values[L"EndControl"], L"SearchList");
}

TEST(Persistence, ABagsMissingOrUnreadableValuesTakeDefaultsAndThoseOutOfRangeAreIgnored) {
    const Persistent control;
    // Each setting starts away from its default, which tells a value that was reset from one that
    // was left alone.
    for (const auto& [name, standard] : Defaults()) control.Put(name, standard == 1000 ? 25 : 0);
    const auto bag = kit::MakeCom<TextBag>();
    bag->values = {{L"MaxData", L"0"}, {L"SortBehavior", L"2"}, {L"CanSplit", L"perhaps"}};
    bag->nowhere = {L"ShowMetaInfo", L"EnableDragDrop"};
    ASSERT_EQ(control.Bag()->Load(bag.Get(), nullptr), S_OK);

    Settings expected = Defaults();
    // The bag's 0 for MaxData and 2 for the sort order are out of range, so the earlier 25 and 0
    // stay. The unreadable CanSplit, the null references and the names missing from the bag all
    // return to their defaults.
    expected[L"MaxData"] = 25;
    expected[L"SortBehavior"] = 0;
    EXPECT_EQ(control.Read(), expected);
}

TEST(Persistence, ADamagedStreamFailsOrIsSkippedButDoesNoHarm) {
    const Persistent saved;
    saved.Put(L"MaxData", 25);
    const std::string whole = saved.Save();

    const Persistent loaded;
    std::string otherMarker = whole;
    // If the letter doesn't occur, at() throws, so the test can't pass on an unchanged stream.
    otherMarker.at(otherMarker.find('B')) = 'b';
    loaded.Load(otherMarker);
    EXPECT_EQ(loaded.Read()[L"MaxData"], 1000);

    // Each shortened stream must fail, the empty one included. With one byte replaced, loading may
    // succeed or fail, but it must not end in a failed allocation.
    for (size_t position = 0; position < whole.size(); ++position) {
        EXPECT_TRUE(FAILED(loaded.Load(whole.substr(0, position)))) << position;
        std::string garbled = whole;
        garbled[position] = '\x7F';
        EXPECT_NE(loaded.Load(garbled), E_OUTOFMEMORY) << position;
    }
    // The same control has been through all the damaged loads and must still accept a good one.
    EXPECT_EQ(loaded.Load(whole), S_OK);
}

}  // namespace
}  // namespace gorq::test
