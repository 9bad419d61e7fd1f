#pragma once
// The paper a document is laid out on, as the person chooses it in the printer dialog; Local is
// the paper of the person's locale (Letter where inches are used, A4 elsewhere).
namespace kestrane {

enum class Paper { Local, A4, Letter };

}  // namespace kestrane
