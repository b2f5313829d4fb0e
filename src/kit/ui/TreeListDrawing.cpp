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

// A device context off the screen with the tree's font, to measure with or to paint into.
class TreeList::Canvas {
public:
    explicit Canvas(const TreeList& tree)
        : dc_(CreateCompatibleDC(nullptr)),
          font_(dc_.get(), FontOf(tree)),
          painter_(dc_.get(), tree.images_, tree.stateImages_) {}

    HDC Dc() const { return dc_.get(); }
    const TreeRowPainter& Painter() const { return painter_; }

private:
    UniqueMemoryDc dc_;
    SelectedObject font_;
    TreeRowPainter painter_;
};

RECT TreeList::CellRect(int row, int column) const {
    const int top = TopRow();
    RECT cell = {.left = LVIR_BOUNDS};
    if (!Send(LVM_GETITEMRECT, static_cast<WPARAM>(top), &cell)) return {};
    OffsetRect(&cell, 0, (row - top) * Height(cell));
    for (size_t index = 0; index < static_cast<size_t>(column); ++index) cell.left += columns_[index].width;
    cell.right = cell.left + columns_[static_cast<size_t>(column)].width;
    return cell;
}

// -1 above the first row on the screen.
int TreeList::RowAt(int y) const {
    const int top = TopRow();
    const RECT first = CellRect(top, 0);
    return y < first.top || Height(first) <= 0 ? -1 : top + (y - first.top) / Height(first);
}

RowLayout TreeList::LayoutOf(ItemKey item) const {
    const int row = items_.RowOf(item);
    if (row < 0 || !Handle()) return {};
    return Canvas(*this).Painter().Layout(*items_.AtRow(row), LookOf(item), CellText(item, 0),
                                          CellRect(row, 0));
}

// What the whole text of a cell needs.
RECT TreeList::TextRect(const Canvas& canvas, const TreeItem& item, int column) const {
    const RECT cell = CellRect(items_.RowOf(item.key), column);
    const std::wstring_view text = CellText(item.key, column);
    return column == 0 ? canvas.Painter().Layout(item, LookOf(item.key), text, cell).label
                       : canvas.Painter().TextRect(text, cell);
}

int TreeList::WidestVisibleText(int column) const {
    const Canvas canvas(*this);
    const int left = CellRect(0, column).left;
    int widest = 0;
    for (int row = TopRow(); row <= TopRow() + RowsPerPage() && items_.AtRow(row); ++row) {
        widest = std::max<int>(widest, TextRect(canvas, *items_.AtRow(row), column).right - left);
    }
    return widest + 2 * TreeRowPainter::kTextMargin;
}

TreeHit TreeList::HitTest(POINT point) const {
    const RECT client = ClientRect();
    const int row = PtInRect(&client, point) ? RowAt(point.y) : -1;
    const TreeItem* item = items_.AtRow(row);
    if (!item) return {};
    for (int column = 0; column < static_cast<int>(columns_.size()); ++column) {
        if (point.x >= CellRect(row, column).right) continue;
        if (column > 0) return {item->key, HitPart::OtherColumn, column};
        const bool hasButton = !item->children.empty() || LookOf(item->key).hasChildren;
        return {item->key, PartAt(LayoutOf(item->key), point.x, hasButton), column};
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
    const int last = std::min(RowAt(area.bottom - 1), items_.RowCount() - 1);
    for (int row = std::max(TopRow(), RowAt(area.top)); row <= last; ++row) PaintRow(canvas, row, hasFocus);
    BitBlt(target, area.left, area.top, Width(area), Height(area), canvas.Dc(), area.left, area.top, SRCCOPY);
}

void TreeList::PaintRow(const Canvas& canvas, int row, bool hasFocus) const {
    const TreeRowPainter& painter = canvas.Painter();
    const TreeItem& item = *items_.AtRow(row);
    const ItemLook look = LookOf(item.key);
    const std::wstring_view text = CellText(item.key, 0);
    const COLORREF color = GetSysColor(IsWindowEnabled(Handle()) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    RECT cell = CellRect(row, 0);
    const RowLayout layout = painter.Layout(item, look, text, cell);
    painter.DrawOutline(item, row, look, layout, cell);

    Highlight highlight = Highlight::None;
    if (item.selected) highlight = hasFocus ? Highlight::Active : Highlight::Inactive;
    if (item.key == dropHighlight_) highlight = Highlight::Active;
    RECT label = layout.label;
    label.right = std::min(label.right, cell.right);
    painter.DrawLabel(text, label, highlight, color);
    if (hasFocus && item.key == items_.Caret() && Width(label) > 0) DrawFocusRect(canvas.Dc(), &label);

    for (size_t column = 1; column < columns_.size(); ++column) {
        cell.left = cell.right;
        cell.right += columns_[column].width;
        painter.DrawLabel(CellText(item.key, static_cast<int>(column)), cell, Highlight::None, color);
    }
}

UniqueImageList TreeList::CreateDragImage(ItemKey item) const {
    if (!Handle() || !items_.Contains(item)) return nullptr;
    const ClientDc dc(Handle());
    const SelectedObject font(dc.Get(), FontOf(*this));
    return TreeRowPainter(dc.Get(), images_, stateImages_)
        .CreateDragImage(LookOf(item).image, CellText(item, 0), Height(CellRect(0, 0)));
}

void TreeList::UpdateTip(POINT point) {
    const TreeHit hit = HitTest(point);
    const std::wstring_view text = CellText(hit.item, hit.column);
    if ((hit.part == HitPart::Label || hit.part == HitPart::OtherColumn) && !text.empty() &&
        GetActiveWindow()) {
        const RECT needed = TextRect(Canvas(*this), *items_.Find(hit.item), hit.column);
        const LONG limit = std::min(CellRect(0, hit.column).right - kTipSlack, ClientRect().right);
        if (needed.right > limit || needed.left < 0) {
            tip_.ShowTip(text, needed, FontOf(*this));
            return;
        }
    }
    tip_.HideTip();
}

}  // namespace kit
