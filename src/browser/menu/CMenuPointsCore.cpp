/*
 * Builds a Win32 popup menu afresh from the points each time one is tracked, and finds the chosen
 * point again by its identifier alone, so of points that share one the first is returned.
 */
#include "browser/menu/CMenuPointsCore.h"

#include <utility>

namespace gorq {
namespace {

UINT FlagsOf(const CMenuPointCore& point) {
    // A point without text becomes a separator, whatever its identifier. MF_STRING is 0, so a
    // plain enabled point has no flag set.
    return (point.GetText().empty() ? MF_SEPARATOR : MF_STRING) |
           (point.IsEnabled() ? 0 : MF_GRAYED | MF_DISABLED) | (point.IsChecked() ? MF_CHECKED : 0);
}

}  // namespace

std::shared_ptr<CMenuPointCore> CMenuPointsCore::AddPoint(std::wstring text, int id) {
    return Add(std::make_shared<CMenuPointCore>(std::move(text), id));
}

std::shared_ptr<CMenuPointCore> CMenuPointsCore::FindPoint(int id) const {
    for (const auto& point : *this) {
        if (point->GetId() == id) return point;
    }
    return nullptr;
}

kit::UniqueMenu CMenuPointsCore::CreatePopupMenu() const {
    kit::UniqueMenu menu(::CreatePopupMenu());
    for (const auto& point : *this) {
        AppendMenuW(menu.get(), FlagsOf(*point), static_cast<UINT>(point->GetId()), point->GetText().c_str());
    }
    return menu;
}

std::shared_ptr<CMenuPointCore> CMenuPointsCore::Track(HWND owner, POINT position) const {
    if (IsEmpty() || !owner) return nullptr;
    const kit::UniqueMenu menu = CreatePopupMenu();
    // TPM_RETURNCMD makes the call return the identifier of the chosen item.
    const int chosen =
        TrackPopupMenuEx(menu.get(), TPM_RIGHTBUTTON | TPM_RETURNCMD, position.x, position.y, owner, nullptr);
    // 0 is no choice, although separators carry it.
    return chosen != 0 ? FindPoint(chosen) : nullptr;
}

}  // namespace gorq
