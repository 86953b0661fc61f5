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
constexpr const char* CSV_TEMPERATURE = "%.1lf";
constexpr const char* RCOBS_TEMPERATURE = "%.1lf";
constexpr double CSV_MARGIN = 0.5;
constexpr double MIN_RCOBS_OVERLAP = 5.0;
// Longer than any one-degree table (at most 32000 points).
constexpr double LONGEST_THINNING_STEP = 1e6;

const unsigned* order(int format, int* n) { return W::propertyOrder(format, n); }

FXString plain(const OutputOptions::Formatting& f, const FXString& t) {
  return UserLabels::getLabel(UserLabels::PLAIN_TEXT_ENCODING, f, t);
}

// Every text of a FLOW-3D file goes in through here.
FXString text(int format, const FXString& t) { return ExportText::flow3d(t, format == W::FLOW_3D_CSV); }

// The temperature as a row shows it (*text), and that number.
double shownTemperature(const char* format, double t, FXString* text) {
  text->format(format, t);
  return FoxCompat::toDouble(*text);
}

// Whether point i of n is written when every step-th is.
bool kept(int i, int n, int step) { return i == 0 || i == n - 1 || i % step == 0; }

// The value of a table at t: a point's own value where t is one, else the
// straight line between the two points around it; false outside the table.
bool tableValue(const SolidWorksProp& r, double t, double* value) {
  const int n = r.getArraySize();
  if (n < 1 || !(t >= r.getTemperature(0) && t <= r.getTemperature(n - 1))) return false;
  int below = 0, above = n - 1;  // the first point not below t lies in [below, above]
  while (below < above) {
    const int mid = (below + above) / 2;
    if (r.getTemperature(mid) < t) below = mid + 1;
    else above = mid;
  }
  const double t1 = r.getTemperature(below);
  if (t1 == t || below == 0) {
    *value = r.getValue(below);
    return true;
  }
  const double t0 = r.getTemperature(below - 1), v0 = r.getValue(below - 1);
  *value = v0 + (r.getValue(below) - v0) * (t - t0) / (t1 - t0);
  return true;
}

}  // namespace

FXString W::getFLOW3DUnitsStr(int format, const SolidWorksProp* records) {
  const bool database = format != FLOW_3D_CSV;
  FXString s = "units:  ";
  if (database) s += "tunits = ";
  s += text(format, records[SolidWorksProp::TEMPERATURE_ENTRY].getIndependentUnitsStr()) + ";  ";
  int n = 0;
  const unsigned* o = order(format, &n);
  for (int i = 0; i < n; ++i) {
    const SolidWorksProp& r = records[o[i]];
    if (!r.getProp()) continue;
    if (database) s += text(format, r.getShortName()) + " = ";
    s += text(format, r.getUnitsStr()) + ";  ";
  }
  s += "\n";
  if (!database) return s;
  for (int i = 0; i < n; ++i) {
    const SolidWorksProp& r = records[o[i]];
    if (r.getProp()) s += text(format, r.getShortName()) + " = " + text(format, r.getLongName()) + ";  ";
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
      names += text(format, r.getLongName());
    }
    s += "\n    " + text(format, display);
    if (materials.size() > 1) s += " (" + names + ")";
    if (m > LAST_ELEMENT_INDEX && !text(format, composition).empty()) s += ":  " + text(format, composition);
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
    const FXString note = text(format, r.getNote());
    const FXString reference = text(format, plain(formatting, r.getReference()));
    s += "  " + text(format, r.getLongName()) + ":\n";
    s += "    note: " + (note.empty() ? FXString("no note") : note) + "\n";
    s += "    reference: " + (reference.empty() ? FXString("no reference") : reference) + "\n";
  }
  // Each text is capped, but a line may hold several (a name and its
  // composition, a prefix and a note): the lines are capped too.
  return ExportText::flow3dLines(s) + "*/\n";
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

int W::thinningStep(double increment) {
  const double s = std::floor(increment + 0.1);
  if (!(s >= 1.0)) return 1;  // also an increment that is no number
  return (int)std::min(s, LONGEST_THINNING_STEP);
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
  if (!(hi - lo > MIN_RCOBS_OVERLAP)) {
    *messages = "Cannot write out the rcobs data(3)";
    return "";
  }
  // The two tables need not share their temperatures (each spans its own
  // data set), so a row, one per specific-heat point, takes both at the
  // temperature it shows; the rows are thinned as the tables are.
  struct Row {
    FXString shown;
    double product;
  };
  std::vector<Row> rows;
  FXString shown;
  double previous = NAN;
  for (int k = 0; k < c.getArraySize(); ++k) {
    const double t = shownTemperature(RCOBS_TEMPERATURE, c.getTemperature(k), &shown);
    double heat = 0.0, density = 0.0;
    if (t < lo || t > hi || t == previous || !tableValue(c, t, &heat) || !tableValue(d, t, &density))
      continue;
    rows.push_back({shown, heat * density});
    previous = t;
  }
  if (rows.empty()) {
    *messages = "Cannot write out the rcobs data(2)";
    return "";
  }
  const int step = thinningStep(increment);
  FXString out = "#rcobs\n", line;
  for (int k = 0; k < (int)rows.size(); ++k) {
    if (!kept(k, (int)rows.size(), step)) continue;
    line.format(" %.*le\n", DIGITS, rows[k].product);
    out += rows[k].shown + line;
  }
  return out + "#End rcobs\n";
}

FXString W::writeDataTo_flow3D_dbs_dbf_database(int format, double increment, int units,
                                                const OutputOptions::Formatting& formatting,
                                                SolidWorksProp* records, FXString* messages) {
  messages->clear();
  constantPoissonsRatioFlow3D(format, records);
  FXString out = units == FLOW3D_SI ? "units si\n" : units == FLOW3D_CGS ? "units cgs\n" : "units eng\n";
  out += "tunits " + text(format, records[SolidWorksProp::TEMPERATURE_ENTRY].getIndependentUnitsStr()) + "\n\n";
  out += getFlow3D_commentsStr(format, formatting, records);
  out += "#Start Tables:\n";
  int n = 0;
  const unsigned* o = order(format, &n);
  FXString line;
  for (int i = 0; i < n; ++i) {
    const unsigned p = o[i];
    const SolidWorksProp& r = records[p];
    if (!r.getProp()) continue;
    const FXString name = text(format, r.getShortName());
    out += "#" + name + "\n";
    // Tabulated one degree apart; the file holds every step-th point.
    const bool thinned = format == FLOW_3D_DBS && (p == DP::SPECIFIC_HEAT || p == DP::DENSITY);
    const int step = thinned ? thinningStep(increment) : 1;
    for (int k = 0; k < r.getArraySize(); ++k) {
      if (!kept(k, r.getArraySize(), step)) continue;
      line.format("%.2lf %.*le\n", r.getTemperature(k), DIGITS, r.getValue(k));
      out += line;
    }
    out += "#End " + name + "\n";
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
    // A property that would leave too little room is dropped and takes no
    // part in the common range.
    const double newLo = std::max(lo, r.getTemperature(0)) + CSV_MARGIN;
    const double newHi = std::min(hi, r.getTemperature(r.getArraySize() - 1)) - CSV_MARGIN;
    if (newHi - newLo < 1.0) {
      r.setProp(false);
      continue;
    }
    lo = newLo;
    hi = newHi;
    any = true;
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
  FXString shown, cell;
  for (double x = lo;; x += increment) {
    // Every value of a row is the property's at the temperature the row shows.
    const double t = shownTemperature(CSV_TEMPERATURE, x, &shown);
    out += shown;
    for (int i = 0; i < n; ++i) {
      const SolidWorksProp& r = records[o[i]];
      if (!r.getProp()) continue;
      double value = 0.0;
      if (!tableValue(r, t, &value)) {
        // A row with a hole would pass for data: the table is refused.
        messages->format("FLOW-3D csv data error (22): %ld %d", r.getMaterialIndex(), (int)o[i]);
        return "";
      }
      cell.format(",%.*le", DIGITS, value);
      out += cell;
    }
    out += "\n";
    if (!(x < hi - increment)) break;
  }
  return out;
}

FXString W::getFlow3DFile(int format, double increment, int units,
                          const OutputOptions::Formatting& formatting, const FXString& materialName,
                          const FXString& fileName, SolidWorksProp* records, FXString* messages) {
  // The name line is a line of a database, a field of a CSV table.
  FXString name = ExportText::flow3d(materialName, false);
  if (name.empty()) name = ExportText::flow3d(FXPath::title(fileName), false);
  if (format == FLOW_3D_CSV) {
    const FXString table = writeDataTo_flow3D_csv_database(increment, formatting, name, records, messages);
    return messages->empty() ? ExportText::csvField(name) + "\n" + table : FXString();
  }
  FXString file = name + "\n" +
                  writeDataTo_flow3D_dbs_dbf_database(format, increment, units, formatting, records, messages);
  if (messages->empty()) file += "#End Start Tables\n";
  return file;
}
