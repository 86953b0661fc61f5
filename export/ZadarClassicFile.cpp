/*
 * Keeps the command file's text in memory and rewrites the whole file from it at each step, so
 * create must succeed before addMaterial or close does anything.
 */
#include "export/ZadarClassicFile.h"

#include "base/AtomicFileWriter.h"
#include "export/WriteXMLDatabases.h"

bool ZadarClassicFile::create(const FXString& p, int materialNumber) {
  path = p;
  text = WriteXMLDatabases::getZadarClassicHeader(materialNumber);
  open = save();
  return open;
}

bool ZadarClassicFile::addMaterial(const FXString& fullName, SolidWorksProp* records,
                                   const OutputOptions::Formatting& formatting) {
  if (!open) return false;
  const FXString section = WriteXMLDatabases::getZadarClassicMaterial(fullName, records, formatting);
  for (int p = 0; p < SolidWorksProp::TEMPERATURE_ENTRY; ++p) records[p].clear();
  // An empty section means there is nothing to write for this material: that counts as success and
  // leaves the disk untouched.
  if (section.empty()) return true;
  // A failed save takes the section out of the text again, or the next save would write a material
  // already reported as failed.
  const FXString before = text;
  text += section;
  if (save()) return true;
  text = before;
  return false;
}

bool ZadarClassicFile::close() {
  if (!open) return false;
  text += WriteXMLDatabases::getZadarClassicEnd();
  open = false;
  return save();
}

bool ZadarClassicFile::save() {
  lastError = 0;
  return AtomicFileWriter::writeFile(path, text, AtomicFileWriter::KEEP_MODE, &lastError);
}

FXString ZadarClassicFile::failureText(const FXString& permissionsText) const {
  return lastError ? AtomicFileWriter::failureText(lastError, permissionsText, "database file", path)
                   : permissionsText;
}
