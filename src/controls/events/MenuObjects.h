#pragma once

#include "controls/events/Loan.h"
#include "kit/ole/ComPtr.h"

struct IDispatch;

namespace gorq {

class CMenuPointCore;
class CMenuPointsCore;

// The IMenuPoints and IMenuPoint objects that a host gets with the context-menu events.
kit::ComPtr<IDispatch> WrapMenuPoints(const Loan<CMenuPointsCore>& points);
kit::ComPtr<IDispatch> WrapMenuPoint(const Loan<CMenuPointCore>& point);

}  // namespace gorq
