// Fuzz target of the names the CAD/FEA database commands make from what
// the user types: the file name a save-dialog answer becomes, the name
// offered for a FLOW-3D material and the unit system a Classic file's name
// selects.  A file name never holds a folder separator, always ends in the
// chosen extension, a FLOW-3D database name keeps no blank, and the name
// offered is one a folder takes.
#include <cstddef>
#include <cstdint>

#include "app/CadFeaMenuRules.h"
#include "export/WriteXMLDatabases.h"
#include "fuzz/FuzzInput.h"

namespace {

bool endsWith(const FXString& text, const FXString& end) {
  return text.length() >= end.length() && text.right(end.length()) == end;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t limit = 1 << 12;
  if (size > limit) size = limit;
  FuzzInput input(data, size);
  static const char* const EXTENSIONS[] = {".BIN_MPL", ".SI_MPL", ".f3d_dbs", ".f3d_dbf", ".csv"};
  const FXString extension = EXTENSIONS[input.choice(5)];
  const bool underscores = input.choice(2) == 1;
  const int format = WriteXMLDatabases::FLOW_3D_DBS + input.choice(3);
  const FXString typed = input.rest();

  const FXString name = CadFeaMenuRules::fileNameFor(typed, extension, underscores);
  FuzzInput::fault(name.find('/') >= 0);
  FuzzInput::fault(!endsWith(name, extension));
  if (underscores) FuzzInput::fault(name.find(' ') >= 0);

  const FXString suggested = CadFeaMenuRules::flow3DSuggestedName(typed, format);
  if (format != WriteXMLDatabases::FLOW_3D_CSV) FuzzInput::fault(suggested.find(' ') >= 0);
  // A name a folder takes, cut between characters.
  FuzzInput::fault(suggested.length() > CadFeaMenuRules::MAX_FILE_NAME_BYTES);
  FuzzInput::fault(FoxCompat::isValidUtf8(typed) && !FoxCompat::isValidUtf8(suggested));
  const int units = WriteXMLDatabases::zadarClassicUnitsOfFile(typed + extension);
  FuzzInput::fault(units < -1 || units >= WriteXMLDatabases::NUM_ZADAR_CLASSIC_UNITS_TYPES);

  FXString used;
  CadFeaMenuRules::addUsedClassicMaterialId(&used, (int)typed.length());
  FuzzInput::fault(CadFeaMenuRules::classicMaterialIdPrompt(used).find(used) < 0);
  return 0;
}
