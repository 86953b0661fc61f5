// The SOLIDWORKS material database (*.sldmat): the text of one material and
// the frame of a new file.
#include "export/WriteXMLDatabases.h"

#include "base/Utilities_zrk1.h"
#include "notes/ConstantsForNumberDecimals.h"
#include "export/ExportText.h"

namespace {

// Turns one material's property records into a material element and frames such elements as a
// complete file. A material takes two passes over the same property order: the first writes the
// single values, the second writes a curve for each temperature-dependent property. The file
// itself is plain concatenation: the start text leaves the root element open, the classification
// encloses the material text, and the end text follows. An empty material text means that there
// was nothing to write.
constexpr int DIGITS = ConstantsForNumberDecimals::VALUES_DECIMALS;

FXString indent(int units) {
  FXString s;
  for (int i = 0; i < units; ++i) s += WriteXMLDatabases::SOLIDWORKS_SPACING_STR;
  return s;
}

// The temperature column of these records holds strain. The writer therefore gives their points
// full precision, since a strain of 0.002 would come out as 0.00 with two decimals.
bool isStressStrain(int p) { return p == 4 || p == 12 || p == 35 || p == 36; }

}  // namespace

FXString WriteXMLDatabases::writeDataToSolidWorksXMLdatabase(const FXString& materialName,
                                                             FXuint colour,
                                                             const SolidWorksProp* records) {
  // Only properties in the SOLIDWORKS order count here: a record flagged outside it still leaves
  // the result empty.
  bool any = false;
  for (unsigned p : SOLIDWORKS_PROPERTY_ORDER) any = any || records[p].getProp();
  if (materialName.empty() || !any) return "";

  FXString out, line;
  out += indent(2) + "<material name=\"" + ExportText::xml(materialName) + "\">\n";
  // The pointer from text() belongs to a temporary that lives until the end of this statement, so
  // it must not be kept for later use.
  line.format("<swatchcolor RGB=\"%s\">\n", Utilities_zrk1::convertRGBtoHexColor(FoxCompat::fromARGB(colour)).text());
  out += indent(3) + line;
  out += indent(3) + "</swatchcolor>\n";
  out += indent(3) + "<physicalproperties>\n";
  for (unsigned p : SOLIDWORKS_PROPERTY_ORDER) {
    const SolidWorksProp& r = records[p];
    if (!r.getProp()) continue;
    if (isStressStrain(p)) {
      out += indent(4) + "<RK displayname=\"Hardening factor (0.0-1.0; 0.0=isotropic; 1.0=kinematic)\" value=\"0.850000\"/>\n";
      out += indent(4) + "<materialmodel name=\"Material Model Name\" type=\"4\"/>\n";
      continue;
    }
    // Property 6 gets no single value; its data appear only as a curve in the second pass.
    if (p == 6) continue;
    const FXString name = ExportText::xml(r.getShortName());
    const FXString display = ExportText::xml(r.getLongName());
    const FXString units = ExportText::xmlComment(r.getUnitsStr());
    // With a curve, the value attribute is a fixed 1.0 and the real numbers follow in the
    // materialcurve element of the second pass. Without one, the room-temperature value is
    // written.
    if (r.getTempDependent())
      line.format("<%s displayname=\"%s\" value=\"%.*le\" usepropertycurve=\"1\"/> <!-- %s -->\n",
                  name.text(), display.text(), DIGITS, 1.0, units.text());
    else
      line.format("<%s displayname=\"%s\" value=\"%.*le\"/> <!-- %s -->\n", name.text(),
                  display.text(), DIGITS, r.getRTvalue(), units.text());
    out += indent(4) + line;
  }
  for (unsigned p : SOLIDWORKS_PROPERTY_ORDER) {
    const SolidWorksProp& r = records[p];
    if (!r.getProp() || !r.getTempDependent()) continue;
    // References and notes are written in this pass alone, so those of a constant property do not
    // reach the file. They need the comment form of escaping because XML forbids a double hyphen
    // inside a comment.
    if (!r.getReference().empty())
      out += indent(4) + "<!-- " + ExportText::xmlComment(r.getReference()) + " -->\n";
    if (!r.getNote().empty())
      out += indent(4) + "<!-- " + ExportText::xmlComment(r.getNote()) + " -->\n";
    line.format("<materialcurve id=\"%d\" name=\"%s Curve\" type=\"%d\"> <!-- %s -->\n",
                r.getCurveID(), ExportText::xml(r.getShortName()).text(), r.getUnitsType(),
                ExportText::xmlComment(r.getUnitsStr()).text());
    out += indent(4) + line;
    for (int i = 0; i < r.getArraySize(); ++i) {
      // Strains of a few thousandths carry the elastic part of a curve, so
      // they keep as many digits as the values.
      if (isStressStrain(p))
        line.format("<data points=\"%.*le %.*le\"/>\n", DIGITS, r.getTemperature(i), DIGITS, r.getValue(i));
      else
        line.format("<data points=\"%.2lf %.*le\"/>\n", r.getTemperature(i), DIGITS, r.getValue(i));
      out += indent(5) + line;
    }
    if (p == 6) out += indent(5) + "<data extraparam=\"-1\"/>\n";
    out += indent(4) + "</materialcurve>\n";
  }
  out += indent(3) + "</physicalproperties>\n";
  out += indent(2) + "</material>\n";
  return out;
}

// The root element stays open at the end of this text, so classifications must come next and the
// end text last.
FXString WriteXMLDatabases::getSolidWorksFileStart() {
  FXString out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
  out += "<mstns:materials xmlns:mstns=\"http://www.solidworks.com/sldmaterials\" "
         "xmlns:msdata=\"urn:schemas-microsoft-com:xml-msdata\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xsi:schemaLocation=\"http://www.solidworks.com/sldmaterials&#xA;materials.xsd\" "
         "xmlns:sldcolorswatch=\"http://www.solidworks.com/sldcolorswatch\" version=\"2008.03\">\n";
  out += indent(1) + "<curves id=\"curve0\">\n";
  out += indent(2) + "<point x=\"1.0\" y=\"1.0\"/>\n";
  out += indent(2) + "<point x=\"2.0\" y=\"1.0\"/>\n";
  out += indent(2) + "<point x=\"3.0\" y=\"1.0\"/>\n";
  return out + indent(1) + "</curves>\n";
}

// Both arguments go in unchanged, so the name must already be valid attribute text and the
// materials already finished XML.
FXString WriteXMLDatabases::getSolidWorksClassification(const FXString& name, const FXString& materialsText) {
  return indent(1) + "<classification name=\"" + name + "\">\n" + materialsText + indent(1) +
         "</classification>\n";
}

FXString WriteXMLDatabases::getSolidWorksFile(const FXString& materialsText) {
  return getSolidWorksFileStart() + getSolidWorksClassification(WEXO_CLASSIFICATION_NAME, materialsText) +
         getSolidWorksFileEnd();
}
