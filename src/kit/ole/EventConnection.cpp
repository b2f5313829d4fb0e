#include "kit/ole/EventConnection.h"

#include <algorithm>
#include <utility>

#include "kit/ole/DispatchReceiver.h"

namespace kit {

class EventConnection::Sink final : public DispatchReceiver {
public:
    Sink(const IID& events, EventHandler handler) : events_(events), handler_(std::move(handler)) {}

    // The sender may hold on to the sink, or be in the middle of an event.
    void Silence() { silent_ = true; }

    STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                        UINT*) override {
        if (!parameters) return E_POINTER;
        if (parameters->cArgs && !parameters->rgvarg) return E_INVALIDARG;
        if (silent_) return S_OK;
        return Guarded([&] {
            EventArguments arguments(parameters->rgvarg, parameters->rgvarg + parameters->cArgs);
            std::ranges::reverse(arguments);
            handler_(event, arguments);
        });
    }

private:
    void* FindInterface(REFIID iid) noexcept override {
        return DispatchReceiver::FindInterface(iid == events_ ? IID_IDispatch : iid);
    }

    IID events_;
    EventHandler handler_;
    bool silent_ = false;
};

EventConnection::EventConnection(IUnknown* source, EventHandler handler) {
    const auto classInfo = Query<IProvideClassInfo2>(source);
    const auto points = Query<IConnectionPointContainer>(source);
    IID events = {};
    if (!classInfo || !points || FAILED(classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events)) ||
        FAILED(points->FindConnectionPoint(events, point_.GetAddressOf()))) {
        return;
    }
    sink_ = MakeCom<Sink>(events, std::move(handler));
    if (FAILED(point_->Advise(sink_->Unknown(), &cookie_))) point_.Reset();
}

EventConnection::~EventConnection() {
    if (sink_) sink_->Silence();
    if (point_) point_->Unadvise(cookie_);
}

}  // namespace kit
