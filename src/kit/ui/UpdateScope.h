#pragma once

namespace kit {

// Brackets one scope with BeginUpdate and EndUpdate of a view.
template <class View>
class UpdateScope {
public:
    explicit UpdateScope(View& view) : view_(view) { view_.BeginUpdate(); }
    ~UpdateScope() { view_.EndUpdate(); }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

private:
    View& view_;
};

}  // namespace kit
