// The parameter (pa) and property (pr) ids of an opened Workbench file: read
// from its metadata, and used to renumber a material the program's writer
// made (with its fixed ids) before it is appended to that file.
#include <climits>
#include <cstdlib>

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

// The pa or pr id of an entry from one of its lines; false when the line holds neither.
bool idOfLine(const FXString& line, int* pa, int* pr) {
  if (line.find("id=\"pa") >= 0) {
    *pa = XmlMaterialsDatabase::idNumber(line);
    return true;
  }
  if (line.find("id=\"pr") >= 0) {
    *pr = XmlMaterialsDatabase::idNumber(line);
    return true;
  }
  return false;
}

std::vector<FXString> splitLines(const FXString& text) {
  std::vector<FXString> out;
  for (FXint at = 0; at < text.length();) {
    FXint lf = text.find('\n', at);
    if (lf < 0) lf = text.length();
    out.push_back(text.mid(at, lf - at));
    at = lf + 1;
  }
  return out;
}

}  // namespace

int XmlMaterialsDatabase::idNumber(const FXString& line) {
  FXString value = firstQuoted(line);
  value.substitute("pa", "", true);
  value.substitute("pr", "", true);
  char* stop = nullptr;
  const long n = std::strtol(value.text(), &stop, 10);
  if (value.empty() || stop == value.text() || n < 0 || n > MAX_ID) return -1;
  return (int)n;
}

bool XmlMaterialsDatabase::scanMetadata() {
  maxPaNumber = -1;
  maxPrNumber = -1;
  if (metadataSection.find('\n') < 0) return false;
  const std::vector<FXString> lines = splitLines(metadataSection);
  for (const char* opener : {"ParameterDetails id", "PropertyDetails id"}) {
    bool inEntry = false;
    for (size_t n = 0; n < lines.size(); ++n) {
      if (!inEntry) {
        inEntry = lines[n].find(opener) >= 0;
        continue;
      }
      if (lines[n].find("Name") < 0) continue;
      inEntry = false;
      int pa = -1, pr = -1;
      if (!(n >= 1 && idOfLine(lines[n - 1], &pa, &pr)) && n >= 2) idOfLine(lines[n - 2], &pa, &pr);
      const FXString name = elementText(lines[n], "<");
      if (!fileEntry(name, pa, pr)) {
        fail("File error", FXStringFormat("An unknown XML key could was found:\n\"%s\" (1)", name.text()));
        return false;
      }
    }
  }
  return true;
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
  // An opened file's lines keep their ends: an added material's take them too.
  Material m;
  m.text = inFileLineEnds(given);
  if (workbench) {
    if (renumberIds) {
      m.text = inFileLineEnds(renumber(given, "ParameterValue", "PropertyData"));
      FXString missing;
      for (int kind = 0; kind < NUM_META; ++kind)
        if (!metadataDefined[kind])
          missing += W::getZadarXML_WB_2_Meta_for_property(kind, useOldMTERefTName, true);
      if (!missing.empty()) {
        const FXString start = inFileLineEnds(W::metaSectionStartString());
        metadataSection.substitute(
            start, start + inFileLineEnds(renumber(missing, "ParameterDetails", "PropertyDetails")), true);
      }
    }
    for (const FXString& line : splitLines(m.text))
      if (FoxCompat::lowerAscii(line).find("<name>") >= 0) {
        m.name = elementText(line, "</");
        break;
      }
    for (const FXString& line : splitLines(m.text))
      if (key(line).find("<propertydataproperty=") >= 0) m.propertyIds += firstQuoted(line) + " ";
    // Listed by the names the saved file will give its ids, as when it is opened:
    // those of the opened file's metadata, else those the program writes.
    FXString names[NUM_PROPERTY_NAMES];
    propertyNames(metadataSection, names);
    bool anyName = false;
    for (const FXString& n : names) anyName = anyName || !n.empty();
    if (!anyName) propertyNames(W::getZadarXML_WB_2_Meta(true, useOldMTERefTName), names);
    m.properties = propertiesFromIds(m.propertyIds, names);
  } else {
    m.name = firstQuoted(m.text);
    m.classification = W::WEXO_CLASSIFICATION_NAME;
    m.properties = solidWorksProperties(m.text);
  }
  materials.push_back(m);
  return true;
}
