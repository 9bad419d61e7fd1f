#pragma once

namespace kestrane {

// How a billing run goes: every bill printed (with the option to post them), each bill shown
// on the billing screen, or every bill posted without printing.
enum class BillingMode { PrintAll = 1, ViewEach = 2, UpdateOnly = 3 };

}  // namespace kestrane
