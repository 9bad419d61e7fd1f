#pragma once
// The command line's Ui: it never waits for a person. Messages a window would show go to
// stderr in their exact text and are answered with their default button.
#include <iostream>

#include "forms/ScriptedUi.h"

namespace kestrane::cli {

class CliUi : public forms::ScriptedUi {
public:
    explicit CliUi(std::ostream& err) : err_(err) {}
    forms::MsgAnswer message(const forms::Message& m) override {
        err_ << m.text << '\n';
        return ScriptedUi::message(m);
    }
    // The command line has no help window; its help is --help.
    void showHelp(const std::string&) override {}

private:
    std::ostream& err_;
};

}  // namespace kestrane::cli
