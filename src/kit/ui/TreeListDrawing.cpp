// The half of TreeList that knows where things are on the screen: painting, hit testing and the tip.

#include <algorithm>

#include "kit/ui/Geometry.h"
#include "kit/ui/TreeList.h"

namespace kit {
namespace {

// A text that ends this close to the edge of its column counts as cut off.
constexpr int kTipSlack = 5;

HFONT FontOf(const Window& window) {
    auto* font = reinterpret_cast<HFONT>(window.Send(WM_GETFONT));
    return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

HitPart PartAt(const RowLayout& layout, int x, bool hasButton) {
    if (x >= layout.label.right) return HitPart::RightOfLabel;
    if (x >= layout.label.left) return HitPart::Label;
    if (x >= layout.image.left) return HitPart::Image;
    if (x >= layout.stateImage.left) return HitPart::StateImage;
    return x >= layout.button.left && hasButton ? HitPart::Button : HitPart::Indent;
}

}  // namespace

// The tree as it lies on the screen at one moment, and a device context with its font to measure with or to
// paint into. The list view is asked once, here.
class TreeList::Canvas {
public:
    explicit Canvas(const TreeList& tree)
        : tree_(tree),
          dc_(CreateCompatibleDC(nullptr)),
          font_(dc_.get(), FontOf(tree)),
          painter_(dc_.get(), tree.images_, tree.stateImages_),
          topRow_(tree.TopRow()),
          topRect_(tree.RowRect(topRow_)) {}

    HDC Dc() const { return dc_.get(); }
    const TreeRowPainter& Painter() const { return painter_; }

    // -1 above the first row on the screen.
    int RowAt(int y) const {
        return y < topRect_.top || Height(topRect_) <= 0 ? -1
                                                         : topRow_ + (y - topRect_.top) / Height(topRect_);
    }

    RECT CellRect(int row, int column) const {
        const auto index = static_cast<size_t>(column);
        RECT cell = topRect_;
        OffsetRect(&cell, 0, (row - topRow_) * Height(cell));
        for (size_t before = 0; before < index; ++before) cell.left += tree_.columns_[before].width;
        cell.right = cell.left + tree_.columns_[index].width;
        return cell;
    }

    RowLayout Layout(int row) const {
        const TreeItem& item = *tree_.items_.AtRow(row);
        return painter_.Layout(item, tree_.LookOf(item.key), tree_.CellText(item.key, 0), CellRect(row, 0));
    }

    // What the whole text of a cell needs.
    RECT TextRect(int row, int column) const {
        if (column == 0) return Layout(row).label;
        return painter_.TextRect(tree_.CellText(tree_.items_.AtRow(row)->key, column), CellRect(row, column));
    }

private:
    const TreeList& tree_;
    UniqueMemoryDc dc_;
    SelectedObject font_;
    TreeRowPainter painter_;
    int topRow_;
    RECT topRect_;
};

RECT TreeList::RowRect(int row) const {
    RECT rect = {.left = LVIR_BOUNDS};
    return Send(LVM_GETITEMRECT, static_cast<WPARAM>(row), &rect) ? rect : RECT{};
}

RowLayout TreeList::LayoutOf(ItemKey item) const {
    const int row = items_.RowOf(item);
    return row >= 0 && Handle() ? Canvas(*this).Layout(row) : RowLayout{};
}

int TreeList::WidestVisibleText(int column) const {
    const Canvas canvas(*this);
    const int left = canvas.CellRect(0, column).left;
    const int last = std::min(canvas.RowAt(ClientRect().bottom - 1), items_.RowCount() - 1);
    int widest = 0;
    for (int row = TopRow(); row <= last; ++row) {
        widest = std::max<int>(widest, canvas.TextRect(row, column).right - left);
    }
    return widest + 2 * TreeRowPainter::kTextMargin;
}

TreeHit TreeList::HitTest(POINT point) const {
    return HitTest(Canvas(*this), point);
}

TreeHit TreeList::HitTest(const Canvas& canvas, POINT point) const {
    const RECT client = ClientRect();
    const int row = PtInRect(&client, point) ? canvas.RowAt(point.y) : -1;
    const TreeItem* item = items_.AtRow(row);
    if (!item) return {};
    for (int column = 0; column < static_cast<int>(columns_.size()); ++column) {
        if (point.x >= canvas.CellRect(row, column).right) continue;
        if (column > 0) return {item->key, HitPart::OtherColumn, column};
        const bool hasButton = !item->children.empty() || LookOf(item->key).hasChildren;
        return {item->key, PartAt(canvas.Layout(row), point.x, hasButton), column};
    }
    return {item->key, HitPart::RightOfLabel};
}

void TreeList::Paint() const {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Handle(), &paint);
    PaintArea(dc, paint.rcPaint);
    EndPaint(Handle(), &paint);
}

// Paints off the screen and copies the result, so that nothing flickers.
void TreeList::PaintArea(HDC target, const RECT& area) const {
    if (IsRectEmpty(&area)) return;
    const UniqueBitmap bitmap(CreateCompatibleBitmap(target, Width(area), Height(area)));
    const Canvas canvas(*this);
    const SelectedObject selected(canvas.Dc(), bitmap.get());
    SetWindowOrgEx(canvas.Dc(), area.left, area.top, nullptr);
    FillRect(canvas.Dc(), &area, GetSysColorBrush(IsWindowEnabled(Handle()) ? COLOR_WINDOW : COLOR_BTNFACE));

    const bool hasFocus = GetFocus() == Handle();
    const int last = std::min(canvas.RowAt(area.bottom - 1), items_.RowCount() - 1);
    for (int row = std::max(TopRow(), canvas.RowAt(area.top)); row <= last; ++row)
        PaintRow(canvas, row, hasFocus);
    BitBlt(target, area.left, area.top, Width(area), Height(area), canvas.Dc(), area.left, area.top, SRCCOPY);
}

void TreeList::PaintRow(const Canvas& canvas, int row, bool hasFocus) const {
    const TreeRowPainter& painter = canvas.Painter();
    const TreeItem& item = *items_.AtRow(row);
    const ItemLook look = LookOf(item.key);
    const std::wstring_view text = CellText(item.key, 0);
    const COLORREF color = GetSysColor(IsWindowEnabled(Handle()) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    const RECT cell = canvas.CellRect(row, 0);
    const RowLayout layout = canvas.Layout(row);
    painter.DrawOutline(item, items_.IsExpanded(item), row, look, layout, cell);

    Highlight highlight = Highlight::None;
    if (items_.IsSelected(item)) highlight = hasFocus ? Highlight::Active : Highlight::Inactive;
    if (item.key == dropHighlight_) highlight = Highlight::Active;
    RECT label = layout.label;
    label.right = std::min(label.right, cell.right);
    painter.DrawLabel(text, label, highlight, color);
    if (hasFocus && item.key == items_.Caret() && Width(label) > 0) DrawFocusRect(canvas.Dc(), &label);

    for (int column = 1; column < static_cast<int>(columns_.size()); ++column) {
        painter.DrawLabel(CellText(item.key, column), canvas.CellRect(row, column), Highlight::None, color);
    }
}

UniqueImageList TreeList::CreateDragImage(ItemKey item) const {
    if (!Handle() || !items_.Contains(item)) return nullptr;
    const ClientDc dc(Handle());
    const SelectedObject font(dc.Get(), FontOf(*this));
    return TreeRowPainter(dc.Get(), images_, stateImages_)
        .CreateDragImage(LookOf(item).image, CellText(item, 0), Height(RowRect(0)));
}

void TreeList::UpdateTip(POINT point) {
    const Canvas canvas(*this);
    const TreeHit hit = HitTest(canvas, point);
    const std::wstring_view text = CellText(hit.item, hit.column);
    if ((hit.part == HitPart::Label || hit.part == HitPart::OtherColumn) && !text.empty() &&
        GetActiveWindow()) {
        const RECT needed = canvas.TextRect(items_.RowOf(hit.item), hit.column);
        const LONG limit = std::min(canvas.CellRect(0, hit.column).right - kTipSlack, ClientRect().right);
        if (needed.right > limit || needed.left < 0) {
            tip_.ShowTip(text, needed, FontOf(*this));
            return;
        }
    }
    tip_.HideTip();
}

}  // namespace kit
