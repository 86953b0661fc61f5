// Fuzz target of the names the CAD/FEA database commands make from what
// the user types: the file name a save-dialog answer becomes, the name
// offered for a FLOW-3D material (and for any file, from a material's name)
// and the unit system a Classic file's name selects.  A file name never
// holds a folder separator, always ends in the chosen extension, a FLOW-3D
// database name keeps no blank, and the name offered is one a folder takes
// as it stands: no separator, no "..", no control character, at most 255
// bytes, cut between whole characters.  The name as a message quotes it is
// one short line.
#include <cstddef>
#include <cstdint>

#include "app/CadFeaMenuRules.h"
#include "base/FileNameRule.h"
#include "base/QuotedText.h"
#include "export/WriteXMLDatabases.h"
#include "fuzz/FuzzInput.h"

namespace {

bool endsWith(const FXString& text, const FXString& end) {
  return text.length() >= end.length() && text.right(end.length()) == end;
}

bool holdsControl(const FXString& text) {
  for (int i = 0; i < text.length(); ++i) {
    const unsigned char c = (unsigned char)text[i];
    if (c < 0x20 || c == 0x7f) return true;
    if (c == 0xc2 && i + 1 < text.length() && (unsigned char)text[i + 1] >= 0x80 && (unsigned char)text[i + 1] <= 0x9f)
      return true;
  }
  return false;
}

// What a name offered for `extension` must be.
void checkOffered(const FXString& offered, const FXString& extension) {
  FuzzInput::fault(offered.find('/') >= 0 || offered.find("..") >= 0 || holdsControl(offered));
  FuzzInput::fault(offered.length() > FileNameRule::MAX_BYTES);
  FuzzInput::fault(!FoxCompat::isValidUtf8(offered));
  FuzzInput::fault(!offered.empty() && !endsWith(offered, extension));
  FuzzInput::fault(!offered.empty() && FileNameRule::check(offered) != FileNameRule::FITS);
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
  static const char* const FLOW_3D_EXTENSIONS[] = {".f3d_dbs", ".f3d_dbf", ".csv"};
  checkOffered(suggested, FLOW_3D_EXTENSIONS[format - WriteXMLDatabases::FLOW_3D_DBS]);
  // Any other name offered from a material's name, whole characters only.
  const FXString offered = FileNameRule::suggest(typed, extension, underscores);
  checkOffered(offered, extension);
  const FXString title = FileNameRule::suggestTitle(typed, extension, underscores);
  FuzzInput::fault(title.length() + extension.length() > FileNameRule::MAX_BYTES);
  FuzzInput::fault(FileNameRule::reason(FileNameRule::check(typed), typed).empty() !=
                   (FileNameRule::check(typed) == FileNameRule::FITS));
  const FXString quoted = QuotedText::of(typed);
  FuzzInput::fault(holdsControl(quoted) || !FoxCompat::isValidUtf8(quoted) ||
                   FoxCompat::characterCount(quoted) > QuotedText::MAX_CHARACTERS);
  const int units = WriteXMLDatabases::zadarClassicUnitsOfFile(typed + extension);
  FuzzInput::fault(units < -1 || units >= WriteXMLDatabases::NUM_ZADAR_CLASSIC_UNITS_TYPES);

  FXString used;
  CadFeaMenuRules::addUsedClassicMaterialId(&used, (int)typed.length());
  FuzzInput::fault(CadFeaMenuRules::classicMaterialIdPrompt(used).find(used) < 0);
  return 0;
}
