#pragma once
// "Sort": the ledger sorted by date, property or tenant. "Ok" without a choice sorts nothing.
#include "app/Window.h"
#include "forms/Controls.h"
#include "ledger/LedgerService.h"

namespace kestrane {

class SortLedgerFrm : public Window {
public:
    explicit SortLedgerFrm(App& a);

    forms::OptionButton byDate{*this, "Option1"};
    forms::OptionButton byProperty{*this, "Option2"};
    forms::OptionButton byTenant{*this, "Option3"};
    forms::CommandButton okButton{*this, "OkCmd"};
    forms::ProgressBar progress{*this, "ProgressBar1"};

    // Whether the window was left by "Ok" (the ledger screen then shows the ledger afresh).
    bool confirmed() const { return confirmed_; }
    // The old line number of each ledger line in its new order; empty when nothing was sorted.
    const std::vector<int>& order() const { return order_; }

protected:
    void Form_Load() override;

private:
    void sort();

    bool confirmed_ = false;
    std::vector<int> order_;
};

}  // namespace kestrane
