// Reading a SOLIDWORKS or Workbench database file into the in-memory
// database: markers are found in the key of each line (blanks removed,
// lower case) and every material is kept as its lines, byte for byte.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "base/AtomicFileWriter.h"
#include "base/TextFileReader.h"
#include "export/WriteXMLDatabases.h"
#include "export/XmlMaterialsDatabase.h"

namespace {

using W = WriteXMLDatabases;

const char* const CANNOT_OPEN = "Could not open file\n\"%s\" (0)";
const char* const MISSING = "Some XML is missing in:\n\"%s\" (%d)";
const char* const TOO_MANY = "There are too many materials in this file (> %d) (%d).";

bool has(const FXString& key, const char* marker) { return key.find(marker) >= 0; }

// The bytes of a file as they are; false for a missing, empty or unreadable one.
bool fileBytes(const FXString& path, FXString* bytes) {
  const FXlong size = path.empty() ? 0 : FXStat::size(path);
  if (size <= 0 || size > 0x7fffffffL) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(path.text(), "rb"), fclose);
  if (!file) return false;
  bytes->length((FXint)size);
  return fread(&(*bytes)[0], 1, (size_t)size, file.get()) == (size_t)size;
}

}  // namespace

bool XmlMaterialsDatabase::read(const FXString& path) {
  notices.clear();
  FXString bytes;
  if (!fileBytes(path, &bytes)) {
    fail("File error", FXStringFormat(CANNOT_OPEN, path.text()));
    return false;
  }
  if (!readBytes(bytes, path)) return false;
  diskPath = path;
  diskBytes = bytes;
  return true;
}

bool XmlMaterialsDatabase::changedOnDisk(const FXString& path) const {
  if (path.empty() || path != diskPath || !FXStat::exists(path)) return false;
  FXString bytes;
  return !fileBytes(path, &bytes) || bytes != diskBytes;
}

bool XmlMaterialsDatabase::readBytes(const FXString& bytes, const FXString& path) {
  notices.clear();
  clear();
  useOldMTERefTName = false;
  unsigned char head[4] = {'0', '0', '0', '0'};
  for (FXint i = 0; i < 4 && i < bytes.length(); ++i) head[i] = (unsigned char)bytes[i];
  const TextFileReader::Format format = TextFileReader::formatOf(head[0], head[1], head[2], head[3]);
  readAsPlainText = format == TextFileReader::PLAIN || format == TextFileReader::UTF8_BOM;
  if (format == TextFileReader::PLAIN) {
    source = bytes;
  } else if (format == TextFileReader::UTF8_BOM) {
    byteOrderMark = bytes.left(3);
    source = bytes.mid(3, bytes.length() - 3);
  } else {
    // Written back as UTF-8: the bytes cannot be kept, only the text.
    bool asIs = false;
    TextFileReader::decode(bytes.text(), bytes.length(), source, &asIs);
  }
  if (source.empty()) {
    fail("File error", FXStringFormat(CANNOT_OPEN, path.text()));
    clear();
    return false;
  }
  const std::vector<Range> lines = lineRanges();
  LinesRead found;
  const bool ok = (workbench ? readWorkbench(lines, path, &found) : readSolidWorks(lines, path, &found)) &&
                  placeEveryByte(lines, found, path);
  if (!ok) clear();
  return ok;
}

std::vector<XmlMaterialsDatabase::Range> XmlMaterialsDatabase::lineRanges() const {
  std::vector<Range> lines;
  const char* s = source.text();
  const FXint n = source.length();
  for (FXint at = 0; at < n;) {
    const char* lf = (const char*)memchr(s + at, '\n', (size_t)(n - at));
    const FXint next = lf ? (FXint)(lf - s) + 1 : n;
    lines.push_back({at, next});
    at = next;
  }
  return lines;
}

FXString XmlMaterialsDatabase::lineText(const Range& line) const {
  FXint end = line.end;
  if (end > line.begin && source[end - 1] == '\n') --end;
  if (end > line.begin && source[end - 1] == '\r') --end;
  return source.mid(line.begin, end - line.begin);
}

bool XmlMaterialsDatabase::readSolidWorks(const std::vector<Range>& lines, const FXString& path, LinesRead* read) {
  FXString classification;
  bool inMaterial = false, inHeader = true;
  for (size_t n = 0; n < lines.size(); ++n) {
    const FXString line = lineText(lines[n]);
    const FXString k = key(line);
    const int number = (int)n + 1;
    if (inHeader) {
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
      read->materials.push_back({number, number});
      inMaterial = true;
    } else if (has(k, "</material>")) {
      if (inMaterial) read->materials.back().second = number;
      inMaterial = false;
    }
    if (inMaterial) read->materials.back().second = number;
    if (has(k, "</mstns:materials>")) {
      if (inMaterial) break;
      return true;
    }
  }
  fail("File error", FXStringFormat(MISSING, path.text(), 0));
  return false;
}

bool XmlMaterialsDatabase::readWorkbench(const std::vector<Range>& lines, const FXString& path, LinesRead* read) {
  metadataSection = "";
  bool inMaterial = false, inMetadata = false, ended = false;
  for (size_t n = 0; n < lines.size() && !ended; ++n) {
    const FXString line = lineText(lines[n]);
    const FXString k = key(line);
    const int number = (int)n + 1;
    if (has(k, "<engineeringdataversion=") && !versionAccepted(line)) return false;
    bool materialLine = false, metadataLine = false;
    if (has(k, "<material>")) {
      materialLine = true;
    } else if (has(k, "</material>")) {
      if (count() > 0 && inMaterial) read->materials.back().second = number;
      metadataLine = true;
    } else {
      materialLine = inMaterial;
      metadataLine = !inMaterial;
    }
    if (materialLine) {
      if (!inMaterial) {
        if (count() == MAX_MATERIALS) {
          fail("File error", FXStringFormat(TOO_MANY, MAX_MATERIALS, 1));
          return false;
        }
        materials.push_back(Material());
        read->materials.push_back({number, number});
      }
      Material& m = materials.back();
      read->materials.back().second = number;
      if (has(k, "<name>"))
        m.name = elementText(line, "</");
      else if (has(k, "<propertydataproperty="))
        m.propertyIds += firstQuoted(line) + " ";
      inMaterial = true;
    }
    if (metadataLine) {
      if (has(k, "<metadata>") || inMetadata) {
        if (read->metadata.first == 0) read->metadata.first = number;
        read->metadata.second = number;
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
  if (read->metadata.first > 0) {
    const FXint from = lines[read->metadata.first - 1].begin, to = lines[read->metadata.second - 1].end;
    metadataSection = source.mid(from, to - from);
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

bool XmlMaterialsDatabase::versionAccepted(const FXString& line) {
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
