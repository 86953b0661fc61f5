// Composing the whole file back and saving it.  An opened file is written
// as its own bytes with the pieces that changed spliced in: each material
// as it is now (nothing for one removed), the metadata as it is now, and
// the added materials at their place.  A new database is written in the
// program's own layout.
#include <algorithm>
#include <cstring>

#include "base/AtomicFileWriter.h"
#include "base/XmlScanner.h"
#include "export/WriteXMLDatabases.h"
#include "export/XmlMaterialsDatabase.h"

namespace {

using W = WriteXMLDatabases;

bool flagged(const std::vector<bool>& flags, size_t row) { return row < flags.size() && flags[row]; }

}  // namespace

// The declaration's whole encoding name is replaced: "UTF-16LE" or "UTF-32"
// left as "utf-8LE" or "UTF-32" would send every other reader astray.
void XmlMaterialsDatabase::markHeaderUtf8() {
  FXint begin = 0, end = 0;
  if (readAsPlainText || !XmlScanner::declaredEncoding(header, &begin, &end) || end < 0) return;
  header.replace(begin, end - begin, "utf-8");
}

FXString XmlMaterialsDatabase::inFileLineEnds(const FXString& text) const {
  if (lineEnd == "\n") return text;
  FXString out = text;
  out.substitute("\n", lineEnd, true);
  return out;
}

std::vector<XmlMaterialsDatabase::Piece> XmlMaterialsDatabase::pieces() const {
  std::vector<Piece> out;
  std::vector<bool> present(places.size(), false);
  for (int row = 0; row < count(); ++row) {
    const int place = materials[row].place;
    if (place < 0 || place >= (int)places.size()) continue;
    out.push_back({places[place], row});
    present[place] = true;
  }
  for (size_t k = 0; k < places.size(); ++k)
    if (!present[k]) out.push_back({places[k], REMOVED});
  if (metadataPlace.begin >= 0) out.push_back({metadataPlace, METADATA});
  if (addedPlace >= 0) out.push_back({{addedPlace, addedPlace + (addedOpensRoot.empty() ? 0 : 2)}, ADDED});
  // In file order; the added materials go before a piece that starts where they do.
  std::stable_sort(out.begin(), out.end(), [](const Piece& a, const Piece& b) {
    return a.range.begin != b.range.begin ? a.range.begin < b.range.begin : a.range.end < b.range.end;
  });
  return out;
}

// The bytes of a text's element: without the blanks before it and the
// blanks and line ends after it.
XmlMaterialsDatabase::Range XmlMaterialsDatabase::elementIn(const FXString& text) {
  FXint from = 0, to = text.length();
  while (from < to && (text[from] == ' ' || text[from] == '\t')) ++from;
  while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t' || text[to - 1] == '\r' || text[to - 1] == '\n'))
    --to;
  return {from, to};
}

FXString XmlMaterialsDatabase::element(const FXString& text) {
  const Range e = elementIn(text);
  return text.mid(e.begin, e.end - e.begin);
}

// A piece as written; without `elements` only what lies around the
// elements of the materials and the metadata (their indentation and line
// ends, the lines of an added classification).
FXString XmlMaterialsDatabase::pieceText(const Piece& piece, const std::vector<bool>& removed, bool elements,
                                         bool lineStarted) const {
  const auto written = [elements](const FXString& text) {
    if (elements) return text;
    const Range e = elementIn(text);
    return text.left(e.begin) + text.mid(e.end, text.length() - e.end);
  };
  if (piece.row >= 0) return flagged(removed, piece.row) ? FXString() : written(materials[piece.row].text);
  if (piece.row == METADATA) return written(metadataSection);
  if (piece.row != ADDED) return "";
  FXString texts;
  bool any = false;
  for (int row = 0; row < count(); ++row)
    if (materials[row].place < 0 && !flagged(removed, row)) {
      any = true;
      texts += written(materials[row].text);
    }
  if (!any) return addedOpensRoot.empty() ? "" : "/>";
  // After a tag that shares its line with more, they start a line of their own.
  const FXString lineBreak = lineStarted ? FXString() : lineEnd;
  if (!addedInOwnClassification) return lineBreak + texts;
  const FXString wrapper = W::getSolidWorksClassification(W::WEXO_CLASSIFICATION_NAME, "");
  const FXint firstLine = wrapper.find('\n') + 1;
  const FXString classification = lineBreak + inFileLineEnds(wrapper.left(firstLine)) + texts +
                                  inFileLineEnds(wrapper.mid(firstLine, wrapper.length() - firstLine));
  return addedOpensRoot.empty() ? classification : ">" + classification + "</" + addedOpensRoot + ">";
}

char XmlMaterialsDatabase::lastByte(const Piece& piece, const std::vector<bool>& removed) const {
  const FXString* text = piece.row >= 0 && !flagged(removed, piece.row) ? &materials[piece.row].text
                         : piece.row == METADATA                     ? &metadataSection
                                                                     : nullptr;
  return text && !text->empty() ? (*text)[text->length() - 1] : 0;
}

// Whether a line is started before the added materials is told from the
// file as written with its elements, so that the texts around the
// elements alone, which the read-back compares, take the same line end.
FXString XmlMaterialsDatabase::spliced(const std::vector<bool>& removed, bool elements) const {
  const std::vector<Piece> all = pieces();
  FXString out = byteOrderMark + header;  // the header may have its declaration changed
  char last = header.empty() ? '\n' : header[header.length() - 1];
  FXint at = all.empty() ? source.length() : all[0].range.begin;
  for (const Piece& p : all) {
    const FXString between = source.mid(at, p.range.begin - at);
    if (!between.empty()) last = between[between.length() - 1];
    out += between;
    out += pieceText(p, removed, elements, last == '\n');
    if (lastByte(p, removed)) last = lastByte(p, removed);
    at = p.range.end;
  }
  return out + source.mid(at, source.length() - at);
}

std::vector<int> XmlMaterialsDatabase::writeOrder(const std::vector<bool>& removed) const {
  std::vector<int> rows;
  if (!source.empty()) {
    for (const Piece& p : pieces()) {
      if (p.row >= 0 && !flagged(removed, p.row)) rows.push_back(p.row);
      if (p.row == ADDED)
        for (int row = 0; row < count(); ++row)
          if (materials[row].place < 0 && !flagged(removed, row)) rows.push_back(row);
    }
    return rows;
  }
  if (workbench) {
    for (int row = 0; row < count(); ++row)
      if (!flagged(removed, row)) rows.push_back(row);
    return rows;
  }
  // SOLIDWORKS: each classification once, in the order its name first occurs.
  std::vector<FXString> done;
  for (int row = 0; row < count(); ++row) {
    if (flagged(removed, row)) continue;
    const FXString& name = materials[row].classification;
    bool seen = false;
    for (const FXString& d : done) seen = seen || d == name;
    if (seen) continue;
    done.push_back(name);
    for (int r = row; r < count(); ++r)
      if (!flagged(removed, r) && materials[r].classification == name) rows.push_back(r);
  }
  return rows;
}

FXString XmlMaterialsDatabase::fileStart(bool workbench, const FXString& versionMajor,
                                         const FXString& versionMinor) {
  return workbench ? W::getZadarXML_WB_2_FileStart(versionMajor, versionMinor) : W::getSolidWorksFileStart();
}

FXString XmlMaterialsDatabase::compose(bool newDatabase, const std::vector<bool>& removed,
                                       const FXString& versionMajor, const FXString& versionMinor) const {
  if (!newDatabase && !source.empty()) return spliced(removed, true);
  FXString out = fileStart(workbench, versionMajor, versionMinor);
  const std::vector<int> rows = writeOrder(removed);
  if (workbench) {
    for (int row : rows) out += materials[row].text;
    return out + metadataSection + W::getZadarXML_WB_2_FileEnd();
  }
  // A new database's materials all belong to the program's classification.
  for (size_t at = 0; at < rows.size();) {
    const FXString& name = materials[rows[at]].classification;
    FXString texts;
    for (; at < rows.size() && materials[rows[at]].classification == name; ++at) texts += materials[rows[at]].text;
    out += W::getSolidWorksClassification(name, texts);
  }
  return out + W::getSolidWorksFileEnd();
}

XmlMaterialsDatabase::SaveResult XmlMaterialsDatabase::save(const FXString& path, bool newDatabase,
                                                            const std::vector<bool>& removed,
                                                            const FXString& versionMajor,
                                                            const FXString& versionMinor) {
  const FXString text = compose(newDatabase, removed, versionMajor, versionMinor);
  const std::vector<int> rows = writeOrder(removed);
  AtomicFileWriter writer(path);
  saveError = "";
  if (!writer.open()) return NOT_WRITTEN;
  const bool written =
      writer.write(text) && writer.commit([&](const FXString& writtenPath) { return readsBackAs(writtenPath, rows); });
  if (!written && writer.checkFailed()) {
    XmlMaterialsDatabase back(workbench);
    if (back.readBytes(text, "")) saveError = undefinedId(back, rows);
    return NOT_READ_BACK;
  }
  if (!written) {
    saveError = strerror(writer.errorNumber());
    return WRITE_FAILED;
  }
  diskPath = path;
  diskBytes = text;
  return SAVED;
}

bool XmlMaterialsDatabase::bytesReadBackAs(const FXString& bytes, const std::vector<int>& rows) const {
  XmlMaterialsDatabase back(workbench);
  if (!back.readBytes(bytes, "") || back.count() != (int)rows.size()) return false;
  // A material using an id the metadata does not define is read wrong by
  // the program the file is for.
  if (!undefinedId(back, rows).empty()) return false;
  // In an opened file an element's blanks and line ends are compared with
  // the rest of the file: which of them it takes as its own depends on
  // what stands beside it, which a change may have moved.
  const bool opened = !source.empty();
  const auto same = [opened](const FXString& a, const FXString& b) {
    return opened ? element(a) == element(b) : a == b;
  };
  for (size_t at = 0; at < rows.size(); ++at) {
    const Material& meant = materials[rows[at]];
    const Material& read = back.materials[at];
    if (read.name != meant.name || !same(read.text, meant.text)) return false;
    if (!workbench && read.classification != meant.classification) return false;
  }
  if (!opened) return true;
  // An opened file: all around its materials as it was, its metadata as it is now.
  std::vector<bool> notWritten(materials.size(), true);
  for (int row : rows) notWritten[row] = false;
  if (workbench && !same(back.metadataSection, metadataSection)) return false;
  return back.spliced({}, false) == spliced(notWritten, false);
}
