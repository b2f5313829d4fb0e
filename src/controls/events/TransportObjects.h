#pragma once

#include "controls/events/Loan.h"
#include "kit/ole/ComPtr.h"

struct IDispatch;

namespace gorq {

class CTransportDataCollCore;

// The ITransportDataCollection that a host gets with the events Drag and Copy.
kit::ComPtr<IDispatch> WrapTransportData(const Loan<CTransportDataCollCore>& formats);

}  // namespace gorq
