/*
 * Calls an automation object through IDispatch and checks how arguments are converted, which
 * errors come back and how long the object lives. Sample describes its members in a table of
 * lambdas, and the kit's Invoke finds the entry, converts the arguments to the lambda's parameter
 * types and runs it. Tests about conversion go through LateBound, which calls by name. Tests about
 * errors use the fixture's Invoke, which passes raw ids and flags and records the position of a
 * faulty argument.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "kit/ole/AutomationObject.h"
#include "support/LateBound.h"

namespace gorq::test {
namespace {

using kit::Variant;

// kEnd has no entry in the table and serves as an id that the object does not know.
enum : DISPID { kJoin = 1, kAnswer, kWidth, kFixed, kRun, kEnd };

class Sample final : public kit::AutomationObject<> {
public:
    explicit Sample(bool& ended) : ended_(ended) {}
    ~Sample() override { ended_ = true; }

    // Must be set before Run is called, since an empty std::function throws.
    std::function<void()> duringCall;

private:
    const kit::DispatchTable& Members() const override {
        // Built once and shared by all Samples, so the lambdas capture nothing and get the object
        // as their first parameter.
        static const kit::DispatchTable table = {
            kit::Method(kJoin, L"Join",
                        [](Sample&, const std::wstring& text, short number, std::optional<bool> flag) {
                            // The text shows how each argument arrived: Join("a", 7, true) gives
                            // "a7+", false gives a minus sign, and an omitted flag adds nothing.
                            return text + std::to_wstring(number) + (flag ? (*flag ? L"+" : L"-") : L"");
                        }),
            kit::Method(kAnswer, L"Answer", [](Sample&, kit::VariantRef answer) { answer.Set(Variant(42)); }),
            kit::Property(
                kWidth, L"Width", [](Sample& self) { return self.width_; },
                [](Sample& self, long width) { self.width_ = width; }),
            kit::Property(kFixed, L"Fixed", [](Sample&) { return true; }),
            kit::Method(kRun, L"Run", [](Sample& self) { self.duringCall(); }),
        };
        return table;
    }

    bool& ended_;
    long width_ = 0;
};

class DispatchTest : public testing::Test {
protected:
    HRESULT Invoke(DISPID id, WORD flags, std::vector<Variant> arguments, std::vector<DISPID> names = {}) {
        // DISPPARAMS holds the arguments from last to first, so tests can list them in reading
        // order. The positions put into faulty_ count in this reversed array.
        std::reverse(arguments.begin(), arguments.end());
        DISPPARAMS parameters = {arguments.data(), names.data(), static_cast<UINT>(arguments.size()),
                                 static_cast<UINT>(names.size())};
        return sample_->Invoke(id, IID_NULL, 0, flags, &parameters, nullptr, nullptr, &faulty_);
    }

    // Declared before sample_, because the object keeps a reference to it and writes to it in its
    // destructor.
    bool ended_ = false;
    kit::ComPtr<Sample> sample_ = kit::MakeCom<Sample>(ended_);
    // No call here has so many arguments, so 99 stands until a call reports a position.
    UINT faulty_ = 99;
};

TEST_F(DispatchTest, CoercesValuesAndReferencesAndIgnoresTheCaseOfNames) {
    const LateBound sample(kit::ComPtr<IDispatch>{sample_});
    Variant variable(L"12");
    // An error value with this code is the usual way for a caller to mark an optional argument as
    // left out.
    Variant missing = kit::detail::ToVariant(kit::Scode{DISP_E_PARAMNOTFOUND});
    double number = 7;
    const auto join = [&](const auto&... arguments) {
        return kit::ValueOf<std::wstring>(sample.Call(L"jOIN", arguments...));
    };

    // The number 5 becomes the text "5", and the text "12" is read through the reference as the
    // number 12.
    EXPECT_EQ(join(5, Variant::Reference(VT_VARIANT, &variable)), L"512");
    EXPECT_EQ(join(L"a", Variant::Reference(VT_R8, &number), 3), L"a7+");
    // An empty value gives no text and true converts to -1, so the minus is the number's sign and
    // not the mark of a false flag.
    EXPECT_EQ(join(Variant(), true, missing), L"-1");
    EXPECT_EQ(variable.vt, VT_BSTR) << "the caller's variable must not be converted in place";

    // A method that takes a VariantRef writes through the reference, which turns the caller's text
    // into a number.
    sample.Call(L"Answer", Variant::Reference(VT_VARIANT, &variable));
    EXPECT_EQ(kit::ValueOf<int>(variable), 42);
    sample.Put(L"Width", L"17");
    EXPECT_EQ(sample.Get<long>(L"Width"), 17);
    EXPECT_EQ(CodeOf([&] { sample.Get(L"Height"); }), DISP_E_UNKNOWNNAME);
}

TEST_F(DispatchTest, GivesTheStandardErrors) {
    const Variant one(1);
    EXPECT_EQ(Invoke(kEnd, DISPATCH_METHOD, {}), DISP_E_MEMBERNOTFOUND);
    // Fixed has a getter and no setter, so writing it counts as an unknown member.
    EXPECT_EQ(Invoke(kFixed, DISPATCH_PROPERTYPUT, {one}, {DISPID_PROPERTYPUT}), DISP_E_MEMBERNOTFOUND);
    // Join takes two or three arguments, as its last one is optional. One is too few and four are
    // too many.
    EXPECT_EQ(Invoke(kJoin, DISPATCH_METHOD, {one}), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(Invoke(kJoin, DISPATCH_METHOD, {one, one, one, one}), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(Invoke(kJoin, DISPATCH_METHOD, {one, one}, {0}), DISP_E_NONAMEDARGS);
    // A short ends at 32767, so 70000 is refused and not cut.
    EXPECT_EQ(Invoke(kJoin, DISPATCH_METHOD, {one, Variant(70000)}), DISP_E_OVERFLOW);
    // The answer needs a variable to write to, and a plain value offers none.
    EXPECT_EQ(Invoke(kAnswer, DISPATCH_METHOD, {one}), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(Invoke(kJoin, DISPATCH_METHOD, {one, Variant(L"x"), one}), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(faulty_, 1U);
    EXPECT_EQ(Invoke(kJoin, DISPATCH_METHOD, {one, one, Variant(L"x")}), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(faulty_, 0U) << "positions count from the last argument";
}

TEST_F(DispatchTest, ReferencesThatCannotBeFollowedAreRefused) {
    Variant nullText = Variant::Reference(VT_BSTR, nullptr);
    Variant text(L"x");
    // A reference to a variant is followed one step. A reference to this one would need two steps,
    // which is why it is in the list below while the value itself can be read at the end.
    Variant textByReference = Variant::Reference(VT_VARIANT, &text);
    const Variant refused[] = {
        nullText,
        Variant::Reference(VT_VARIANT, nullptr),
        Variant::Reference(VT_VARIANT, &nullText),
        Variant::Reference(VT_VARIANT, &textByReference),
        Variant::Reference(VT_I2, nullptr),
        Variant::Reference(VT_UNKNOWN, nullptr),
        Variant::Reference(VT_ARRAY | VT_I4, nullptr),
    };
    for (const Variant& argument : refused) {
        SCOPED_TRACE(argument.vt);
        EXPECT_EQ(Invoke(kJoin, DISPATCH_METHOD, {Variant(L"a"), argument, Variant(true)}), E_INVALIDARG);
        EXPECT_EQ(faulty_, 1U);
        // Copying a Variant keeps a reference as it is, as the list above shows. The cast selects
        // the constructor from a plain VARIANT, which follows the reference and so has to throw.
        EXPECT_THROW(Variant{static_cast<const VARIANT&>(argument)}, kit::ComError);
    }
    EXPECT_EQ(kit::ValueOf<std::wstring>(textByReference), L"x");
}

TEST_F(DispatchTest, ExceptionsBecomeCodes) {
    // No C++ exception may cross a COM call. A ComError keeps its own code, lack of memory has a
    // fixed one, and whatever else is thrown, even an int, becomes E_FAIL.
    const std::pair<std::function<void()>, HRESULT> cases[] = {
        {[] { throw kit::ComError(E_ACCESSDENIED); }, E_ACCESSDENIED},
        {[] { throw std::bad_alloc(); }, E_OUTOFMEMORY},
        {[] { throw 1; }, E_FAIL},
    };
    for (const auto& [body, code] : cases) {
        sample_->duringCall = body;
        EXPECT_EQ(Invoke(kRun, DISPATCH_METHOD, {}), code);
    }
}

TEST_F(DispatchTest, AnObjectReleasedDuringACallEndsAfterItAndUnlocksTheModule) {
    sample_->duringCall = [this] {
        // Drops the test's reference while the object's own method runs. This lambda is stored in
        // the object, so the call must keep the object alive until the lambda has returned.
        sample_.Reset();
        EXPECT_FALSE(ended_);
        EXPECT_TRUE(kit::ModuleLock::IsHeld());
    };
    EXPECT_EQ(Invoke(kRun, DISPATCH_METHOD, {}), S_OK);
    EXPECT_TRUE(ended_);
    EXPECT_FALSE(kit::ModuleLock::IsHeld());
}

}  // namespace
}  // namespace gorq::test
