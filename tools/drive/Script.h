#pragma once

#include <iosfwd>

namespace drive {

class Driver;

/// Runs the commands of docs/driver.md, one a line, until the input ends or the game quits. Answers are JSON lines.
/// Throws a `Failure` that names the line.
void RunScript(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace drive
