// The materials listing and the per-property data-set listings.  A built-in
// record is read from the compiled record index: the listings build no
// data tree.
#include "export/WriteMaterialListingsFiles.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/DeferredSetSources.h"
#include "data/RecordIndex.h"
#include "export/BackgroundCommits.h"
#include "export/ExportFiles.h"
#include "export/ListingLabelCache.h"
#include "base/AtomicFileWriter.h"

namespace {

FXString line(char c, int n) {
  FXString s;
  s.assign(c, n);
  return s + "\n";
}

// The search ends at the first property with curve data; a material with only single values gives
// false.
bool hasAnyCurveData(const Material& m) {
  for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p)
    if (RecordIndex::hasCurveData(m, p)) return true;
  return false;
}

// Writes a block of entries; in plain text the HTML form of the entry
// separator is written as text.
bool writeBlock(const WriteMaterialListingsFiles::Request& r, AtomicFileWriter& out, const std::string& block) {
  const char* web = MakeWebPages::DATASET_LINE_SEPARATOR_WEB.text();
  // Most of the cost is avoided when there is nothing to replace: the bytes go out as they are,
  // and the conversion to FXString is made only for plain text that holds the web separator.
  if (r.encoding != UserLabels::PLAIN_TEXT_ENCODING || block.find(web) == std::string::npos)
    return out.write(block.data(), (FXlong)block.size());
  FXString text(block.data(), (FXint)block.size());
  text.substitute(web, MakeWebPages::DATASET_LINE_SEPARATOR_TEXT);
  return out.write(text);
}

}  // namespace

// Creates the folder, clears old temporary files and then hands over to the writer for the
// requested type. For the two listings a failed file shows in status and statusText, not in the
// return value, so callers need to look at status as well.
int WriteMaterialListingsFiles::writeFiles(const Request& r) {
  status = true;
  writtenText = "";
  if (!ExportFiles::makeFolder(r.directory)) {
    status = false;
    statusText.format("can't create the directory \"%s\"", r.directory.text());
    return NO_DIRECTORY;
  }
  // The unfinished files of a run killed half-way (those of a run under way
  // in another program stay: it holds them).
  AtomicFileWriter::removeStaleTemporaryFiles(r.directory);
  if (r.type == MATERIALS_LISTING) return writeMaterialsFile(r);
  if (r.type == PROPERTY_LISTINGS) return writePropertiesFiles(r);
  const int result = writeChangesFiles(r);
  if (result == WRITTEN)
    writtenText.format("The list of the changes in version %s was written to:\n\n\"%s%s\"", r.version.text(),
                       r.directory.text(), r.fileName.text());
  // This result comes with a file that was written but whose list stopped at MAX_LISTED_MATERIALS.
  // A failed write takes precedence and arrives as NOT_WRITABLE.
  if (result == TOO_MANY_MATERIALS) {
    status = false;
    statusText = "Too many materials";
  } else if (result == NOT_WRITABLE) {
    addFileError(r.directory + r.fileName, changesWriteError);
  }
  return result;
}

// Messages add up, one below the other, so a run over many files can report each failure. An error
// number of 0 leaves out the system's reason.
void WriteMaterialListingsFiles::addFileError(const FXString& path, int errorNumber) {
  status = false;
  if (!statusText.empty()) statusText += "\n";
  FXString s;
  statusText += s.format("Can't write file: \"%s\"", path.text());
  if (errorNumber) statusText += s.format(":\n%s.", strerror(errorNumber));
}

// Symbols are padded to the longest one so that the equals signs line up.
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
  // The last list box holds the user's materials, those before it the built-in ones.
  const int userBox = r.numListBoxes - 1;
  const ListBoxStruct& users = r.listBoxes[userBox];
  // Breaks are drawn only between groups. With 5 boxes, userBox is 4: if it has materials, boxes 0
  // to 3 end in a break; if it is empty, only boxes 0 to 2 do, so no break trails the last
  // built-in group.
  const int lastCounted = users.lastIndex >= users.firstIndex ? userBox : userBox - 1;
  const FXString breakLines = line('-', 600) + line('-', 600);
  bool ok = out.open();
  long n = 0, builtIn = 0;
  for (FXint k = 0; k < mats.no() && ok; ++k) {
    const Material& m = mats[k];
    text += m.getDisplayName() + "\t";
    for (int i = 0; i < DefinePropNames::NUM_PROPERTIES; ++i) {
      const int p = DefinePropNames::propertyOrderInUI[i];
      if (RecordIndex::offers(m, p)) {
        text += DefinePropNames::propName(DefinePropNames::SHORT_SYMBOL, p);
        if (!RecordIndex::hasCurveData(m, p)) text += "*";
      }
      // The tab is written for a missing property too, which keeps each property in its own
      // column.
      text += "\t";
    }
    text += "\n";
    for (int j = 0; j < lastCounted; ++j) {
      const ListBoxStruct& box = r.listBoxes[j];
      // An empty box has its last index below its first and must not draw a break.
      if (box.lastIndex >= box.firstIndex && box.lastIndex == k) text += breakLines;
    }
    // The totals count only materials with curve data, although each material gets a row.
    if (hasAnyCurveData(m)) {
      ++n;
      if (k < users.firstIndex) ++builtIn;
    }
    // Writing in blocks bounds the memory held; a failed write also ends the loop through ok. The
    // rows after the last full block go out with the totals.
    if ((k + 1) % MATERIALS_PER_BLOCK == 0) {
      ok = out.write(text);
      text.clear();
    }
  }
  text += line('=', 400);
  FXString count;
  // With n = 120 and builtIn = 117 the text names 120, 117 and 3. The short form also serves a
  // user whose own materials have no curve data.
  if (n == builtIn)
    count.format("\nThere are currently %ld materials in the database\n", n);
  else
    count.format("\nThere are currently %ld materials in the database, %ld are from WEXO the other "
                 "%ld are yours\n", n, builtIn, n - builtIn);
  text += count;
  // The commit is reached only when the open and each write succeeded.
  if (!(ok && out.write(text) && out.commit()))
    addFileError(path, out.errorNumber());
  else
    writtenText.format("The listing of the materials and properties was written to:\n\n\"%s\"", path.text());
  return WRITTEN;
}

// Each run of other characters becomes one underscore, and a run at the start or end is dropped.
// "Heat capacity (Cp)_v7.txt" gives "Heat_capacity_Cp_v7.txt": the blank and bracket before "Cp"
// merge, as do the bracket and underscore after it.
FXString WriteMaterialListingsFiles::getFileName(int p, const FXString& version) {
  FXString raw;
  raw.format("%s_v%s.txt", DefinePropNames::propName(DefinePropNames::LONG_NAME, p).text(),
             version.text());
  FXString name;
  bool blank = false;
  for (FXint i = 0; i < raw.length(); ++i) {
    const unsigned char c = (unsigned char)raw[i];
    // The test for ASCII comes first, so the locale cannot let other bytes into a file name.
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
  {
    // The listings read the whole index: after each property the pages
    // they read go back, and those resident before (what the searches
    // read) stay.  The ranges one property lists are mostly those of the
    // next and are kept (ListingLabelCache::forgetRanges).
    const std::vector<bool> resident = DeferredSetSources::residentIndexPages();
    ListingLabelCache labels(MakeWebPages::listingFormatting());
    // A file's commit waits for its bytes to reach the disk: the next file
    // is written meanwhile, and the failures are told in the files' order.
    BackgroundCommits commits([this](const FXString& path, int errorNumber) { addFileError(path, errorNumber); });
    // One text for every block of every file: its memory is touched once.
    std::string text;
    // What each built-in material offers, read once for the 52 files.
    const long lastBuiltIn = std::min<long>(r.listBoxes[r.numListBoxes - 2].lastIndex, r.materials->no() - 1);
    // Position k here is also the material's index in the array. Without built-in materials
    // lastBuiltIn is -1 and the vector is empty; user materials lie past its end and are therefore
    // not listed.
    std::vector<std::uint64_t> offered((std::size_t)std::max(lastBuiltIn + 1, 0L));
    for (long k = 0; k <= lastBuiltIn; ++k) offered[(std::size_t)k] = RecordIndex::offeredProperties((*r.materials)[(FXint)k]);
    for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p) {
      const FXString path = r.directory + getFileName(p, r.version);
      bool whole = false;
      std::unique_ptr<AtomicFileWriter> written = writePropertyFile(r, p, path, offered, labels, text, &whole);
      labels.forgetRanges();
      DeferredSetSources::releaseIndexPagesBut(resident);
      if (whole) {
        // The writer changes owner here, so it must not be used afterwards in this loop.
        commits.commit(path, std::move(written));
      } else {
        // Waiting for the earlier commits first puts their failures ahead of this one in
        // statusText.
        commits.finish();
        addFileError(path, written->errorNumber());
      }
    }
    // The last commits can still fail, so they must be finished before status is read below.
    commits.finish();
  }
  if (status)
    writtenText.format("The datasets of the %d properties were written to %d text files in:\n\n\"%s\"",
                       DefinePropNames::NUM_PROPERTIES, DefinePropNames::NUM_PROPERTIES, r.directory.text());
  return WRITTEN;
}

// Writes the file's contents but leaves the commit to the caller, which gets the writer back
// together with *whole. After a failure the writer is still returned, as the caller reads its
// error number.
std::unique_ptr<AtomicFileWriter> WriteMaterialListingsFiles::writePropertyFile(
    const Request& r, int p, const FXString& path, const std::vector<std::uint64_t>& offered,
    ListingLabelCache& labels, std::string& text, bool* whole) {
  const FXArray<Material>& mats = *r.materials;
  auto out = std::make_unique<AtomicFileWriter>(path);
  bool ok = out->open();
  text.clear();  // grows without a copy at each material
  int pending = 0;
  // The one must be 64 bits wide before the shift: property ids run to 51, beyond what a 32-bit
  // int can hold.
  const std::uint64_t bit = std::uint64_t(1) << p;
  for (std::size_t k = 0; ok && k < offered.size(); ++k) {
    if (!(offered[k] & bit)) continue;
    const Material& m = mats[(FXint)k];
    MakeWebPages::appendDataSetsDescription(text, p, (long)k, m, m.getDisplayName(), labels);
    if (r.separateMaterials) text += "\n";
    // Only materials that offer the property count. With a limit of 100, the block goes out after
    // the 101st.
    if (++pending > MATERIALS_PER_BLOCK) {
      ok = writeBlock(r, *out, text);
      text.clear();
      pending = 0;
    }
  }
  *whole = ok && writeBlock(r, *out, text);
  // The text is shared by all the property files, so it is handed back empty.
  text.clear();
  return out;
}
