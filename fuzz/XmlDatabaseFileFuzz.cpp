// The SOLIDWORKS and Workbench database files the database window opens:
// read from any bytes, then renamed, appended to, thinned and written; the
// new name and material in the file's declared encoding, a material that
// cannot be written in it refused.  A
// file that reads has every byte placed, so written back unchanged it is
// the same bytes (a UTF-16 file excepted: it is written as UTF-8); a
// refused file keeps no material.  A file that opens can be saved after a
// change, and the saved file opens again with the change: its materials in
// the order written, each with its name and element, every other byte kept.
#include "export/WriteXMLDatabases.h"
#include "export/XmlMaterialsDatabase.h"
#include "fuzz/FuzzInput.h"

namespace {

using DB = XmlMaterialsDatabase;

const char* const APPENDED_WORKBENCH =
    "      <Material>\n        <BulkDetails>\n          <Name>x</Name>\n"
    "          <!-- \xC5\x81 -->\n          <PropertyData property=\"pr0\">\n            <Data format=\"string\">-</Data>\n"
    "            <ParameterValue parameter=\"pa1\" format=\"float\">\n              <Data>1.0,2.0</Data>\n"
    "              <Qualifier name=\"Variable Type\">Dependent,Dependent</Qualifier>\n"
    "            </ParameterValue>\n          </PropertyData>\n        </BulkDetails>\n      </Material>\n";
const char* const APPENDED_SOLIDWORKS =
    "    <material name=\"x\">\n      <!-- \xC5\x81 -->\n      <physicalproperties>\n"
    "        <DENS displayname=\"Mass density\" value=\"7.850000e+03\"/>\n      </physicalproperties>\n"
    "    </material>\n";

// A new name of characters no 8-bit encoding holds all of: it goes into
// the file in the file's encoding, as character references where need be.
const char* const NEW_NAME = "1 & <new> St\xC3\xA4hl \xE2\x82\xAC \xC5\x81";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  const bool workbench = in.choice(2) == 1;
  const int renamed = in.choice(4);
  const int removedRow = in.choice(5);
  const bool appended = in.choice(2) == 1;
  const FXString bytes = in.rest();
  XmlMaterialsDatabase db(workbench);
  const bool read = db.readBytes(bytes, "fuzz");
  FuzzInput::fault(db.count() > XmlMaterialsDatabase::MAX_MATERIALS);
  FuzzInput::fault(!read && db.count() != 0);
  if (!read) return 0;
  // Names are shown as the characters the file's encoding makes of them.
  for (int k = 0; k < db.count(); ++k) FuzzInput::fault(!FoxCompat::isValidUtf8(db.shownName(k)));
  FuzzInput::fault(db.readAsPlainText && db.compose(false, {}, "9", "95") != bytes);

  // The changes a user makes in the window: a material with a name renamed,
  // one appended, one marked for removal.
  const bool renaming = renamed < db.count() && !db.materials[renamed].name.empty();
  if (renaming) FuzzInput::fault(!db.rename(renamed, NEW_NAME));
  if (appended) db.add(workbench ? APPENDED_WORKBENCH : APPENDED_SOLIDWORKS, true);
  std::vector<bool> removed(db.count(), false);
  if (removedRow < db.count()) removed[removedRow] = true;
  FXString list;
  db.duplicateNames(&list);
  db.markHeaderUtf8();
  const FXString written = db.compose(false, removed, "9", "95");
  const std::vector<int> rows = db.writeOrder(removed);

  XmlMaterialsDatabase again(workbench);
  FuzzInput::fault(!again.readBytes(written, "again"));
  FuzzInput::fault(again.count() != (int)rows.size());
  for (size_t at = 0; at < rows.size(); ++at) {
    const XmlMaterialsDatabase::Material& meant = db.materials[rows[at]];
    FuzzInput::fault(again.materials[at].name != meant.name ||
                     DB::element(again.materials[at].text) != DB::element(meant.text));
    if (renaming && rows[at] == renamed) FuzzInput::fault(again.shownName((int)at) != NEW_NAME);
  }
  FuzzInput::fault(!db.bytesReadBackAs(written, rows));
  return 0;
}
