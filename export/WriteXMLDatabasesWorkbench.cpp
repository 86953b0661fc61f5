// The <Material> element of a ZADAR Workbench 12+ engineering-data file.
#include "export/WriteXMLDatabases.h"

#include "catalog/DefinePropNames.h"
#include "export/ExportText.h"
#include "notes/ConstantsForNumberDecimals.h"

#include <vector>

namespace {

using W = WriteXMLDatabases;
// Builds the Material element of an engineering-data file from one set of property records.
// Stress-strain data are checked first, which may shorten a curve or switch it off in the caller's
// records; then each remaining property becomes a PropertyData block. A constant is written as one
// number, a table as parallel lists: dependent values, independent values and, for some
// properties, an extra condition. The position of a property in the Workbench order ties together
// its table form, its property number and its flag in the caller's array.
constexpr int DIGITS = ConstantsForNumberDecimals::VALUES_DECIMALS;
// Tolerance for a curve that starts at zero strain: a first point of 0.0000005 is accepted, one of
// 0.002 is not.
constexpr double ZERO_STRAIN = 1e-6;

FXString pad(int blanks) {
  FXString s;
  for (int i = 0; i < blanks; ++i) s += ' ';
  return s;
}

FXString line(int blanks, const FXString& text) { return pad(blanks) + text + "\n"; }

FXString parameterStart(int pa, const char* format = "float") {
  FXString s;
  s.format("<ParameterValue parameter=\"pa%d\" format=\"%s\">", pa, format);
  return line(12, s);
}

FXString parameterEnd() { return line(12, "</ParameterValue>"); }

// The table qualifiers and the dependent and independent parameters.
struct TableForm {
  int property;
  const char* note;  ///< fixed note text, else the long name
  int dependent;
  int independent;
  const char* independentComment;  ///< null: the temperature comment where x is temperature
};

// Rows are picked by position, not by property number, so they must stay in step with
// ZADAR_XML_WB_2_PROPERTY_ORDER; a property added there needs its row at the same place here. Row
// 8, counted from 0, describes property 4: stress in parameter 13 against strain in parameter 14.
const TableForm FORMS[] = {
    {24, nullptr, 1, 0, nullptr},      {13, nullptr, 2, 0, nullptr},
    {5, nullptr, 3, 0, nullptr},       {8, nullptr, 4, 0, nullptr},
    {9, nullptr, 21, 0, nullptr},      {1, nullptr, 7, 0, nullptr},
    {2, nullptr, 8, 0, nullptr},       {3, nullptr, 9, 0, nullptr},
    {4, "Plastic true stress-strain curve", 13, 14, "True strain"},
    {6, nullptr, 16, 18, "Cycles"},
    {23, nullptr, 19, 22, "Magnetic Field Intensity (A/m)"},
    {35, "Engineering stress-strain curve", 13, 15, "Engineering strain"},
    {21, nullptr, 20, 0, nullptr}};

// The properties without a case (24, 13, 5 and 21) get no qualifiers, so the interpolation passed
// in is dropped for them.
FXString qualifiers(int p, const FXString& interpolation) {
  const FXString interp = line(12, "<Qualifier name=\"Interpolation\">" + interpolation + "</Qualifier>");
  const FXString isotropic = line(12, "<Qualifier name=\"Behavior\">Isotropic</Qualifier>");
  switch (p) {
    case 8: return line(12, "<Qualifier name=\"Definition Method\">Secant</Qualifier>") + interp + isotropic;
    case 9: return interp + isotropic + line(12, "<Qualifier name = \"Definition\">Constant Pressure</Qualifier>");
    case 1: case 2: return interp + isotropic;
    case 3:
      return interp + isotropic +
             line(12, "<Qualifier name=\"Derive from\">Young's Modulus and Poisson's Ratio</Qualifier>");
    case 4: return interp + line(12, "<Qualifier name=\"Definition Method\">Multilinear</Qualifier>");
    case 6: return line(12, "<Qualifier name=\"Definition Method\">R-Ratio</Qualifier>") + interp;
    case 23: return interp;
    case 35:
      return interp + line(12, "<Qualifier name=\"Definition Method\">Multilinear</Qualifier>") +
             line(12, "<Qualifier name=\"Has Lateral Strain\">No</Qualifier>");
    default: return "";
  }
}

FXString valueList(const double* v, int n, bool dependent) {
  return W::getWB2_str(v, n, dependent, pad(14));
}

FXString repeated(double value, int n, bool dependent) {
  std::vector<double> v(n > 0 ? n : 0, value);
  return valueList(v.data(), n, dependent);
}

// The result always has n entries, so that it pairs with an independent list of n points: a longer
// record is cut, a shorter one is filled up with 0.0.
std::vector<double> values(const SolidWorksProp& r, int n) {
  std::vector<double> v(n > 0 ? n : 0, 0.0);
  for (int i = 0; i < n && i < r.getArraySize(); ++i) v[i] = r.getValue(i);
  return v;
}

// Step 5: ZADAR takes a stress-strain curve only from strain 0 and only
// while the stress does not fall.
void checkStressStrain(const FXString& name, SolidWorksProp* records, FXString* messages) {
  // Only the first of these records that is present and has points is examined; the return at the
  // end of the loop body stops the search there.
  for (int p : {4, 12, 35, 36}) {
    SolidWorksProp& r = records[p];
    if (!r.getProp() || r.getArraySize() < 1) continue;
    FXString text;
    // There is no return after this, so the curve also goes through the stress check below and can
    // add a second message.
    if (r.getTemperature(0) > ZERO_STRAIN) {
      r.setProp(false);
      text.format("%s: The strain data does not start at 0. The stress-strain curve will not be added.\n",
                  name.text());
      *messages += text;
    }
    const int n = r.getArraySize();
    // run counts the points before the first drop in stress; equal stresses do not count as a
    // drop. For 200, 250, 240 the drop is at index 2, so run is 2 and two points are kept. For
    // 200, 180 run is 1, too few for a curve, and the property is switched off. A single point is
    // rejected in the same way.
    int run = n;
    for (int i = 1; i < n; ++i)
      if (r.getValue(i) < r.getValue(i - 1)) {
        run = i;
        break;
      }
    if (n >= 2 && run >= 2) {
      if (run < n) {
        // The copy is taken before the resize and the kept points are written back from it, so the
        // loop does not rely on what setArraySize leaves in r.
        SolidWorksProp cut = r;
        r.setArraySize(run);
        for (int i = 0; i < run; ++i) {
          r.setTemperature(i, cut.getTemperature(i));
          r.setValue(i, cut.getValue(i));
        }
      }
    } else {
      r.setProp(false);
      text.format("%s: The data shows softening behavior over the entire strain range,\n"
                  "ZADAR currently cannot handle this type of material behavior. The stress-strain curve will not be added.",
                  name.text());
      *messages += text;
    }
    return;
  }
}

// Writes W/(m K) as W/(m C). A kelvin and a degree Celsius are steps of the same size, so values
// per degree need no conversion.
FXString unitsText(const SolidWorksProp& r) {
  FXString u = r.getUnitsStr();
  u.substitute("K", "C", true);
  return u;
}

}  // namespace

// Writes two lists of equal length, the numbers and one Variable Type word for each number: two
// dependent values give "Dependent,Dependent". With n of 0 both elements come out empty.
FXString WriteXMLDatabases::getWB2_str(const double* v, int n, bool dependent, const FXString& indent) {
  FXString data = "<Data>", kind = "<Qualifier name=\"Variable Type\">", number;
  for (int i = 0; i < n; ++i) {
    number.format("%.*le", DIGITS, v[i]);
    if (i > 0) {
      data += ",";
      kind += ",";
    }
    data += number;
    kind += dependent ? "Dependent" : "Independent";
  }
  return indent + data + "</Data>\n" + indent + kind + "</Qualifier>\n";
}

// Temperature dependence is tested first and always gives Linear; the equation type matters only
// for the other properties.
FXString WriteXMLDatabases::getInterpolationType(int property, int type) {
  if (DefinePropNames::isPropTemperatureDependent(property)) return "Linear";
  if (type == 1 || type == 3 || type == 9) return "Log-Log";
  if (type == 7) return "Semi-Log";
  return "Linear";
}

// An empty result means no name or no property, and it comes without a message. A message beside a
// non-empty result reports a stress-strain curve that was left out. The written array may be null;
// otherwise it needs an entry for each position in the order, and since entries are only ever set
// to true, the caller must clear it first.
FXString WriteXMLDatabases::get_Zadar_WB2_material(const FXString& name, bool* written,
                                                   SolidWorksProp* records, bool bulkAndShear,
                                                   FXString* messages) {
  messages->clear();
  bool any = false;
  for (unsigned p : ZADAR_XML_WB_2_PROPERTY_ORDER) any = any || records[p].getProp();
  if (name.empty() || !any) return "";

  FXString out = line(6, "<Material>") + line(8, "<BulkDetails>");
  // The first non-empty composition among records 0 to 12 serves as the description, whether or
  // not that record is flagged as present. The ampersand is replaced before escaping, so "A & B"
  // reads "A + B" in the file.
  for (int p = 0; p <= 12; ++p) {
    if (records[p].getMainComposition().empty()) continue;
    FXString compo = records[p].getMainComposition();
    compo.substitute("&", "+", true);
    out += line(8, "<Description>" + ExportText::xml(compo) + "</Description>");
    break;
  }
  out += line(10, "<Name>" + ExportText::xml(name) + "</Name>");
  // Must run before the loop below, which relies on the presence flags and array sizes that this
  // call may change.
  checkStressStrain(name, records, messages);

  FXString s;
  for (int kind = 0; kind < NUM_ZADAR_XML_WB_2_PROPERTY_ORDER; ++kind) {
    const int p = (int)ZADAR_XML_WB_2_PROPERTY_ORDER[kind];
    const SolidWorksProp& r = records[p];
    if (!r.getProp()) continue;
    if (written) written[kind] = true;
    const TableForm& form = FORMS[kind];
    const FXString U = ExportText::xml(unitsText(r));
    const FXString noteName = form.note ? FXString(form.note) : ExportText::xml(r.getLongName());
    out += line(10, "<Note>" + noteName + " (" + U + ")</Note>");
    s.format("<PropertyData property=\"pr%d\">", getPRnumForProperty(kind));
    out += line(10, s);
    for (const FXString& t : {r.getPropertyComposition(), r.getNote(), r.getReference()})
      if (!t.empty()) out += line(12, "<Note>" + ExportText::xml(t) + "</Note>");
    // A constant still needs an independent parameter, so parameter 0 is given the single value
    // 0.0. The block is closed here, because the continue skips the shared closing lines at the
    // end of the loop.
    if (!r.getTempDependent()) {
      s.format("<Data format=\"float\">%.*le</Data>", DIGITS, r.getRTvalue());
      out += line(12, s) + parameterStart(0) + line(14, "<Data>0.0</Data>") +
             line(14, "<Qualifier name=\"Variable Type\">Independent</Qualifier>") + parameterEnd() +
             line(10, "</PropertyData>");
      continue;
    }
    const int n = r.getArraySize();
    const FXString interpolation = getInterpolationType(p, r.getEquationTypeForCurve());
    out += line(12, "<Data format=\"string\">-</Data>") + qualifiers(p, interpolation);
    out += parameterStart(form.dependent) + valueList(values(r, n).data(), n, true) + parameterEnd();
    // Records 19, 27 and 11 are matched to property 3 by index and share its temperature list, so
    // they must be tabulated at the same temperatures. The unit shown for the two moduli is also
    // that of property 3.
    if (p == 3) {
      out += line(12, "<!-- Poisson's ratio -->") + parameterStart(10) +
             valueList(values(records[19], n).data(), n, true) + parameterEnd();
      if (bulkAndShear && records[27].getProp())
        out += line(12, "<!-- Bulk modulus (" + ExportText::xmlComment(unitsText(r)) + ") -->") +
               parameterStart(11) + valueList(values(records[27], n).data(), n, true) + parameterEnd();
      if (bulkAndShear && records[11].getProp())
        out += line(12, "<!-- Shear modulus (" + ExportText::xmlComment(unitsText(r)) + ") -->") +
               parameterStart(12) + valueList(values(records[11], n).data(), n, true) + parameterEnd();
    }
    if (form.independentComment)
      out += line(12, FXString("<!-- ") + form.independentComment + " -->");
    else if (DefinePropNames::isPropTemperatureDependent(p))
      out += line(12, "<!-- Temperature, C -->");
    std::vector<double> x(n > 0 ? n : 0);
    for (int i = 0; i < n; ++i) x[i] = r.getTemperature(i);
    out += parameterStart(form.independent) + valueList(x.data(), n, false);
    // Each branch below closes the parameter opened above and leaves a new one open, because the
    // shared line after them closes one parameter and one PropertyData. A new branch must keep
    // that balance.
    if (p == 4 || p == 35) {
      // The one test temperature is repeated for each point, so a curve of three points gets three
      // equal entries and the lists stay the same length.
      out += parameterEnd() + line(12, "<!-- Test temperature, C -->") + parameterStart(0) +
             repeated(r.getMTErefT_userTemp(), n, false);
    } else if (p == 6) {
      out += parameterEnd() + parameterStart(17) +
             repeated(r.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), n, false);
    } else if (p == 8) {
      // The reference temperature goes into a second block, pr5, which names the property it
      // belongs to in parameter 6. Reusing s is fine here, since its earlier text has already been
      // appended to out.
      s.format("<Data>%.2lf</Data>", r.getMTErefT_userTemp());
      out += parameterEnd() + line(10, "</PropertyData>") + line(10, "<PropertyData property=\"pr5\">") +
             line(12, "<Data format=\"string\">-</Data>") +
             line(12, "<Qualifier name=\"Definition Method\">Secant</Qualifier>") +
             line(12, "<Qualifier name=\"Behavior\">Isotropic</Qualifier>") +
             line(12, "<Qualifier name=\"Interpolation\">" + interpolation + "</Qualifier>") +
             parameterStart(5) + line(14, s) +
             line(14, "<Qualifier name=\"Variable Type\">Dependent</Qualifier>") + parameterEnd() +
             parameterStart(6, "string") + line(14, "<Data>" + ZADAR_XML_WB_2_NAME_MTE + "</Data>");
    }
    out += parameterEnd() + line(10, "</PropertyData>");
  }
  // This block is the same for each material and takes nothing from the records.
  out += line(10, "<PropertyData property=\"pr14\">") + line(12, "<Data format=\"string\">-</Data>");
  for (int pa : {24, 25, 26})
    out += parameterStart(pa) + line(14, "<Data>200</Data>") +
           line(14, "<Qualifier name=\"Variable Type\">Dependent</Qualifier>") + parameterEnd();
  out += parameterStart(6, "string") + line(14, "<Data>Appearance</Data>") + parameterEnd() +
         line(10, "</PropertyData>");
  out += line(8, "</BulkDetails>") + line(6, "</Material>");
  return out;
}
