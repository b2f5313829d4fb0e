/*
 * Matches the parser's events against the tree of states and collects the accepted elements as
 * they end. ParseXmlText runs their actions only after the parser has succeeded, so an error late
 * in the text leaves no action done.
 */
#include "data/xml/XmlReader.h"

#include <algorithm>
#include <span>
#include <utility>

#include "data/xml/XmlEntryPoints.h"

namespace gorq {
namespace {

class StateStack final : public IXmlHandler {
public:
    explicit StateStack(const SAXState& root) : root_(root) {}

    void OnStartElement(std::wstring_view name, std::vector<XmlAttribute> attributes) override {
        if (const SAXState* state = skippedDepth_ == 0 ? GetChildState(name) : nullptr) {
            open_.push_back({state, {.name = std::wstring(name), .attributes = std::move(attributes)}});
        } else {
            // Counts the nesting inside an unknown element: with a child in it the depth goes 1,
            // 2, 1, 0. Until it is 0 again, even known names are skipped.
            ++skippedDepth_;
        }
    }

    void OnCharacters(std::wstring_view text) override {
        if (skippedDepth_ == 0 && !open_.empty()) open_.back().element.text += text;
    }

    void OnEndElement() override {
        if (skippedDepth_ > 0) {
            --skippedDepth_;
            return;
        }
        // The element is moved out before its entry is popped; one without an action is dropped.
        if (open_.back().state->onEnd) ended_.push_back(std::move(open_.back()));
        open_.pop_back();
    }

    // In the order in which the elements ended.
    void RunEnds() const {
        for (const auto& [state, element] : ended_) state->onEnd(element);
    }

private:
    struct OpenElement {
        const SAXState* state;
        XmlElement element;
    };

    const SAXState* GetChildState(std::wstring_view name) const {
        // Before any element is open, only the root state can match.
        const auto accepted = open_.empty() ? std::span(&root_, 1) : std::span(open_.back().state->children);
        const auto found = std::ranges::find(accepted, name, &SAXState::name);
        return found == accepted.end() ? nullptr : &*found;
    }

    const SAXState& root_;
    std::vector<OpenElement> open_;
    std::vector<OpenElement> ended_;
    std::size_t skippedDepth_ = 0;
};

}  // namespace

HRESULT ParseXmlText(std::wstring_view text, const SAXState& root) {
    StateStack states(root);
    // A well-formed text with a different root is skipped as a whole and still gives S_OK.
    if (!parseXml(text, states)) return E_FAIL;
    states.RunEnds();
    return S_OK;
}

}  // namespace gorq
