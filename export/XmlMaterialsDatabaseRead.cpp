// Reading a SOLIDWORKS or Workbench database file into the in-memory
// database: markers are found in the key of each line (blanks removed,
// lower case) and every material is kept as its lines.
#include <cstdlib>

#include "base/AtomicFileWriter.h"
#include "base/Utilities_zrk1.h"
#include "export/WriteXMLDatabases.h"
#include "export/XmlMaterialsDatabase.h"

namespace {

using W = WriteXMLDatabases;

const char* const MISSING = "Some XML is missing in:\n\"%s\" (%d)";
const char* const TOO_MANY = "There are too many materials in this file (> %d) (%d).";

bool has(const FXString& key, const char* marker) { return key.find(marker) >= 0; }

FXString withLf(const FXString& line) { return line + "\n"; }

}  // namespace

bool XmlMaterialsDatabase::read(const FXString& path) {
  notices.clear();
  FXArray<FXString> lines;
  bool asIs = true;
  if (!Utilities_zrk1::readFile(path, &lines, &asIs) || lines.no() == 0) {
    fail("File error", FXStringFormat("Could not open file\n\"%s\" (0)", path.text()));
    return false;
  }
  readAsPlainText = asIs;
  return readLines(lines, path);
}

bool XmlMaterialsDatabase::readLines(const FXArray<FXString>& lines, const FXString& path) {
  clear();
  useOldMTERefTName = false;
  const bool ok = workbench ? readWorkbench(lines, path) : readSolidWorks(lines, path);
  if (!ok) materials.clear();
  return ok;
}

bool XmlMaterialsDatabase::readSolidWorks(const FXArray<FXString>& lines, const FXString& path) {
  FXString classification;
  bool inMaterial = false, inHeader = true, inTable = false;
  for (FXint n = 0; n < lines.no(); ++n) {
    const FXString& line = lines[n];
    const FXString k = key(line);
    if (inHeader) {
      header += withLf(line);
      if (has(k, "</curves>")) inHeader = false;
      continue;
    }
    if (has(k, "<classificationname=")) {
      classification = firstQuoted(line);
    } else if (has(k, "<materialname=")) {
      if (count() == MAX_MATERIALS) {
        fail("File error", FXStringFormat(TOO_MANY, MAX_MATERIALS, 0));
        return false;
      }
      Material m;
      m.name = firstQuoted(line);
      m.classification = classification;
      materials.push_back(m);
      inMaterial = true;
    } else if (has(k, "</material>")) {
      if (!materials.empty()) materials.back().text += withLf(line);
      inMaterial = false;
    } else if (inTable || has(k, "<propertytable>")) {
      trailer += withLf(line);
      inTable = !has(k, "</propertytable>");
    }
    if (inMaterial && !line.empty()) materials.back().text += withLf(line);
    if (has(k, "</mstns:materials>")) {
      if (inMaterial) break;
      // Listed as for a material the program adds.
      for (Material& m : materials) m.properties = solidWorksProperties(m.text);
      return true;
    }
  }
  fail("File error", FXStringFormat(MISSING, path.text(), 0));
  return false;
}

bool XmlMaterialsDatabase::readWorkbench(const FXArray<FXString>& lines, const FXString& path) {
  metadataSection = "";
  bool inMaterial = false, inMetadata = false, ended = false;
  for (FXint n = 0; n < lines.no() && !ended; ++n) {
    const FXString& line = lines[n];
    const FXString k = key(line);
    if (has(k, "<engineeringdataversion=")) {
      const FXint at = line.find("version=\"");
      const FXint from = at < 0 ? line.length() : at + 9;
      const FXint to = line.find('"', from);
      const FXString version = line.mid(from, (to < 0 ? line.length() : to) - from);
      if (version == W::ZADAR_XML_WB_2_VERSION_WEXO_ORIG) useOldMTERefTName = true;
      const int check = compareVersion(version, W::ZADAR_XML_WB_2_VERSION);
      if (check < 0) {
        fail("File error", FXStringFormat("This file is in an older unsupported XML format (v%s) and cannot "
                                          "be read.\n\nYou can probably open and save the file in WorkBench "
                                          "to update it, then try again.",
                                          version.text()));
        return false;
      }
      if (check == 0)
        warn("File warning",
             FXStringFormat("This file is in an untested XML format (v%s).\n\nLet us know if this version "
                            "works or if you have problems.\n\nThis converter was developed with v%s of "
                            "WorkBench XML.",
                            version.text(), W::ZADAR_XML_WB_2_VERSION.text()));
    }
    bool materialLine = false, metadataLine = false;
    if (has(k, "<material>")) {
      materialLine = true;
    } else if (has(k, "</material>")) {
      if (count() > 0 && inMaterial) materials.back().text += withLf(line);
      metadataLine = true;
    } else if (!inMaterial) {
      if (count() == 0) header += withLf(line);
      metadataLine = true;
    } else {
      materialLine = true;
    }
    if (materialLine) {
      if (!inMaterial) {
        if (count() == MAX_MATERIALS) {
          fail("File error", FXStringFormat(TOO_MANY, MAX_MATERIALS, 1));
          return false;
        }
        materials.push_back(Material());
      }
      Material& m = materials.back();
      m.text += withLf(line);
      if (has(k, "<name>"))
        m.name = elementText(line, "</");
      else if (has(k, "<propertydataproperty="))
        m.propertyIds += firstQuoted(line) + " ";
      inMaterial = true;
    }
    if (metadataLine) {
      if (has(k, "<metadata>") || inMetadata) {
        metadataSection += withLf(line);
        inMetadata = !(has(k, "</metadata>") && !has(k, "<metadata>"));
      }
      inMaterial = false;
    }
    if (has(k, "</engineeringdata>")) ended = true;
  }
  const FXString missing = FXStringFormat(MISSING, path.text(), 1);
  if (!ended) {
    fail("File error", missing);
    return false;
  }
  if (!scanMetadata() || inMetadata || inMaterial) {
    fail("File error", missing);
    return false;
  }
  numberUnmatchedIds();
  FXString names[NUM_PROPERTY_NAMES];
  propertyNames(metadataSection, names);
  for (Material& m : materials) m.properties = propertiesFromIds(m.propertyIds, names);
  return true;
}

void XmlMaterialsDatabase::propertyNames(const FXString& metadata, FXString* names) {
  bool inUnit = false;
  int slot = 0;
  for (FXint at = 0; at < metadata.length();) {
    FXint lf = metadata.find('\n', at);
    if (lf < 0) lf = metadata.length();
    const FXString line = metadata.mid(at, lf - at);
    at = lf + 1;
    const FXString k = key(line);
    if (has(k, "<propertydetailsid=\"pr")) {
      slot = -1;
      for (int s = 0; s < NUM_PROPERTY_NAMES && slot < 0; ++s)
        if (has(k, FXStringFormat("\"pr%d\"", s).text())) slot = s;
    } else if (has(k, "<unit>")) {
      inUnit = true;
    } else if (has(k, "</unit>")) {
      inUnit = false;
    } else if (!inUnit && has(k, "<name>")) {
      if (slot >= 0 && slot < NUM_PROPERTY_NAMES) names[slot] = elementText(line, "<");
      slot = -1;
    }
  }
}

FXString XmlMaterialsDatabase::propertiesFromIds(const FXString& ids, const FXString* names) {
  FXString list = ids;
  list.substitute("pr", "", true);
  list.simplify();
  FXString out;
  for (FXint at = 0; at < list.length();) {
    FXint end = list.find(' ', at);
    if (end < 0) end = list.length();
    const FXString word = list.mid(at, end - at);
    at = end + 1;
    char* stop = nullptr;
    const long number = std::strtol(word.text(), &stop, 10);
    if (stop != word.text() + word.length() || word.empty()) continue;
    if (number >= 0 && number < NUM_PROPERTY_NAMES)
      out += names[number] + ", ";
    else
      warn("Property index error", FXStringFormat("Unknown property number pr%ld.", number));
  }
  out.trim();
  if (!out.empty()) out.trunc(out.length() - 1);
  return out;
}

int XmlMaterialsDatabase::compareVersion(const FXString& version, const FXString& reference) {
  if (version == reference) return 1;
  if (version.contains('.') != 3) return 0;
  const long first = std::strtol(version.text(), nullptr, 10);
  const long referenceFirst = std::strtol(reference.text(), nullptr, 10);
  return first < referenceFirst ? -1 : 0;
}

FXString XmlMaterialsDatabase::backUpPath(const FXString& path) {
  const FXString ext = FXPath::extension(path);
  if (ext.empty()) return path + "_bak";
  return path.left(path.length() - ext.length() - 1) + "_bak." + ext;
}

bool XmlMaterialsDatabase::backUp(const FXString& path) {
  return AtomicFileWriter::copyFile(path, backUpPath(path));
}
