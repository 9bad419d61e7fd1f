/*
 * Wraps ReceiptService calls so each runs through window.step under a routine name, and turns
 * refusals and write failures into messages for the person. enterReceipt stores the print choice,
 * then, only when receipts post at once, goes on to postReceipt, which builds the lines with
 * receiptLines and appends them in one post call. receiptWouldPost builds the same lines without
 * writing them, for a preview.
 */
#include "billing/ReceiptEntering.h"

namespace kestrane {

ReceiptService receiptServiceOf(Window& window) {
    return ReceiptService(window.session.store, window.session.dateForm, window.session.clock);
}

ReceiptView receiptView(Window& window, ReceiptService& receipts, const std::string& propertyId,
                        const std::string& feeShown, std::string_view routine,
                        const std::vector<HistoryRecord>& pending) {
    ReceiptView view;
    // When the step does not complete, view stays default-constructed, so its shown flag is false.
    window.step(routine, [&] { view = receipts.view(propertyId, feeShown, pending); });
    return view;
}

std::optional<std::vector<HistoryRecord>> receiptLines(Window& window, ReceiptService& receipts,
                                                       const ReceiptEntry& entry, std::string_view routine) {
    ReceiptLines lines;
    // A property or a tenant that cannot be read leaves nothing to post.
    if (!window.step(routine, [&] { lines = receipts.ledgerLines(entry); }))
        lines.refusal = ReceiptRefusal{receipt::NothingToPost};
    // A late-fee error does not refuse the receipt: it is only logged, and the lines post without
    // a fee line.
    if (lines.lateFeeError) window.session.log.error(window.operation(routine), *lines.lateFeeError);
    if (lines.refusal) {
        // A refusal of a typed box goes through boxRefused; any other refusal, such as a date or
        // Nothing to Post, is told plainly.
        if (lines.refusal->box) window.boxRefused(lines.refusal->message);
        else window.tell(lines.refusal->message);
        return std::nullopt;
    }
    return std::move(lines.lines);
}

std::optional<std::vector<HistoryRecord>> receiptWouldPost(Window& window, ReceiptService& receipts,
                                                           const ReceiptEntry& entry, std::string_view routine) {
    bool postNow = false;
    window.step(routine, [&] { postNow = receipts.postsAtOnce(); });
    // An empty vector rather than nullopt: the caller sees no refusal and no pending lines.
    if (!postNow) return std::vector<HistoryRecord>{};
    return receiptLines(window, receipts, entry, routine);
}

ReceiptResult postReceipt(Window& window, ReceiptService& receipts, const ReceiptEntry& entry,
                          std::string_view routine) {
    const auto lines = receiptLines(window, receipts, entry, routine);
    if (!lines) return {ReceiptOutcome::Refused, {}};
    // When post throws, failureOf gives the failure; the outcome is NotWritten with no lines
    // reported.
    if (const auto failure = failureOf(window.session.log, window.operation(routine), [&] { receipts.post(*lines); })) {
        window.tellNotDone(receipt::NotPosted, *failure);
        return {ReceiptOutcome::NotWritten, {}};
    }
    return {ReceiptOutcome::Posted, *lines};
}

ReceiptResult enterReceipt(Window& window, ReceiptService& receipts, const ReceiptEntry& entry, bool printTicked,
                           std::string_view routine) {
    bool postNow = false;
    // Both calls run in one step, so the print choice is stored whether or not the receipt then
    // posts, but an error reading the posting setting skips storing it.
    window.step(routine, [&] {
        postNow = receipts.postsAtOnce();
        receipts.storeAlwaysPrint(printTicked);
    });
    if (!postNow) return {ReceiptOutcome::NotPosting, {}};
    return postReceipt(window, receipts, entry, routine);
}

}  // namespace kestrane
