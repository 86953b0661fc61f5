// The materials listing and the per-property data-set listings.
#include "export/WriteMaterialListingsFiles.h"

#include <cctype>

#include "catalog/DefinePropNames.h"
#include "export/ExportFiles.h"
#include "base/AtomicFileWriter.h"

namespace {

FXString line(char c, int n) {
  FXString s;
  s.assign(c, n);
  return s + "\n";
}

bool hasAnyCurveData(const Material& m) {
  for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p)
    if (m.anyCurveData(p)) return true;
  return false;
}

}  // namespace

int WriteMaterialListingsFiles::writeFiles(const Request& r) {
  status = true;
  writtenText = "";
  if (!ExportFiles::makeFolder(r.directory)) {
    status = false;
    statusText.format("can't create the directory \"%s\"", r.directory.text());
    return NO_DIRECTORY;
  }
  if (r.type == MATERIALS_LISTING) return writeMaterialsFile(r);
  if (r.type == PROPERTY_LISTINGS) return writePropertiesFiles(r);
  const int result = writeChangesFiles(r);
  if (result == WRITTEN)
    writtenText.format("The list of the changes in version %s was written to:\n\n\"%s%s\"", r.version.text(),
                       r.directory.text(), r.fileName.text());
  if (result == TOO_MANY_MATERIALS) {
    status = false;
    statusText = "Too many materials";
  } else if (result == NOT_WRITABLE) {
    status = false;
    statusText = "unknown error";
  }
  return result;
}

void WriteMaterialListingsFiles::addFileError(const FXString& path) {
  status = false;
  if (!statusText.empty()) statusText += "\n";
  FXString s;
  statusText += s.format("Can't write file: \"%s\"", path.text());
}

FXString WriteMaterialListingsFiles::getPropertyNameListing() {
  const int longest = DefinePropNames::getMaxShortNameLength();
  FXString s, entry;
  for (int k = 0; k < DefinePropNames::NUM_PROPERTIES; ++k) {
    const int p = DefinePropNames::propertyOrderInUI[k];
    FXString symbol = DefinePropNames::propName(DefinePropNames::SHORT_SYMBOL, p);
    while (symbol.length() < longest) symbol += " ";
    s += entry.format("%s = %s\n", symbol.text(),
                      DefinePropNames::propName(DefinePropNames::LONG_NAME, p).text());
  }
  return s;
}

FXString WriteMaterialListingsFiles::getRoomTemperatureSinglePointDataBlurb() {
  FXString s;
  return s.format("Properties with a %c are single point room temperature values only.\n",
                  SINGLE_POINT_DATA_SYMBOL);
}

int WriteMaterialListingsFiles::writeMaterialsFile(const Request& r) {
  FXString path;
  path.format("%s%s_v%s.txt", r.directory.text(), r.fileName.text(), r.version.text());
  AtomicFileWriter out(path);
  FXString text, head;
  text = head.format("All of the materials and properties in %s v%s\n\n", r.programName.text(),
                     r.version.text());
  text += getPropertyNameListing() + "\n\n" + getRoomTemperatureSinglePointDataBlurb() + "\n";
  text += line('=', 400);

  const FXArray<Material>& mats = *r.materials;
  const int userBox = r.numListBoxes - 1;
  const ListBoxStruct& users = r.listBoxes[userBox];
  const int lastCounted = users.lastIndex >= users.firstIndex ? userBox : userBox - 1;
  const FXString breakLines = line('-', 600) + line('-', 600);
  bool ok = out.open();
  long n = 0, builtIn = 0;
  for (FXint k = 0; k < mats.no() && ok; ++k) {
    const Material& m = mats[k];
    text += m.getDisplayName() + "\t";
    for (int i = 0; i < DefinePropNames::NUM_PROPERTIES; ++i) {
      const int p = DefinePropNames::propertyOrderInUI[i];
      if (m.getAvailableProperty(p)) {
        text += DefinePropNames::propName(DefinePropNames::SHORT_SYMBOL, p);
        if (!m.anyCurveData(p)) text += "*";
      }
      text += "\t";
    }
    text += "\n";
    for (int j = 0; j < lastCounted; ++j) {
      const ListBoxStruct& box = r.listBoxes[j];
      if (box.lastIndex >= box.firstIndex && box.lastIndex == k) text += breakLines;
    }
    if (hasAnyCurveData(m)) {
      ++n;
      if (k < users.firstIndex) ++builtIn;
    }
    if ((k + 1) % MATERIALS_PER_BLOCK == 0) {
      ok = out.write(text);
      text.clear();
    }
  }
  text += line('=', 400);
  FXString count;
  if (n == builtIn)
    count.format("\nThere are currently %ld materials in the database\n", n);
  else
    count.format("\nThere are currently %ld materials in the database, %ld are from WEXO the other "
                 "%ld are yours\n", n, builtIn, n - builtIn);
  text += count;
  if (!(ok && out.write(text) && out.commit()))
    addFileError(path);
  else
    writtenText.format("The listing of the materials and properties was written to:\n\n\"%s\"", path.text());
  return WRITTEN;
}

FXString WriteMaterialListingsFiles::getFileName(int p, const FXString& version) {
  FXString raw;
  raw.format("%s_v%s.txt", DefinePropNames::propName(DefinePropNames::LONG_NAME, p).text(),
             version.text());
  FXString name;
  bool blank = false;
  for (FXint i = 0; i < raw.length(); ++i) {
    const unsigned char c = (unsigned char)raw[i];
    const bool kept = (c < 0x80 && std::isalnum(c)) || c == '\'' || c == '-' || c == '.';
    if (!kept) {
      blank = !name.empty();  // leading blanks go
      continue;
    }
    if (blank) name += "_";
    blank = false;
    name.append((FXchar)c);
  }
  return name;
}

int WriteMaterialListingsFiles::writePropertiesFiles(const Request& r) {
  const long lastBuiltIn = r.listBoxes[r.numListBoxes - 2].lastIndex;
  const FXArray<Material>& mats = *r.materials;
  for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p) {
    const FXString path = r.directory + getFileName(p, r.version);
    AtomicFileWriter out(path);
    bool ok = out.open();
    FXString text;
    int pending = 0;
    for (long k = 0; ok && k <= lastBuiltIn && k < mats.no(); ++k) {
      const Material& m = mats[(FXint)k];
      if (!m.getAvailableProperty(p)) continue;
      text += MakeWebPages::getDataSetsDescription(p, k, m, m.getDisplayName());
      if (r.separateMaterials) text += "\n";
      if (++pending > MATERIALS_PER_BLOCK) {
        if (r.encoding == UserLabels::PLAIN_TEXT_ENCODING)
          text.substitute(MakeWebPages::DATASET_LINE_SEPARATOR_WEB,
                          MakeWebPages::DATASET_LINE_SEPARATOR_TEXT);
        ok = out.write(text);
        text.clear();
        pending = 0;
      }
    }
    if (r.encoding == UserLabels::PLAIN_TEXT_ENCODING)
      text.substitute(MakeWebPages::DATASET_LINE_SEPARATOR_WEB,
                      MakeWebPages::DATASET_LINE_SEPARATOR_TEXT);
    if (!(ok && out.write(text) && out.commit())) addFileError(path);
  }
  if (status)
    writtenText.format("The datasets of the %d properties were written to %d text files in:\n\n\"%s\"",
                       DefinePropNames::NUM_PROPERTIES, DefinePropNames::NUM_PROPERTIES, r.directory.text());
  return WRITTEN;
}
