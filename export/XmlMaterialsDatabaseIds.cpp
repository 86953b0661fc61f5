// The parameter (pa) and property (pr) ids of an opened Workbench file: read
// from its metadata, and used to renumber a material the program's writer
// made (with its fixed ids) before it is appended to that file.
#include <climits>
#include <cstdlib>

#include "base/XmlScanner.h"
#include "export/WriteXMLDatabases.h"
#include "export/XmlMaterialsDatabase.h"

namespace {

using W = WriteXMLDatabases;

// Ids above this are not ids the program could number after: treated as none.
const long MAX_ID = 1000000;

// Where the metadata entry of a name goes: its metadata kind (-1 none),
// its pa slot and its pr slot (-1 none).
struct Slot {
  const char* name;
  int meta, pa, pr;
};

const Slot SLOTS[] = {
    {W::ZADAR_XML_WB_2_NAME_TEMPERATURE.text(), -1, 0, -1},
    {W::ZADAR_XML_WB_2_NAME_DENSITY.text(), 0, 1, 0},
    {W::ZADAR_XML_WB_2_NAME_TENSILE_YS.text(), 1, 2, 1},
    {W::ZADAR_XML_WB_2_NAME_UTS.text(), 2, 3, 2},
    {W::ZADAR_XML_WB_2_NAME_MTE.text(), 3, 4, 4},
    {W::ZADAR_XML_WB_2_NAME_MTE_ZERO_STRAIN_T.text(), 3, 5, 5},
    {W::ZADAR_XML_WB_2_NAME_MTE_ZERO_STRAIN_T_OLD.text(), 3, 5, 5},
    {W::ZADAR_XML_WB_2_NAME_MATERIAL_PROPERTY.text(), -1, 6, -1},
    {W::ZADAR_XML_WB_2_NAME_TC.text(), 5, 7, 6},
    {W::ZADAR_XML_WB_2_NAME_RHO.text(), 6, 8, 8},
    {W::ZADAR_XML_WB_2_NAME_YOUNGS_MODULUS.text(), 7, 9, -1},
    {W::ZADAR_XML_WB_2_NAME_POISSONS_RATIO.text(), -1, 10, -1},
    {W::ZADAR_XML_WB_2_NAME_BULK_MODULUS.text(), -1, 11, -1},
    {W::ZADAR_XML_WB_2_NAME_SHEAR_MODULUS.text(), -1, 12, -1},
    {W::ZADAR_XML_WB_2_NAME_STRESS.text(), -1, 13, -1},
    {W::ZADAR_XML_WB_2_NAME_PLASTIC_STRAIN.text(), -1, 14, -1},
    {W::ZADAR_XML_WB_2_NAME_ENGG_STRAIN.text(), -1, 15, -1},
    {W::ZADAR_XML_WB_2_NAME_ALT_STRESS.text(), 9, 16, -1},
    {W::ZADAR_XML_WB_2_NAME_R_RATIO.text(), -1, 17, -1},
    {W::ZADAR_XML_WB_2_NAME_CYCLES.text(), -1, 18, -1},
    {W::ZADAR_XML_WB_2_NAME_MAG_FLUX_DENSITY.text(), -1, 19, -1},
    {W::ZADAR_XML_WB_2_NAME_COMPRESSIVE_YS.text(), 12, 20, 3},
    {W::ZADAR_XML_WB_2_NAME_SH.text(), 4, 21, 7},
    {W::ZADAR_XML_WB_2_NAME_MAG_FIELD_INTENSITY.text(), 10, 22, -1},
    {W::ZADAR_XML_WB_2_NAME_OPTIONS.text(), -1, 23, -1},
    {W::ZADAR_XML_WB_2_NAME_RED.text(), -1, 24, -1},
    {W::ZADAR_XML_WB_2_NAME_GREEN.text(), -1, 25, -1},
    {W::ZADAR_XML_WB_2_NAME_BLUE.text(), -1, 26, -1},
    {W::ZADAR_XML_WB_2_NAME_ELASTICITY.text(), -1, -1, 9},
    {W::ZADAR_XML_WB_2_NAME_ISO_HARDENING.text(), 8, -1, 10},
    {W::ZADAR_XML_WB_2_NAME_SN_CURVE.text(), -1, -1, 11},
    {W::ZADAR_XML_WB_2_NAME_BH_CURVE.text(), 10, -1, 12},
    {W::ZADAR_XML_WB_2_NAME_UNIXIAL_TEST_DATA.text(), 11, -1, 13},
    {W::ZADAR_XML_WB_2_NAME_COLOR.text(), -1, -1, 14},
};

}  // namespace

int XmlMaterialsDatabase::idNumber(const FXString& line) { return idValue(firstQuoted(line)); }

int XmlMaterialsDatabase::idValue(const FXString& id) {
  FXString value = id;
  value.substitute("pa", "", true);
  value.substitute("pr", "", true);
  char* stop = nullptr;
  const long n = std::strtol(value.text(), &stop, 10);
  if (value.empty() || stop == value.text() || n < 0 || n > MAX_ID) return -1;
  return (int)n;
}

// Every entry is filed by its name, the parameters first, then the
// properties, each in file order; its id is that of its id attribute.
bool XmlMaterialsDatabase::scanMetadata() {
  maxPaNumber = -1;
  maxPrNumber = -1;
  const std::vector<MetadataEntry> entries = metadataEntries(metadataSection);
  for (bool parameters : {true, false})
    for (const MetadataEntry& e : entries) {
      if (e.parameter != parameters) continue;
      int pa = -1, pr = -1;
      if (e.id.left(2) == "pa")
        pa = idValue(e.id);
      else if (e.id.left(2) == "pr")
        pr = idValue(e.id);
      // Every id counts for the highest number, but only one of the
      // writer's form ("pa12", not "pa12z" or "pa012") is the id a
      // renumbered material names: another leaves its slot to be numbered.
      if (pa > maxPaNumber) maxPaNumber = pa;
      if (pr > maxPrNumber) maxPrNumber = pr;
      if (pa >= 0 && e.id != FXStringFormat("pa%d", pa)) pa = -1;
      if (pr >= 0 && e.id != FXStringFormat("pr%d", pr)) pr = -1;
      if (!fileEntry(e.name, pa, pr)) {
        fail("File error", FXStringFormat("An unknown XML key could was found:\n\"%s\" (1)", e.name.text()));
        return false;
      }
    }
  return true;
}

// The ParameterDetails and PropertyDetails elements that have an id, each
// with the text of its first Name element of its own (not that of a unit).
std::vector<XmlMaterialsDatabase::MetadataEntry> XmlMaterialsDatabase::metadataEntries(const FXString& metadata) {
  std::vector<MetadataEntry> entries;
  struct Open {
    int entry;   ///< the entry this element is, -1 for none
    int nameOf;  ///< the entry this Name element names, -1 for none
    FXint textBegin;
  };
  std::vector<Open> open;
  std::vector<bool> named;  // of each entry: its Name came
  XmlScanner scanner(metadata, false);
  XmlScanner::Token t;
  while (scanner.next(&t)) {
    const FXString name = FoxCompat::lowerAscii(t.name);
    if (t.kind == XmlScanner::Token::START) {
      Open o = {-1, -1, t.end};
      FXString id;
      const bool details = name == "parameterdetails" || name == "propertydetails";
      if (details && scanner.value(t, "id", &id)) {
        o.entry = (int)entries.size();
        entries.push_back({name == "parameterdetails", id, FXString()});
        named.push_back(false);
      } else if (name == "name" && !open.empty() && open.back().entry >= 0 && !named[open.back().entry]) {
        o.nameOf = open.back().entry;
        named[o.nameOf] = true;
      }
      open.push_back(o);
    } else if (t.kind == XmlScanner::Token::END && !open.empty()) {
      const Open o = open.back();
      open.pop_back();
      if (o.nameOf >= 0 && t.begin > o.textBegin)
        entries[o.nameOf].name = metadata.mid(o.textBegin, t.begin - o.textBegin);
    }
  }
  return entries;
}

bool XmlMaterialsDatabase::fileEntry(const FXString& name, int pa, int pr) {
  if (pa > maxPaNumber) maxPaNumber = pa;
  if (pr > maxPrNumber) maxPrNumber = pr;
  for (const Slot& s : SLOTS) {
    if (name != s.name) continue;
    if (s.meta >= 0) metadataDefined[s.meta] = true;
    if (s.pa >= 0 && s.pr >= 0) {
      if (pa >= 0)
        paNumbers[s.pa] = pa;
      else
        prNumbers[s.pr] = pr;
    } else if (s.pa >= 0) {
      paNumbers[s.pa] = pa;
    } else {
      prNumbers[s.pr] = pr;
    }
    return true;
  }
  return false;
}

void XmlMaterialsDatabase::numberUnmatchedIds() {
  for (int& id : paNumbers)
    if (id == -1) id = ++maxPaNumber;
  for (int& id : prNumbers)
    if (id == -1) id = ++maxPrNumber;
}

FXString XmlMaterialsDatabase::renumber(const FXString& text, const char* parameterTag,
                                        const char* propertyTag) const {
  if (text.find('\n') < 0) return text;
  FXString out;
  FXint at = 0;
  for (FXint lf; (lf = text.find('\n', at)) >= 0; at = lf + 1) {
    FXString line = text.mid(at, lf - at + 1);
    const bool parameter = line.find("\"pa") >= 0 && line.find(parameterTag) >= 0;
    const bool property = !parameter && line.find("\"pr") >= 0 && line.find(propertyTag) >= 0;
    if (parameter || property) {
      const int k = idNumber(line);
      const int* map = parameter ? paNumbers : prNumbers;
      const int size = parameter ? NUM_PA : NUM_PR;
      const char* prefix = parameter ? "pa" : "pr";
      if (k >= 0 && k < size && map[k] != k && map[k] != -1)
        line.substitute(FXStringFormat("\"%s%d\"", prefix, k), FXStringFormat("\"%s%d\"", prefix, map[k]), true);
    }
    out += line;
  }
  return out + text.mid(at, text.length() - at);
}

bool XmlMaterialsDatabase::add(const FXString& given, bool renumberIds) {
  notices.clear();
  if (given.empty()) {
    warn("Material", "No material was selected so nothing was added to the database.");
    return false;
  }
  if (count() >= MAX_MATERIALS) {
    warn("Material", FXStringFormat("The database already holds %d materials, the most it can hold, so "
                                    "nothing was added.",
                                    MAX_MATERIALS));
    return false;
  }
  // In the file's encoding, or not at all: a character it cannot hold in a
  // comment would be read as another one.
  FXString text, refused;
  if (!encoding().encode(given, &text, &refused)) {
    fail("Material", FXStringFormat("The material was not added: %s cannot be written in the file's encoding %s.",
                                    refused.text(), encoding().name.text()));
    return false;
  }
  // An opened file's lines keep their ends: an added material's take them too.
  Material m;
  m.text = inFileLineEnds(text);
  if (workbench && renumberIds) {
    m.text = inFileLineEnds(renumber(text, "ParameterValue", "PropertyData"));
    addMetadataFor(text);
  }
  // Named and listed from its text as an opened material is.
  takeParts(&m);
  if (workbench) {
    // Listed by the names the saved file will give its ids, as when it is opened:
    // those of the opened file's metadata, else those the program writes.
    FXString names[NUM_PROPERTY_NAMES];
    propertyNames(metadataSection, names);
    bool anyName = false;
    for (const FXString& n : names) anyName = anyName || !n.empty();
    if (!anyName) propertyNames(W::getZadarXML_WB_2_Meta(true, useOldMTERefTName), names);
    m.properties = propertiesFromIds(m.propertyIds, names);
  } else {
    m.classification = W::WEXO_CLASSIFICATION_NAME;
  }
  materials.push_back(m);
  return true;
}
