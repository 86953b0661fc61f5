// The ZADAR Workbench 12+ engineering-data file: its frame and the metadata
// section that declares every parameter ("pa") and property ("pr") id.
#include "export/WriteXMLDatabases.h"

namespace {

using W = WriteXMLDatabases;

// Each level of nesting adds two spaces: the Metadata element stands at 6, its details entries at
// 8, their Name and Units at 10, a Unit at 12 and the Name in a Unit at 14.
const char* const PADDING_1 = "      ";
const char* const PADDING_2 = "        ";
const char* const PADDING_3 = "          ";
const char* const PADDING_UNIT = "            ";
const char* const PADDING_UNIT_NAME = "              ";

// One unit of a parameter's unit set; power 1 is written without attribute.
struct Unit {
  const char* name;
  int power;
};

// The name goes into the markup as it stands, here and in the two builders below, so it must
// already be valid XML text.
FXString unitlessParameter(int id, const FXString& name) {
  FXString s;
  s.format("%s<ParameterDetails id=\"pa%d\">\n%s<Name>%s</Name>\n%s<Unitless />\n%s</ParameterDetails>\n",
           PADDING_2, id, PADDING_3, name.text(), PADDING_3, PADDING_2);
  return s;
}

// Builds one parameter entry whose units multiply together in the order given. Density passes kg
// with power 1 and m with power -3, which gives a plain Unit for kg followed by a Unit with
// power="-3" for m, that is kg per cubic metre. A null unitSetName leaves out the name attribute
// of Units.
FXString parameter(int id, const FXString& name, const char* unitSetName,
                   std::initializer_list<Unit> units) {
  // format() replaces what line held before, so each piece has to be appended to s before the next
  // one is formatted.
  FXString s, line;
  line.format("%s<ParameterDetails id=\"pa%d\">\n%s<Name>%s</Name>\n", PADDING_2, id, PADDING_3,
              name.text());
  s += line;
  if (unitSetName)
    line.format("%s<Units name=\"%s\">\n", PADDING_3, unitSetName);
  else
    line.format("%s<Units>\n", PADDING_3);
  s += line;
  for (const Unit& u : units) {
    if (u.power == 1)
      line.format("%s<Unit>\n", PADDING_UNIT);
    else
      line.format("%s<Unit power=\"%d\">\n", PADDING_UNIT, u.power);
    s += line;
    line.format("%s<Name>%s</Name>\n%s</Unit>\n", PADDING_UNIT_NAME, u.name, PADDING_UNIT);
    s += line;
  }
  line.format("%s</Units>\n%s</ParameterDetails>\n", PADDING_3, PADDING_2);
  return s + line;
}

// Here Unitless comes before Name, the reverse of a unitless parameter. A property entry carries
// no units of its own; those stand in the parameter entries.
FXString property(int id, const FXString& name) {
  FXString s;
  s.format("%s<PropertyDetails id=\"pr%d\">\n%s<Unitless />\n%s<Name>%s</Name>\n%s</PropertyDetails>\n",
           PADDING_2, id, PADDING_3, PADDING_3, name.text(), PADDING_2);
  return s;
}

// Kind 3 needs this name twice, for pa5 and for pr5. Taking both from here keeps the two entries
// in the same wording, old or new.
FXString referenceTemperatureName(bool old) {
  return old ? W::ZADAR_XML_WB_2_NAME_MTE_ZERO_STRAIN_T_OLD : W::ZADAR_XML_WB_2_NAME_MTE_ZERO_STRAIN_T;
}

const char* const STRESS = "Stress";

}  // namespace

FXString WriteXMLDatabases::metaSectionStartString() { return FXString(PADDING_1) + "<Metadata>\n"; }

FXString WriteXMLDatabases::metaSectionEndString() { return FXString(PADDING_1) + "</Metadata>\n"; }

// Temperature is pa0 and has no property entry. It belongs to none of the kinds in the switch
// below, so the whole section adds it once by itself.
FXString WriteXMLDatabases::getZadarXML_WB_2_Meta_for_temperature() {
  return parameter(0, ZADAR_XML_WB_2_NAME_TEMPERATURE, nullptr, {{"C", 1}});
}

// Takes pr14 and pa23 to pa26, ids that no kind in the switch below uses, so the two sets can
// stand in one section without a clash.
FXString WriteXMLDatabases::getAppearanceMetaString() {
  return property(14, ZADAR_XML_WB_2_NAME_COLOR) + unitlessParameter(24, ZADAR_XML_WB_2_NAME_RED) +
         unitlessParameter(25, ZADAR_XML_WB_2_NAME_GREEN) +
         unitlessParameter(26, ZADAR_XML_WB_2_NAME_BLUE) +
         unitlessParameter(23, ZADAR_XML_WB_2_NAME_OPTIONS);
}

// Gives the entries of one kind, its parameters before its properties. The kind is a position in
// the property order, not an id: kind 4 declares pa21 and pr7, kind 12 pa20 and pr3. The ids are
// fixed, and a material's text refers to them by number, so changing one here alone would leave
// those references pointing at another entry or at none.
FXString WriteXMLDatabases::getZadarXML_WB_2_Meta_for_property(int kind, bool old, bool bulkAndShear) {
  switch (kind) {
    case 0:
      return parameter(1, ZADAR_XML_WB_2_NAME_DENSITY, nullptr, {{"kg", 1}, {"m", -3}}) +
             property(0, ZADAR_XML_WB_2_NAME_DENSITY);
    case 1:
      return parameter(2, ZADAR_XML_WB_2_NAME_TENSILE_YS, nullptr, {{"Pa", 1}}) +
             property(1, ZADAR_XML_WB_2_NAME_TENSILE_YS);
    case 2:
      return parameter(3, ZADAR_XML_WB_2_NAME_UTS, nullptr, {{"Pa", 1}}) +
             property(2, ZADAR_XML_WB_2_NAME_UTS);
    case 3:
      // The one kind with two properties: pr4 for the expansion and pr5 for its reference
      // temperature, which is why pa5 and pr5 share a name.
      return parameter(4, ZADAR_XML_WB_2_NAME_MTE, ZADAR_XML_WB_2_NAME_MTE_UNITS.text(), {{"C", -1}}) +
             parameter(5, referenceTemperatureName(old), ZADAR_XML_WB_2_NAME_TEMPERATURE.text(), {{"C", 1}}) +
             unitlessParameter(6, ZADAR_XML_WB_2_NAME_MATERIAL_PROPERTY) +
             property(4, ZADAR_XML_WB_2_NAME_MTE) + property(5, referenceTemperatureName(old));
    case 4:
      return parameter(21, ZADAR_XML_WB_2_NAME_SH, nullptr, {{"J", 1}, {"kg", -1}, {"C", -1}}) +
             property(7, ZADAR_XML_WB_2_NAME_SH);
    case 5:
      return parameter(7, ZADAR_XML_WB_2_NAME_TC, nullptr, {{"W", 1}, {"m", -1}, {"C", -1}}) +
             property(6, ZADAR_XML_WB_2_NAME_TC);
    case 6:
      return parameter(8, ZADAR_XML_WB_2_NAME_RHO, ZADAR_XML_WB_2_NAME_ELECT_RHO_UNITS.text(),
                       {{"ohm", 1}, {"m", 1}}) +
             property(8, ZADAR_XML_WB_2_NAME_RHO);
    case 7: {
      FXString s = parameter(9, ZADAR_XML_WB_2_NAME_YOUNGS_MODULUS, STRESS, {{"Pa", 1}}) +
                   unitlessParameter(10, ZADAR_XML_WB_2_NAME_POISSONS_RATIO);
      // pa11 and pa12 are declared on request only. Without them the numbers stay unused and kind
      // 8 still starts at pa13, so materials text that uses either id needs this flag set.
      if (bulkAndShear)
        s += parameter(11, ZADAR_XML_WB_2_NAME_BULK_MODULUS, STRESS, {{"Pa", 1}}) +
             parameter(12, ZADAR_XML_WB_2_NAME_SHEAR_MODULUS, STRESS, {{"Pa", 1}});
      return s + property(9, ZADAR_XML_WB_2_NAME_ELASTICITY);
    }
    case 8:
      // Plastic strain is a length per length: the powers 1 and -1 of m cancel out.
      return parameter(13, ZADAR_XML_WB_2_NAME_STRESS, nullptr, {{"Pa", 1}}) +
             parameter(14, ZADAR_XML_WB_2_NAME_PLASTIC_STRAIN, nullptr, {{"m", 1}, {"m", -1}}) +
             property(10, ZADAR_XML_WB_2_NAME_ISO_HARDENING);
    case 9:
      return parameter(16, ZADAR_XML_WB_2_NAME_ALT_STRESS, STRESS, {{"Pa", 1}}) +
             unitlessParameter(18, ZADAR_XML_WB_2_NAME_CYCLES) +
             unitlessParameter(17, ZADAR_XML_WB_2_NAME_R_RATIO) +
             property(11, ZADAR_XML_WB_2_NAME_SN_CURVE);
    case 10:
      return parameter(22, ZADAR_XML_WB_2_NAME_MAG_FIELD_INTENSITY, nullptr, {{"A", 1}, {"m", -1}}) +
             parameter(19, ZADAR_XML_WB_2_NAME_MAG_FLUX_DENSITY, nullptr, {{"T", 1}}) +
             property(12, ZADAR_XML_WB_2_NAME_BH_CURVE);
    case 11:
      return parameter(15, ZADAR_XML_WB_2_NAME_ENGG_STRAIN, "Strain", {{"m", 1}, {"m", -1}}) +
             property(13, ZADAR_XML_WB_2_NAME_UNIXIAL_TEST_DATA);
    case 12:
      return parameter(20, ZADAR_XML_WB_2_NAME_COMPRESSIVE_YS, nullptr, {{"Pa", 1}}) +
             property(3, ZADAR_XML_WB_2_NAME_COMPRESSIVE_YS);
    // An unknown kind adds nothing and raises no error, so a kind put into the property order
    // without a case here would silently go undeclared.
    default: return "";
  }
}

// Declares every kind in the property order, whether or not a material uses it.
FXString WriteXMLDatabases::getZadarXML_WB_2_Meta(bool bulkAndShear, bool old) {
  FXString s = metaSectionStartString() + getAppearanceMetaString() +
               getZadarXML_WB_2_Meta_for_temperature();
  // The two flags are passed in the opposite order to this method's own parameters. Both are bool,
  // so a mix-up would compile and change the output.
  for (int kind = 0; kind < NUM_ZADAR_XML_WB_2_PROPERTY_ORDER; ++kind)
    s += getZadarXML_WB_2_Meta_for_property(kind, old, bulkAndShear);
  return s + metaSectionEndString();
}

// Leaves EngineeringData, Materials and MatML_Doc open for the content that follows;
// getZadarXML_WB_2_FileEnd closes them in reverse order, and the two must be changed together.
FXString WriteXMLDatabases::getZadarXML_WB_2_FileStart(const FXString& major, const FXString& minor) {
  FXString s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  s += "<EngineeringData version=\"" + ZADAR_XML_WB_2_VERSION + "\">\n";
  // Major "3" and minor "1" end the note in "v3.1".
  s += ZADAR_XML_SPACING_STR + "<Notes>WEXO VORU materials v" + major + "." + minor + "</Notes>\n";
  s += ZADAR_XML_SPACING_STR + "<Materials>\n";
  return s + ZADAR_XML_SPACING_STR + ZADAR_XML_SPACING_STR + "<MatML_Doc>\n";
}

FXString WriteXMLDatabases::getZadarXML_WB_2_FileEnd() {
  return ZADAR_XML_SPACING_STR + ZADAR_XML_SPACING_STR + "</MatML_Doc>\n" + ZADAR_XML_SPACING_STR +
         "</Materials>\n" + "</EngineeringData>\n";
}

// The materials text is inserted unchanged inside MatML_Doc, ahead of the metadata, so it must
// consist of complete elements. The flags have to match the ones that text was made with, since
// nothing here compares its ids with the declared ones.
FXString WriteXMLDatabases::getZadarXML_WB_2_File(const FXString& materialsText, bool bulkAndShear,
                                                  bool old, const FXString& major,
                                                  const FXString& minor) {
  return getZadarXML_WB_2_FileStart(major, minor) + materialsText +
         getZadarXML_WB_2_Meta(bulkAndShear, old) + getZadarXML_WB_2_FileEnd();
}
