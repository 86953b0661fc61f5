// The equation typed into the user-material editor's "Parse equation" box:
// any text parses or is refused, and an accepted one fills only C0 to C6.
#include "fuzz/FuzzInput.h"
#include "usermats/UserMatEquationParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  const UserMatEquationParser::Result r = UserMatEquationParser::parse(in.rest());
  FuzzInput::fault(r.ok && !r.message.empty());
  UserMatEquationParser::messageWithAddress(r, "support");
  return 0;
}
