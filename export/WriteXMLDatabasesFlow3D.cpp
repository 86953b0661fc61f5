// The FLOW-3D solids (*.f3d_dbs) and fluids (*.f3d_dbf) databases and CSV
// tables: one FLOW-3D material collected from the export records.
#include "export/WriteXMLDatabases.h"

#include <cmath>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "export/ExportText.h"
#include "notes/ConstantsForNumberDecimals.h"

namespace {

using W = WriteXMLDatabases;
using DP = DefinePropNames;
constexpr int DIGITS = ConstantsForNumberDecimals::VALUES_DECIMALS;
constexpr long LAST_ELEMENT_INDEX = 102;
constexpr double NEAREST_POINT_LIMIT = 2.0;
constexpr double CSV_MATCH = 0.9;

const unsigned* order(int format, int* n) { return W::propertyOrder(format, n); }

FXString plain(const OutputOptions::Formatting& f, const FXString& t) {
  return UserLabels::getLabel(UserLabels::PLAIN_TEXT_ENCODING, f, t);
}

bool writeNth(int i, int last, int step) {
  return i == 0 || i == last || (step > 0 && i % step == 0);
}

// The point nearest to t closer than the limit; -1 when none.
int nearest(const SolidWorksProp& r, double t) {
  int best = -1;
  for (int i = 0; i < r.getArraySize(); ++i) {
    const double d = std::fabs(r.getTemperature(i) - t);
    if (d < NEAREST_POINT_LIMIT && (best < 0 || d < std::fabs(r.getTemperature(best) - t))) best = i;
  }
  return best;
}

}  // namespace

FXString W::getFLOW3DUnitsStr(int format, const SolidWorksProp* records) {
  const bool database = format != FLOW_3D_CSV;
  FXString s = "units:  ";
  if (database) s += "tunits = ";
  s += records[SolidWorksProp::TEMPERATURE_ENTRY].getIndependentUnitsStr() + ";  ";
  int n = 0;
  const unsigned* o = order(format, &n);
  for (int i = 0; i < n; ++i) {
    const SolidWorksProp& r = records[o[i]];
    if (!r.getProp()) continue;
    if (database) s += r.getShortName() + " = ";
    s += r.getUnitsStr() + ";  ";
  }
  s += "\n";
  if (!database) return s;
  for (int i = 0; i < n; ++i) {
    const SolidWorksProp& r = records[o[i]];
    if (r.getProp()) s += r.getShortName() + " = " + r.getLongName() + ";  ";
  }
  return s + "\n";
}

FXString W::getFLOW3DMaterialNamesStr(int format, const SolidWorksProp* records) {
  int n = 0;
  const unsigned* o = order(format, &n);
  std::vector<long> materials;
  for (int i = 0; i < n; ++i) {
    const SolidWorksProp& r = records[o[i]];
    if (!r.getProp()) continue;
    bool seen = false;
    for (long m : materials) seen = seen || m == r.getMaterialIndex();
    if (!seen) materials.push_back(r.getMaterialIndex());
  }
  FXString s = "Materials used in this database:";
  for (long m : materials) {
    FXString names, display, composition;
    for (int i = 0; i < n; ++i) {
      const SolidWorksProp& r = records[o[i]];
      if (!r.getProp() || r.getMaterialIndex() != m) continue;
      if (display.empty()) {
        display = r.getMaterialDisplayName();
        composition = r.getMainComposition();
      }
      if (!names.empty()) names += ", ";
      names += r.getLongName();
    }
    s += "\n    " + display;
    if (materials.size() > 1) s += " (" + names + ")";
    if (m > LAST_ELEMENT_INDEX && !composition.empty()) s += ":  " + composition;
  }
  return s + "\n";
}

FXString W::getFlow3D_commentsStr(int format, const OutputOptions::Formatting& formatting,
                                  const SolidWorksProp* records) {
  FXString s = "/*\n" + getFLOW3DUnitsStr(format, records) + getFLOW3DMaterialNamesStr(format, records) + "\n";
  int n = 0;
  const unsigned* o = order(format, &n);
  for (int i = 0; i < n; ++i) {
    const SolidWorksProp& r = records[o[i]];
    if (!r.getProp()) continue;
    s += "  " + r.getLongName() + ":\n";
    s += "    note: " + (r.getNote().empty() ? FXString("no note") : r.getNote()) + "\n";
    s += "    reference: " +
         (r.getReference().empty() ? FXString("no reference") : plain(formatting, r.getReference())) + "\n";
  }
  // Nothing inside may end the block before its own end, and in a CSV
  // table no quote may open a field that runs on into the data rows.
  FXString inner = ExportText::flow3dComment(s.mid(2, s.length()));
  if (format == FLOW_3D_CSV) inner.substitute("\"", "'", true);
  return "/*" + inner + "*/\n";
}

void W::constantPoissonsRatioFlow3D(int format, SolidWorksProp* records) {
  SolidWorksProp& E = records[3];
  SolidWorksProp& nu = records[19];
  if (!E.getProp() || !nu.getProp() || nu.getTempDependent()) return;
  const double ratio = nu.getRTvalue();
  const int n = E.getArraySize();
  const int shortKind = format == FLOW_3D_DBS   ? DP::FLOW3D_SOLIDS_NAME
                        : format == FLOW_3D_DBF ? DP::FLOW3D_FLUIDS_NAME
                                                : DP::FLOW3D_CSV_NAME;
  for (int p : {19, 11, 27}) {
    SolidWorksProp& r = records[p];
    r.setMaterialIndex(E.getMaterialIndex());
    r.setMaterialDisplayName(E.getMaterialDisplayName());
    r.setArraySize(n);
    r.setTempDependent(true);
    r.setProp(true);
    r.setShortName(DP::propName(shortKind, p));
    r.setLongName(DP::propName(DP::FLOW3D_CSV_NAME, p));
    if (p != 19) r.setUnitsStr(E.getUnitsStr());
  }
  nu.setUnitsType(0);
  for (int i = 0; i < n; ++i) {
    const double T = E.getTemperature(i), e = E.getValue(i);
    const double values[3] = {ratio, e / (2.0 * (1.0 + ratio)), e / (3.0 * (1.0 - 2.0 * ratio))};
    const int ids[3] = {19, 11, 27};
    for (int k = 0; k < 3; ++k) {
      records[ids[k]].setTemperature(i, T);
      records[ids[k]].setValue(i, values[k]);
    }
  }
}

FXString W::writeFlow3D_rocbs_sh_x_den(double increment, const SolidWorksProp* records,
                                       FXString* messages) {
  const SolidWorksProp& c = records[DP::SPECIFIC_HEAT];
  const SolidWorksProp& d = records[DP::DENSITY];
  if (c.getArraySize() < 1 || d.getArraySize() < 1) {
    *messages = "Cannot write out the rcobs data(1)";
    return "";
  }
  const double lo = std::max(c.getTemperature(0), d.getTemperature(0));
  const double hi = std::min(c.getTemperature(c.getArraySize() - 1), d.getTemperature(d.getArraySize() - 1));
  if (!(hi - lo > 5.0)) {
    *messages = "Cannot write out the rcobs data(3)";
    return "";
  }
  const int cLo = nearest(c, lo), cHi = nearest(c, hi), dLo = nearest(d, lo), dHi = nearest(d, hi);
  if (cLo < 0 || cHi < 0 || dLo < 0 || dHi < 0) {
    *messages = "Cannot write out the rcobs data(1)";
    return "";
  }
  const int count = std::min(cHi - cLo, dHi - dLo) + 1;
  if (count < 1) {
    *messages = "Cannot write out the rcobs data(2)";
    return "";
  }
  const int s = thinningStep(increment);
  FXString out = "#rcobs\n", line;
  for (int k = 0; k < count; ++k) {
    if (!writeNth(k, count - 1, s)) continue;
    line.format("%.1lf %.*le\n", c.getTemperature(cLo + k), DIGITS,
                c.getValue(cLo + k) * d.getValue(dLo + k));
    out += line;
  }
  return out + "#End rcobs\n";
}

FXString W::writeDataTo_flow3D_dbs_dbf_database(int format, double increment, int units,
                                                const OutputOptions::Formatting& formatting,
                                                SolidWorksProp* records, FXString* messages) {
  messages->clear();
  constantPoissonsRatioFlow3D(format, records);
  FXString out = units == FLOW3D_SI ? "units si\n" : units == FLOW3D_CGS ? "units cgs\n" : "units eng\n";
  out += "tunits " + records[SolidWorksProp::TEMPERATURE_ENTRY].getIndependentUnitsStr() + "\n\n";
  out += getFlow3D_commentsStr(format, formatting, records);
  out += "#Start Tables:\n";
  int n = 0;
  const unsigned* o = order(format, &n);
  const int s = thinningStep(increment);
  FXString line;
  for (int i = 0; i < n; ++i) {
    const unsigned p = o[i];
    const SolidWorksProp& r = records[p];
    if (!r.getProp()) continue;
    out += "#" + r.getShortName() + "\n";
    const bool thin = format == FLOW_3D_DBS && (p == DP::SPECIFIC_HEAT || p == DP::DENSITY);
    for (int k = 0; k < r.getArraySize(); ++k) {
      if (thin && !writeNth(k, r.getArraySize() - 1, s)) continue;
      line.format("%.2lf %.*le\n", r.getTemperature(k), DIGITS, r.getValue(k));
      out += line;
    }
    out += "#End " + r.getShortName() + "\n";
  }
  if (format == FLOW_3D_DBS && records[DP::SPECIFIC_HEAT].getProp() && records[DP::DENSITY].getProp())
    out += writeFlow3D_rocbs_sh_x_den(increment, records, messages);
  return out;
}

FXString W::writeDataTo_flow3D_csv_database(double increment,
                                            const OutputOptions::Formatting& formatting,
                                            const FXString& materialName, SolidWorksProp* records,
                                            FXString* messages) {
  messages->clear();
  constantPoissonsRatioFlow3D(FLOW_3D_CSV, records);
  int n = 0;
  const unsigned* o = order(FLOW_3D_CSV, &n);
  double lo = -1000.0, hi = 1000000.0;
  bool any = false;
  for (int i = 0; i < n; ++i) {
    SolidWorksProp& r = records[o[i]];
    if (!r.getProp() || r.getArraySize() < 1) {
      r.setProp(false);
      continue;
    }
    lo = std::max(lo, r.getTemperature(0)) + 0.5;
    hi = std::min(hi, r.getTemperature(r.getArraySize() - 1)) - 0.5;
    if (hi - lo < 1.0) r.setProp(false);
    any = any || r.getProp();
  }
  // An increment that is no positive number would never end the rows.
  if (materialName.empty() || !any || !(increment > 0.0)) {
    *messages = "There is no data to write";
    return "";
  }
  FXString out = getFlow3D_commentsStr(FLOW_3D_CSV, formatting, records) + "temperature";
  for (int i = 0; i < n; ++i)
    if (records[o[i]].getProp()) out += "," + ExportText::csvField(records[o[i]].getLongName());
  out += "\n";
  FXString cell;
  int missed = -1;
  long missedMaterial = 0;
  for (double x = lo;; x += increment) {
    cell.format("%.1lf", x);
    out += cell;
    for (int i = 0; i < n; ++i) {
      const SolidWorksProp& r = records[o[i]];
      if (!r.getProp()) continue;
      int k = 0;
      while (k < r.getArraySize() && std::fabs(r.getTemperature(k) - x) > CSV_MATCH) ++k;
      cell.format(",%.*le", DIGITS, k < r.getArraySize() ? r.getValue(k) : 0.0);
      out += cell;
      if (k == r.getArraySize()) {
        missed = (int)o[i];
        missedMaterial = r.getMaterialIndex();
      }
    }
    out += "\n";
    if (!(x < hi - increment)) break;
  }
  if (missed >= 0) messages->format("FLOW-3D csv data error (22): %ld %d", missedMaterial, missed);
  return out;
}

FXString W::getFlow3DFile(int format, double increment, int units,
                          const OutputOptions::Formatting& formatting, const FXString& materialName,
                          const FXString& fileName, SolidWorksProp* records, FXString* messages) {
  FXString name = ExportText::singleLine(materialName);
  if (name.empty()) name = ExportText::singleLine(FXPath::title(fileName));
  if (format == FLOW_3D_CSV)
    return ExportText::csvField(name) + "\n" +
           writeDataTo_flow3D_csv_database(increment, formatting, name, records, messages);
  FXString text = name + "\n" +
                  writeDataTo_flow3D_dbs_dbf_database(format, increment, units, formatting, records, messages);
  if (messages->empty()) text += "#End Start Tables\n";
  return text;
}
