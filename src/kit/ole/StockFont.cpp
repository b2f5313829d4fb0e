#include "kit/ole/StockFont.h"

#include <olectl.h>

#include <cstdlib>
#include <utility>

#include "kit/ole/ComObject.h"

namespace kit {
namespace {

ComPtr<IFont> CreateDefaultFont() {
    constexpr int kPointsPerInch = 72;
    constexpr int kCurrencyScale = 10000;
    LOGFONTW logical = {};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof logical, &logical);
    const int pixelsPerInch = GetDeviceCaps(ClientDc(nullptr).Get(), LOGPIXELSY);

    FONTDESC description = {};
    description.cbSizeofstruct = sizeof description;
    description.lpstrName = logical.lfFaceName;
    description.cySize.int64 =
        MulDiv(std::abs(logical.lfHeight), kPointsPerInch * kCurrencyScale, pixelsPerInch);
    description.sWeight = static_cast<SHORT>(logical.lfWeight);
    description.sCharset = logical.lfCharSet;
    ComPtr<IFont> font;
    ThrowIfFailed(OleCreateFontIndirect(&description, IID_PPV_ARGS(font.GetAddressOf())));
    return font;
}

ComPtr<IFont> CopyOf(IFontDisp* font) {
    const auto source = Query<IFont>(font);
    if (!source) throw ComError(E_INVALIDARG);
    ComPtr<IFont> copy;
    ThrowIfFailed(source->Clone(copy.GetAddressOf()));
    return copy;
}

}  // namespace

// An object apart from the control, as the font object would otherwise keep the control alive.
class StockFont::Listener final : public ComObject<IPropertyNotifySink> {
public:
    explicit Listener(StockFont& owner) : owner_(owner) {}

    STDMETHODIMP OnChanged(DISPID /*property*/) override {
        return Guarded([this] { owner_.Realize(); });
    }
    STDMETHODIMP OnRequestEdit(DISPID /*property*/) override { return S_OK; }

private:
    StockFont& owner_;
};

StockFont::StockFont(std::function<void(HFONT)> changed) : changed_(std::move(changed)) {}

StockFont::~StockFont() {
    Disconnect();
}

ComPtr<IFontDisp> StockFont::Get() {
    if (!font_) Follow(CreateDefaultFont());
    return Query<IFontDisp>(font_.Get());
}

void StockFont::Set(IFontDisp* font) {
    Follow(font ? CopyOf(font) : CreateDefaultFont());
    Realize();
}

void StockFont::Disconnect() {
    if (changes_) changes_->Unadvise(cookie_);
    changes_.Reset();
}

void StockFont::Follow(const ComPtr<IFont>& font) {
    Disconnect();
    font_ = font;
    const auto points = Query<IConnectionPointContainer>(font.Get());
    if (points && SUCCEEDED(points->FindConnectionPoint(IID_IPropertyNotifySink, changes_.GetAddressOf()))) {
        changes_->Advise(MakeCom<Listener>(*this).Get(), &cookie_);
    }
}

// The font object's own handle dies with its next change, so windows get a copy.
void StockFont::Realize() {
    HFONT shared = nullptr;
    LOGFONTW logical = {};
    if (FAILED(font_->get_hFont(&shared)) || !GetObjectW(shared, sizeof logical, &logical)) return;
    UniqueFont next(CreateFontIndirectW(&logical));
    if (!next) return;
    const UniqueFont previous = std::exchange(handle_, std::move(next));
    changed_(handle_.get());
}

}  // namespace kit
