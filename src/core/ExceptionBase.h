#pragma once

#include <memory>
#include <span>
#include <string>

#include "core/FormatArg.h"
#include "core/FormatResult.h"

namespace game {

// The base of every coded error of the system (asynchronous operations, the
// network layer, the account binder). Errors are values handed back to the
// caller, never thrown across subsystems.
//
// A subclass turns its codes and arguments into text in ToMessage and calls
// Build from its own constructor, where its override is already in force.
class ExceptionBase {
public:
    virtual ~ExceptionBase() = default;

    int No() const { return no_; }
    // "(0x0004) Async operation timeout": the code as at least four
    // upper-case hexadecimal digits, then the text of the code.
    virtual std::string Message() const;
    // The simple name of the error's type, for log lines.
    virtual std::string TypeName() const = 0;

protected:
    explicit ExceptionBase(int no) : no_(no) {}

    // Sets the text from ToMessage. When the text cannot be built, the fault
    // is logged and the text stays empty.
    void Build(std::span<const FormatArg> args);
    virtual FormatResult ToMessage(int no, std::span<const FormatArg> args) const = 0;

private:
    int no_;
    std::string message_;
};

using ErrorPtr = std::shared_ptr<const ExceptionBase>;

} // namespace game
