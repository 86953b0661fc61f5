// The SOLIDWORKS and Workbench database files the database window opens:
// read from any bytes, then renamed, appended to, thinned and written.  A
// file that reads has every byte placed, so written back unchanged it is
// the same bytes (a UTF-16 file excepted: it is written as UTF-8); a
// refused file keeps no material.
#include "export/WriteXMLDatabases.h"
#include "export/XmlMaterialsDatabase.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  const bool workbench = in.choice(2) == 1;
  const int renamed = in.choice(4);
  const FXString bytes = in.rest();
  XmlMaterialsDatabase db(workbench);
  const bool read = db.readBytes(bytes, "fuzz");
  FuzzInput::fault(db.count() > XmlMaterialsDatabase::MAX_MATERIALS);
  FuzzInput::fault(!read && db.count() != 0);
  if (!read) return 0;
  FuzzInput::fault(db.readAsPlainText && db.compose(false, {}, "9", "95") != bytes);
  if (renamed < db.count()) db.rename(renamed, "1 & <new>");
  const FXString appended =
      workbench ? "      <Material>\n        <BulkDetails>\n          <Name>x</Name>\n"
                  "          <PropertyData property=\"pr0\">\n"
                  "            <ParameterValue parameter=\"pa1\" format=\"float\">\n"
                  "        </BulkDetails>\n      </Material>\n"
                : "    <material name=\"x\">\n    </material>\n";
  db.add(appended, true);
  std::vector<bool> removed(db.count(), false);
  if (!removed.empty()) removed[0] = true;
  FXString list;
  db.duplicateNames(&list);
  const FXString written = db.compose(false, removed, "9", "95");
  XmlMaterialsDatabase again(workbench);
  again.readBytes(written, "again");
  FuzzInput::fault(again.count() > XmlMaterialsDatabase::MAX_MATERIALS);
  return 0;
}
