#pragma once

#include "browser/filter/CQueryBuilderDialog.h"

namespace gorq {

// Edits the search criteria.
class CSearchDialog final : public CQueryBuilderDialog {
public:
    CSearchDialog(FilterController& controller, CriteriaDraft& draft);

protected:
    void SetUp() override;
    void OnHelp() override;
};

}  // namespace gorq
