// Reading a SOLIDWORKS or Workbench database file into the in-memory
// database: the materials and the metadata are the file's own elements,
// each kept byte for byte.
#include <cstdlib>

#include "base/AtomicFileWriter.h"
#include "base/TextFileReader.h"
#include "export/WriteXMLDatabases.h"
#include "export/XmlMaterialsDatabase.h"

namespace {

using W = WriteXMLDatabases;

const char* const CANNOT_OPEN = "Could not open file\n\"%s\" (0)";
// The number in this message and the next one tells the format being read: 1 for Workbench, 0 for
// SOLIDWORKS.
const char* const MISSING = "Some XML is missing in:\n\"%s\" (%d)";
const char* const TOO_MANY = "There are too many materials in this file (> %d) (%d).";

}  // namespace

// A file that cannot be read returns before readBytes() clears the database. The path and raw
// bytes are stored only after a complete read, since changedOnDisk() compares the disk with them.
bool XmlMaterialsDatabase::read(const FXString& path) {
  notices.clear();
  FXString bytes;
  if (!TextFileReader::readBytes(path, bytes)) {
    fail("File error", FXStringFormat(CANNOT_OPEN, path.text()));
    return false;
  }
  if (!readBytes(bytes, path)) return false;
  diskPath = path;
  diskBytes = bytes;
  return true;
}

// Compares contents, not times, so a file rewritten with the same bytes counts as unchanged. A
// path other than the one read, or a file that is gone, gives false; a file that exists but cannot
// be read counts as changed.
bool XmlMaterialsDatabase::changedOnDisk(const FXString& path) const {
  if (path.empty() || path != diskPath || !FXStat::exists(path)) return false;
  FXString bytes;
  return !TextFileReader::readBytes(path, bytes) || bytes != diskBytes;
}

bool XmlMaterialsDatabase::readsBackAs(const FXString& path, const std::vector<int>& rows) const {
  FXString bytes;
  return TextFileReader::readBytes(path, bytes) && bytesReadBackAs(bytes, rows);
}

bool XmlMaterialsDatabase::readBytes(const FXString& bytes, const FXString& path) {
  notices.clear();
  clear();
  // versionAccepted() only ever sets this flag, so it must be reset here or it would carry over
  // from the file read before.
  useOldMTERefTName = false;
  // The filler gives formatOf() four defined values even when the file is shorter than four bytes.
  unsigned char head[4] = {'0', '0', '0', '0'};
  for (FXint i = 0; i < 4 && i < bytes.length(); ++i) head[i] = (unsigned char)bytes[i];
  const TextFileReader::Format format = TextFileReader::formatOf(head[0], head[1], head[2], head[3]);
  readAsPlainText = format == TextFileReader::PLAIN || format == TextFileReader::UTF8_BOM;
  if (format == TextFileReader::PLAIN) {
    source = bytes;
  } else if (format == TextFileReader::UTF8_BOM) {
    // The mark is kept apart from the text, so offsets into source count from the first character
    // after it.
    byteOrderMark = bytes.left(3);
    source = bytes.mid(3, bytes.length() - 3);
  } else {
    // Written back as UTF-8: the bytes cannot be kept, only the text, and
    // so a code unit of no character is damage, as the same bytes in UTF-8
    // are: its U+FFFD would be saved in its place.
    bool asIs = false;
    TextFileReader::Loss loss;
    TextFileReader::decode(bytes.text(), bytes.length(), source, &asIs, &loss);
    if (loss.found) {
      clear();
      return damaged(path, loss.line, loss.column, loss.what);
    }
  }
  // Also reached by a file that holds nothing but a byte order mark.
  if (source.empty()) {
    fail("File error", FXStringFormat(CANNOT_OPEN, path.text()));
    clear();
    return false;
  }
  const bool ok = readSource(path);
  if (!ok) clear();
  return ok;
}

// The file is read from one scan of its tokens, wherever its lines break:
// a Workbench file's version, the end of the file, any damage, then the
// materials and the metadata where the scan found them.
bool XmlMaterialsDatabase::readSource(const FXString& path) {
  if (workbench) metadataSection = "";
  const XmlDatabaseDamage::Report report = XmlDatabaseDamage::check(source, workbench);
  const bool ownRoot = FoxCompat::lowerAscii(report.root) == (workbench ? "engineeringdata" : "mstns:materials");
  // Checked ahead of the damage tests, so a file in a refused version is reported as such even
  // when it is damaged too.
  if (workbench && ownRoot && report.rootHasVersion && !versionAccepted(report.rootVersion)) return false;
  const FXString missing = FXStringFormat(MISSING, path.text(), workbench ? 1 : 0);
  // A wrong root or absent Metadata is reported only when there is no damage, because the damage
  // message below gives a line and column. Past this test a Workbench report has at least one
  // metadata span, which placeEveryByte() relies on when it takes metadata[0].
  if (report.cutShort || (!report.damaged && !ownRoot) || (workbench && !report.damaged && report.metadata.empty())) {
    fail("File error", missing);
    return false;
  }
  if (report.damaged) return damaged(path, report.line, report.column, report.what);
  if ((int)report.materials.size() > MAX_MATERIALS) {
    fail("File error", FXStringFormat(TOO_MANY, MAX_MATERIALS, workbench ? 1 : 0));
    return false;
  }
  placeEveryByte(report);
  if (!workbench) return true;
  if (!scanMetadata()) {
    fail("File error", missing);
    return false;
  }
  // Must come before numberUnmatchedIds(), which replaces each -1 with a new number. With a
  // highest pa of 30, a first unmatched slot becomes 31 but stays false here, so addMetadataFor()
  // still knows that the file lacks its entry.
  for (int k = 0; k < NUM_PA; ++k) paInFile[k] = paNumbers[k] >= 0;
  for (int k = 0; k < NUM_PR; ++k) prInFile[k] = prNumbers[k] >= 0;
  numberUnmatchedIds();
  FXString names[NUM_PROPERTY_NAMES];
  propertyNames(metadataSection, names);
  for (Material& m : materials) m.properties = propertiesFromIds(m.propertyIds, names);
  return true;
}

// Refuses only a comparison below 0. A result of 0 is accepted with a warning, and 1, the exact
// version, is accepted silently.
bool XmlMaterialsDatabase::versionAccepted(const FXString& version) {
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
  for (const MetadataEntry& e : metadataEntries(metadata)) {
    const FXString id = FoxCompat::lowerAscii(e.id);
    const long slot = id.left(2) == "pr" ? std::strtol(id.text() + 2, nullptr, 10) : -1;
    // Formatting the number again rejects loose spellings: "PR7" passes once lowercased, but
    // "pr07" and "pr7x" do not. Slots without a matching entry keep what the caller had in them,
    // and a later duplicate id replaces the earlier name.
    if (!e.parameter && slot >= 0 && slot < NUM_PROPERTY_NAMES && id == FXStringFormat("pr%ld", slot))
      names[slot] = e.name;
  }
}

// Turns "pr0 pr5 " into "0 5", then into the two names joined by a comma and a space.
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
    // A word that is not wholly a number is skipped silently, while a number outside the table is
    // warned about below.
    if (stop != word.text() + word.length() || word.empty()) continue;
    if (number >= 0 && number < NUM_PROPERTY_NAMES)
      out += names[number] + ", ";
    else
      warn("Property index error", FXStringFormat("Unknown property number pr%ld.", number));
  }
  out.trim();
  // trim() has taken the last space, so one character, the final comma, is left to cut.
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
  // The extra 1 drops the dot: "db.xml" becomes "db_bak.xml", which keeps the extension last.
  return path.left(path.length() - ext.length() - 1) + "_bak." + ext;
}

bool XmlMaterialsDatabase::backUp(const FXString& path) {
  return AtomicFileWriter::copyFile(path, backUpPath(path));
}
