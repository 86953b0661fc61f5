// The metadata a material appended to an opened Workbench file needs: the
// entries of the program's writer for the ids it uses and for the kinds of
// property the file lacks, each once and only where the file has none of
// its own, put in after the start tag of the file's Metadata wherever it
// stands.  And the check that every id an added material uses is defined.
#include "base/XmlScanner.h"
#include "export/ExportText.h"
#include "export/WriteXMLDatabases.h"
#include "export/XmlMaterialsDatabase.h"

namespace {

using W = WriteXMLDatabases;

// One ParameterDetails or PropertyDetails entry of the program's writer:
// its id (pa or pr and the number), the metadata kind it belongs to (-1
// for the temperature and the appearance) and its lines.
struct WriterEntry {
  bool parameter;
  int id;
  int kind;
  FXString text;
};

// The entries of a group of the writer's metadata, in its order.
void addEntries(const FXString& group, int kind, std::vector<WriterEntry>* out) {
  for (FXint at = 0; at < group.length();) {
    const FXint lf = group.find('\n', at);
    if (lf < 0) return;
    const FXString first = group.mid(at, lf - at);
    const bool parameter = first.find("<ParameterDetails") >= 0;
    const FXString close = parameter ? "</ParameterDetails>\n" : "</PropertyDetails>\n";
    const FXint end = group.find(close, at);
    if (end < 0) return;
    out->push_back({parameter, XmlMaterialsDatabase::idNumber(first), kind, group.mid(at, end + close.length() - at)});
    at = end + close.length();
  }
}

// Every entry the writer puts in a new file, in its order.
std::vector<WriterEntry> writerEntries(bool oldName) {
  std::vector<WriterEntry> out;
  addEntries(W::getAppearanceMetaString(), -1, &out);
  addEntries(W::getZadarXML_WB_2_Meta_for_temperature(), -1, &out);
  for (int kind = 0; kind < XmlMaterialsDatabase::NUM_META; ++kind)
    addEntries(W::getZadarXML_WB_2_Meta_for_property(kind, oldName, true), kind, &out);
  return out;
}

}  // namespace

std::vector<XmlMaterialsDatabase::IdUse> XmlMaterialsDatabase::idsUsed(const FXString& text) {
  std::vector<IdUse> used;
  XmlScanner scanner(text, false);
  XmlScanner::Token t;
  FXString id;
  while (scanner.next(&t)) {
    if (t.kind != XmlScanner::Token::START) continue;
    const FXString name = FoxCompat::lowerAscii(t.name);
    if (name == "parametervalue" && scanner.value(t, "parameter", &id)) used.push_back({true, id});
    if (name == "propertydata" && scanner.value(t, "property", &id)) used.push_back({false, id});
  }
  return used;
}

// The writer's entries of the ids the material uses and of the kinds the
// file lacks, without those the file defines or was given already.
FXString XmlMaterialsDatabase::missingMetadata(const FXString& material, std::vector<WriterId>* added) const {
  const std::vector<IdUse> used = idsUsed(material);
  FXString missing;
  for (const WriterEntry& e : writerEntries(useOldMTERefTName)) {
    if (e.id < 0 || e.id >= (e.parameter ? NUM_PA : NUM_PR) || (e.parameter ? paInFile : prInFile)[e.id]) continue;
    bool needed = e.kind >= 0 && !metadataDefined[e.kind];
    for (const IdUse& u : used) needed = needed || (u.parameter == e.parameter && idValue(u.id) == e.id);
    if (!needed) continue;
    missing += e.text;
    added->push_back({e.parameter, e.id});
  }
  return missing;
}

// After the Metadata's start tag: on the next line when the tag ends its
// line, else on a line of their own after it; an empty Metadata is opened
// for them.
void XmlMaterialsDatabase::insertMetadata(const FXString& entries) {
  XmlScanner scanner(metadataSection, false);
  XmlScanner::Token t;
  if (!scanner.next(&t) || t.kind != XmlScanner::Token::START) return;
  if (metadataSection.mid(t.end - 2, 2) == "/>") {
    metadataSection.replace(t.end - 2, 2, ">" + lineEnd + entries + "</" + t.name + ">");
  } else if (metadataSection.mid(t.end, lineEnd.length()) == lineEnd) {
    metadataSection.insert(t.end + lineEnd.length(), entries);
  } else {
    metadataSection.insert(t.end, lineEnd + entries);
  }
}

void XmlMaterialsDatabase::addMetadataFor(const FXString& material) {
  // A file never opened has no Metadata of its own: a new database is
  // given the whole of the writer's at its save.
  if (metadataPlace.begin < 0) return;
  std::vector<WriterId> added;
  const FXString missing = missingMetadata(material, &added);
  if (missing.empty()) return;
  insertMetadata(inFileLineEnds(renumber(missing, "ParameterDetails", "PropertyDetails")));
  for (const WriterId& a : added) (a.parameter ? paInFile : prInFile)[a.number] = true;
}

FXString XmlMaterialsDatabase::undefinedId(const XmlMaterialsDatabase& back, const std::vector<int>& rows) const {
  if (!workbench) return "";
  const std::vector<MetadataEntry> defined = metadataEntries(back.metadataSection);
  for (size_t at = 0; at < rows.size() && at < back.materials.size(); ++at) {
    if (materials[rows[at]].place >= 0) continue;  // a material of the file, as the file has it
    for (const IdUse& u : idsUsed(back.materials[at].text)) {
      bool found = false;
      for (const MetadataEntry& e : defined) found = found || (e.parameter == u.parameter && e.id == u.id);
      if (!found)
        return FXStringFormat("the material \"%s\" uses the %s id \"%s\", which its metadata does not define",
                              ExportText::fromXml(back.materials[at].name).text(),
                              u.parameter ? "parameter" : "property", u.id.text());
    }
  }
  return "";
}
