/*
 * Turns one property of a material into the names, units and table of points of its record in the
 * caller's array. setData picks the format first; getData then selects the data set, fills the
 * record's texts and hands over to tabulate, which takes its x values from points, step and grid
 * and evaluates the zones at each. An elastic modulus for a ZADAR format also fills the record of
 * Poisson's ratio and, on request, those of the shear and bulk modulus. The program-wide units
 * change during a call, so two calls must not overlap.
 */
#include "export/ZadarSolidWorksData.h"

#include <algorithm>
#include <cmath>

#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "catalog/GlobalUnits.h"
#include "catalog/TempConversion.h"
#include "catalog/UnitsDefinitions.h"
#include "catalog/UserLabels.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/DataSetCollector.h"
#include "model/Orientation.h"
#include "model/Phase.h"

namespace {

using DP = DefinePropNames;
using W = WriteXMLDatabases;
using UO = UserOptionsEnums;

// In kelvin: a conductivity table starts no lower than this, even when its data set does.
constexpr double LOWEST_CONDUCTIVITY_K = 1.0;

// The program-wide unit selection as it was, put back on every way out.
class UnitsRestorer {
public:
  UnitsRestorer() : before(__global_unitsIndexClass) {}
  ~UnitsRestorer() { __global_unitsIndexClass = before; }

private:
  UnitsIndexClass before;
};

// The zone evaluator of one data set, re-prepared only when the zone changes.
struct Evaluator {
  // Borrowed, so the zones must outlive the evaluator.
  const DataSetZones* zones = nullptr;
  int property = 0;
  double factor = 1.0;
  double correction = 1.0;
  bool coefficientFlag = false;
  int outputFormat = 0;
  // No zone is prepared yet; -1 matches no index, so the first valueAt that finds a zone sets the
  // equation.
  int zone = -1;
  FormattedEquation equation;

  // Whether x lies in the data set; *value is then the value of the last
  // zone that holds x (a shared bound belongs to the later zone).
  bool valueAt(double x, double* value) {
    int found = -1;
    // The loop runs on after a match, which is what lets the later zone win: with bounds 100, 300,
    // 500 and x = 300 both zones match and found ends as 1.
    for (int k = 0; k < zones->count; ++k)
      if (zones->bounds[k] <= x && x <= zones->bounds[k + 1]) found = k;
    // A set of a single point answers for whatever x is asked, from its first zone.
    if (found < 0 && zones->singlePoint) found = 0;
    if (found < 0) return false;
    // The factor, correction and flags reach the equation only here, so they must be set before
    // the first valueAt; a later change would go unnoticed until x moves to another zone.
    if (found != zone) {
      equation.setEquation(factor, property, outputFormat, zones->type, zones->equations[found],
                           coefficientFlag, correction);
      zone = found;
    }
    *value = equation.value(x);
    return true;
  }
};

// These properties are tabulated even when the request asks for a single value, and so is
// everything in the ZADAR_WB_12_DB format.
bool alwaysTable(int property, int format) {
  switch (property) {
    case 4: case 12: case 6: case 7: case 14: case 35: case 36: case 39: return true;
    default: break;
  }
  return format == W::ZADAR_WB_12_DB;
}

// The Classic format takes these properties as one value, even when the request asks for a table.
bool classicStrength(int property) {
  return property == 5 || property == 13 || property == 21 || property == 47;
}

FXString plain(const OutputOptions::Formatting& f, const FXString& text) {
  return UserLabels::getLabel(UserLabels::PLAIN_TEXT_ENCODING, f, text);
}

}  // namespace

// A Poisson's ratio, shear or bulk modulus set tabulated with the modulus.
struct ZadarSolidWorksData::Companion {
  int property = 0;
  // Held by value because the evaluator beside it points here; getData keeps the array of
  // companions in place until tabulate returns.
  DataSetZones zones;
  Evaluator evaluator;
};

// The array stays the caller's and is indexed by property id, with a further entry for the
// temperature.
ZadarSolidWorksData::ZadarSolidWorksData(SolidWorksProp* records) : records(records) {}

void ZadarSolidWorksData::setData(int f, OutputOptions::Formatting fm) {
  format = f;
  formatting = fm;
}

// Isotropic relations: E = 200 and nu = 0.25 give G = 80 and K = 133.3. The result is false when
// either is negative, as K is for a positive E with nu above 0.5; both are filled in regardless.
bool ZadarSolidWorksData::getGK(double E, double nu, double* G, double* K) {
  *G = 0.5 * E / (1.0 + nu);
  *K = (E / 3.0) / (1.0 - 2.0 * nu);
  return !(*G < 0.0 || *K < 0.0);
}

// The step only decides how many points there are; they are then spread evenly from lo to hi. A
// range of 100 with step 30 gives floor(3.83) = 3 points, 50 apart. A step that is zero, negative
// or not finite gives the two ends.
std::vector<double> ZadarSolidWorksData::grid(double lo, double hi, double step, int cap,
                                              bool logarithmic) {
  double count = (step > 0.0 && std::isfinite(step)) ? std::floor((hi - lo) / step + 0.5) : 2.0;
  // Written as a negated comparison because NaN fails every comparison and so ends up at the cap
  // as well. The limit must come before the cast to int, which is undefined for NaN or a value out
  // of range.
  if (!(count <= cap)) count = cap;  // also a count that is no number
  const int n = count < 2.0 ? 2 : (int)count;
  std::vector<double> x(n);
  // A logarithmic grid needs a range above 0; it divides by n, so its last
  // step is the longer one.
  const bool useLog = logarithmic && lo > 0.0 && hi > lo;
  // With lo = 1, hi = 1000 and n = 3 the logarithmic points are 1, 10 and 1000.
  const double d = useLog ? (std::log(hi) - std::log(lo)) / n : (hi - lo) / (n - 1);
  for (int i = 0; i < n; ++i) x[i] = useLog ? lo * std::exp(i * d) : lo + i * d;
  // Set exactly, since rounding could put the last point just above hi, where no zone would hold
  // it.
  x[n - 1] = hi;
  return x;
}

// Later rules override earlier ones: the requested increment gives way to a hundredth of the
// highest strain or of a logarithmic fit's range (at least 1), and the FLOW-3D spacing replaces
// them all, together with the cap.
double ZadarSolidWorksData::step(const Request& r, const DataSetZones& zones, double lo, double hi,
                                 int temperatureUnit, int* cap) const {
  const int p = r.property;
  *cap = format == W::SOLIDWORKS_DB ? SOLIDWORKS_POINT_CAP : POINT_CAP;
  double s = r.increment;
  if (DP::isPropX_Strain(p))
    s = hi / 100.0;
  else if (zones.type == EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN ||
           zones.type == EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X)
    s = std::max((hi - lo) / 100.0, 1.0);
  // FLOW-3D reads these tables one degree of its own scale apart.
  if (format == W::FLOW_3D_CSV || (format == W::FLOW_3D_DBS && (p == DP::SPECIFIC_HEAT || p == DP::DENSITY))) {
    const bool rankineScale = temperatureUnit == UnitsNamesEnums::RANKINE ||
                              temperatureUnit == UnitsNamesEnums::FAHRENHEIT;
    // The x values are in kelvin, and a Rankine or Fahrenheit degree is 5/9 of one: a range of 5 K
    // is counted as 9 steps.
    s = rankineScale ? 5.0 / 9.0 : 1.0;
    *cap = FLOW_3D_DEGREE_POINT_CAP;
  }
  return s;
}

// Each format reads its own set of names and units, so only the fields of the current one are
// filled; another format leaves the record without them.
void ZadarSolidWorksData::setNames(int p, const Request& r, int tu, const int* slotUnits,
                                   double referenceK) {
  SolidWorksProp& rec = records[p];
  switch (format) {
    case W::SOLIDWORKS_DB:
      rec.setLongName(DP::propName(DP::SOLIDWORKS_NAME, p));
      rec.setShortName(DP::propName(DP::SOLIDWORKS_ID, p));
      rec.setUnitsType(DP::solidWorksCurveUnitsNumber(W::SOLIDWORKS_UNITS_NUMBER, p));
      rec.setCurveID(DP::solidWorksCurveUnitsNumber(W::SOLIDWORKS_CURVE_ID, p));
      break;
    case W::ZADAR_CLASSIC_DB:
    case W::ZADAR_WB_12_DB:
      rec.setLongName(DP::propName(DP::ZADAR_WB_NAME, p));
      rec.setUnitsStr(DP::propName(format == W::ZADAR_CLASSIC_DB ? DP::ZADAR_WB_UNITS_XML
                                                                  : DP::MATML_UNITS_TEXT, p));
      rec.setXYZStr(r.zadarLabel);
      rec.setMTErefT_userTemp(TempConversion::getUserTemp(tu, referenceK));
      break;
    case W::FLOW_3D_DBS:
    case W::FLOW_3D_DBF:
    case W::FLOW_3D_CSV: {
      const int shortKind = format == W::FLOW_3D_DBS   ? DP::FLOW3D_SOLIDS_NAME
                            : format == W::FLOW_3D_DBF ? DP::FLOW3D_FLUIDS_NAME
                                                       : DP::FLOW3D_CSV_NAME;
      rec.setLongName(DP::propName(DP::FLOW3D_CSV_NAME, p));
      rec.setShortName(DP::propName(shortKind, p));
      rec.setUnitsStr(UnitsDefinitions::getUnitLabel(p, slotUnits));
      const FXString letter =
          UnitsDefinitions::getTemperatureUnitShortLabels((UnitsNamesEnums::TemperatureUnitTypes)tu);
      rec.setIndependentUnitsStr(letter);
      // The shared temperature entry gets the same letter, so that it agrees with the property's
      // column.
      records[SolidWorksProp::TEMPERATURE_ENTRY].setIndependentUnitsStr(letter);
      break;
    }
    default: break;
  }
}

void ZadarSolidWorksData::getData(const Material& m, const Request& r) {
  // Must stand before the first change of the global units, as it copies them when constructed;
  // the early returns below rely on it to put them back.
  UnitsRestorer restorer;
  if (__global_unitsIndexClassDatabases.getUserSelectedUnits())
    __global_unitsIndexClass = __global_unitsIndexClassDatabases;
  if (r.outputFormat != UO::FLOW_3D_FORMAT && r.outputFormat != UO::ZADAR_CLASSIC_FORMAT)
    __global_unitsIndexClass.setXMLUnits(r.outputFormat);

  const int p = r.property;
  if (!DP::isValidPropertyId(p)) return;
  SolidWorksProp& rec = records[p];
  // Cleared before the data set is looked up, so that a property without data does not keep the
  // values of the material before.
  rec.clear();
  // Only an empty name is filled, so the first material names the database and later ones leave it
  // alone.
  if (r.databaseMaterialName && r.databaseMaterialName->empty())
    *r.databaseMaterialName = plain(formatting, m.getFullName());
  UnitsDefinitions units;
  int slotUnits[SolidWorksProp::NUM_ENTRIES];
  units.setAllUnits(slotUnits);
  const double factor = units.getUnitConversionFactor(p);
  const double correction = units.getIndependentUnitsCorrection(p);
  const int tu = __global_unitsIndexClass.getTemperatureUnits();
  const FXString mainComposition = plain(formatting, m.getComposition());

  const Phase* phase;
  const Orientation* o;
  DataSetCollector::selectedSet(m, p, r.phase, r.orientation, &phase, &o);
  DataSetZones zones;
  // From here on a null orientation means that the data belongs to the phase itself, and the texts
  // below come from there.
  if (!phase || !DataSetCollector::takeSet(phase, o, &zones)) return;
  rec.setEquationTypeForCurve(zones.type);
  const double Tg = m.getTg(), Tmp = m.getTmp(), Tsol = m.getTsol(), Tliq = m.getTliq(), Tbp = m.getTbp();
  FXString note = plain(formatting, o ? o->getNote(Tg, Tmp, Tsol, Tliq, Tbp, m.getMaterialNote())
                                      : phase->getNote(Tg, Tmp, Tsol, Tliq, Tbp, m.getMaterialNote()));
  const FXString reference = o ? o->getReference(true, false, UserLabels::PLAIN_TEXT_ENCODING)
                               : phase->getReference(true, false, UserLabels::PLAIN_TEXT_ENCODING);
  FXString composition = plain(formatting, o ? o->getComposition() : phase->getComposition());
  if (zones.type == EquationTypeEnums::X_Y_PAIR_USER_DATA) composition = "";
  // The identifier follows whatever note there is: "annealed" becomes "annealed, unique ID = ...",
  // and without a note it stands alone.
  if (!note.empty()) note += ", ";
  note += "unique ID = " + (o ? o->getDatasetUniqueIdentifierStr() : phase->getDatasetUniqueIdentifierStr());
  const double metadata = o ? o->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()
                            : phase->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();

  // The elastic modulus of the ZADAR formats needs its Poisson's ratio (and,
  // when they are written, the shear and bulk modulus) at the same place.
  Companion companions[3];
  int numCompanions = 0;
  if (p == DP::ELASTIC_MODULUS && W::isZadar(format) && !r.constantPoissonsRatio) {
    int wanted[3] = {DP::POISSONS_RATIO, -1, -1};
    int numWanted = 1;
    if (r.shearAndBulk && m.getAvailableProperty(DP::SHEAR_MODULUS)) {
      wanted[numWanted++] = DP::SHEAR_MODULUS;
      // The bulk modulus is asked for only when there is a shear modulus too.
      if (m.getAvailableProperty(DP::BULK_MODULUS)) wanted[numWanted++] = DP::BULK_MODULUS;
    }
    for (int i = 0; i < numWanted; ++i) {
      const Phase* cp;
      const Orientation* co;
      // A modulus that came from the phase itself passes -1, not the requested orientation, so its
      // companions are looked up the same way.
      DataSetCollector::selectedSet(m, wanted[i], r.phase, o ? r.orientation : -1, &cp, &co);
      Companion& c = companions[numCompanions];
      // One missing companion gives up the modulus as well: nothing has been tabulated yet, so no
      // modulus is written without its Poisson's ratio.
      if (!cp || !DataSetCollector::takeSet(cp, co, &c.zones)) return;
      c.property = wanted[i];
      ++numCompanions;
    }
  }

  rec.setMaterialDisplayName(m.getDisplayName());
  if (!reference.empty()) rec.setReference(plain(formatting, reference));
  if (!mainComposition.empty()) rec.setMainComposition(mainComposition);
  if (!composition.empty()) rec.setPropertyComposition(composition);
  if (!note.empty()) rec.setNote(note);
  rec.setMaterialIndex(m.getMatArrayIndex());
  rec.setRT_userTemp(TempConversion::getUserTemp(tu, ROOM_TEMPERATURE_K));
  setNames(p, r, tu, slotUnits, zones.referenceTemperatureK);
  if (p == DP::FATIGUE_S_N_CURVE) rec.setRratio(metadata);
  tabulate(m, r, zones, companions, numCompanions, tu, factor, correction, slotUnits);
}

// Returns the x values in the data's own units, with temperatures in kelvin. A single value is
// taken at room temperature, or at the only point the set has.
std::vector<double> ZadarSolidWorksData::points(const Request& r, const DataSetZones& zones,
                                                const Companion* companions, int numCompanions,
                                                int tu, bool table) const {
  if (!table) return {zones.singlePoint ? zones.low() : ROOM_TEMPERATURE_K};
  if (zones.singlePoint) return {zones.low()};
  double lo = zones.low(), hi = zones.high();
  if (numCompanions > 0) {
    // Narrowed to the range all the sets share: a modulus from 100 to 800 K with a ratio from 293
    // to 600 K is tabulated from 293 to 600 K.
    for (int i = 0; i < numCompanions; ++i) {
      lo = std::max(lo, companions[i].zones.low());
      hi = std::min(hi, companions[i].zones.high());
    }
    if (hi < lo) return {};
  } else if (r.property == DP::THERMAL_CONDUCTIVITY && lo < LOWEST_CONDUCTIVITY_K) {
    lo = LOWEST_CONDUCTIVITY_K;
  }
  if (DP::isPropTemperatureDependent(r.property)) {
    // The cut applies only when the set reaches past room temperature on the wanted side; a set
    // from 100 to 200 K keeps its whole range under RT_AND_ABOVE.
    if (r.temperatureRange == W::RT_AND_ABOVE && hi > ROOM_TEMPERATURE_K)
      lo = std::max(lo, ROOM_TEMPERATURE_K);
    else if (r.temperatureRange == W::RT_AND_BELOW && lo < ROOM_TEMPERATURE_K)
      hi = std::min(hi, ROOM_TEMPERATURE_K);
  }
  int cap = POINT_CAP;
  const double s = step(r, zones, lo, hi, tu, &cap);
  return grid(lo, hi, s, cap, EquationTypeEnums::isLogOfXFit(zones.type));
}

void ZadarSolidWorksData::tabulate(const Material&, const Request& r, const DataSetZones& zones,
                                   Companion* companions, int numCompanions, int tu, double factor,
                                   double correction, const int* slotUnits) {
  const int p = r.property;
  SolidWorksProp& rec = records[p];
  bool table = r.temperatureDependent;
  if (alwaysTable(p, format))
    table = true;
  else if (format == W::ZADAR_CLASSIC_DB && classicStrength(p))
    table = false;
  rec.setTempDependent(table);

  const bool xIsTemperature = DP::isPropTemperatureDependent(p);
  const std::vector<double> xs = points(r, zones, companions, numCompanions, tu, table);
  const int n = (int)xs.size();
  if (n == 0) return;  // the modulus and its Poisson's ratio share no range
  rec.setArraySize(n);
  if (numCompanions > 0) {
    // Lowered first because these flags may stand from an earlier material; the loop raises them
    // again only for a companion that gives a value.
    records[DP::SHEAR_MODULUS].setProp(false);
    records[DP::BULK_MODULUS].setProp(false);
  }
  // The same size as the modulus, since row i must mean the same temperature in all these records.
  for (int i = 0; i < numCompanions; ++i) records[companions[i].property].setArraySize(n);
  if (p == DP::ELASTIC_MODULUS && W::isZadar(format) && r.constantPoissonsRatio)
    records[DP::POISSONS_RATIO].setArraySize(n);

  Evaluator main;
  main.zones = &zones;
  main.property = p;
  main.factor = factor;
  main.correction = correction;
  main.coefficientFlag = r.coefficientFlag;
  main.outputFormat = r.outputFormat;
  for (int i = 0; i < numCompanions; ++i) {
    Evaluator& e = companions[i].evaluator;
    e.zones = &companions[i].zones;
    e.property = companions[i].property;
    // Poisson's ratio has no dimension, so it is not converted; the shear and bulk modulus share
    // the units of the elastic modulus.
    e.factor = companions[i].property == DP::POISSONS_RATIO ? 1.0 : factor;
    e.coefficientFlag = r.coefficientFlag;
    e.outputFormat = r.outputFormat;
  }

  double last = 0.0;
  for (int i = 0; i < n; ++i) {
    const double x = xs[i];
    if (i == 0 && format == W::SOLIDWORKS_DB) {
      const FXString label = UnitsDefinitions::getUnitLabel(p, slotUnits);
      FXString u;
      if (table)
        u.format("%s and %s", UnitsDefinitions::getTemperatureUnitLongLabels(
                                  (UnitsNamesEnums::TemperatureUnitTypes)tu).text(), label.text());
      else
        u = label;
      rec.setUnitsStr(u);
    }
    // Other x values, such as strain, are written as they are.
    const double xOut = xIsTemperature ? TempConversion::getUserTemp(tu, x) : x;
    double value = 0.0;
    if (main.valueAt(x, &value)) {
      rec.setProp(true);
      last = value;
      for (int c = 0; c < numCompanions; ++c) {
        Companion& comp = companions[c];
        SolidWorksProp& cr = records[comp.property];
        double cv = 0.0;
        if (!comp.evaluator.valueAt(x, &cv)) continue;
        cr.setProp(true);
        cr.setTempDependent(table);
        cr.setTemperature(i, TempConversion::getUserTemp(tu, x));
        cr.setValue(i, cv);
        if (!table) cr.setRTvalue(cv);
        if (format == W::ZADAR_CLASSIC_DB) cr.setXYZStr(DP::propName(DP::ZADAR_CLASSIC_LABEL, comp.property));
        else cr.setLongName(DP::propName(DP::ZADAR_WB_NAME, comp.property));
      }
      // No Poisson's ratio set was read in this case: the given constant is repeated on each row
      // where the modulus has a value.
      if (p == DP::ELASTIC_MODULUS && W::isZadar(format) && r.constantPoissonsRatio) {
        double G, K;
        if (!getGK(value, r.poissonsRatio, &G, &K) && r.negativeModulus) *r.negativeModulus = false;
        records[DP::POISSONS_RATIO].setTemperature(i, xOut);
        records[DP::POISSONS_RATIO].setValue(i, r.poissonsRatio);
      }
    } else if (!rec.getProp()) {
      // Nothing to repeat before the first value. A single value whose room temperature lies
      // outside the set ends here, and the property is never marked as present.
      continue;
    } else {
      // A point outside the zones after that repeats the last value, which leaves no hole in the
      // table.
      value = last;
    }
    rec.setTemperature(i, xOut);
    rec.setValue(i, value);
    if (!table) rec.setRTvalue(value);
  }
}
