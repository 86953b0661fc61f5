// The element data against handbook values near room temperature and away
// from it (100 K to near the melting point, and the melts), and the supplied
// curves of the elements against plain physics over their whole
// range.  A wrong unit, magnitude or fit shows here with the element, the
// property and the set.
#include <gtest/gtest.h>

#include "data/ElementHandbookTable.h"
#include "data/ElementHandbookTemperatureTable.h"
#include "data/HandbookCheckSupport.h"

using ElementHandbook::CASES;
using ElementHandbook::CASES_AWAY_FROM_ROOM_TEMPERATURE;
using ElementHandbook::Case;
using ElementHandbook::Source;

namespace {

/// All 103 element records, loaded once, with the checker hints of their sets.
const HandbookCheck::Family& elements() {
  static const HandbookCheck::Family f(DataTest::range("zDefineElementsP", 0, 40, 2), 110,
                                       HandbookCheck::Family::BY_INDEX);
  return f;
}

/// The Sommerfeld value of the Lorenz number, W-ohm/K^2.
const double L0 = 2.443e-8;

/// Compares the cases of a table that have no source with the stored
/// values; returns how many were compared.
template <size_t n>
int expectTableAgrees(const Case (&cases)[n]) {
  int checked = 0;
  for (const Case& c : cases)
    if (c.source == Source::NONE && elements().expectAgrees(c)) ++checked;
  return checked;
}

template <size_t n>
void expectDeviationsAreTheSourcesOwn(const Case (&cases)[n]) {
  for (const Case& c : cases)
    if (c.source != Source::NONE) elements().expectSourcesOwn(c);
}

}  // namespace

TEST(ElementHandbookValues, RoomTemperatureValuesAgreeWithTheHandbook) { EXPECT_GT(expectTableAgrees(CASES), 300); }

// Conductivity, resistivity, heat capacity, expansivity, density and modulus
// of the common engineering elements from 100 K to near their melting
// points, and of the well-measured melts.
TEST(ElementHandbookValues, ValuesAwayFromRoomTemperatureAgreeWithTheHandbook) {
  EXPECT_GT(expectTableAgrees(CASES_AWAY_FROM_ROOM_TEMPERATURE), 200);
}

// Where the handbook and the stored value part, the stored value must be the
// source's own: a quoted set, a single value its source states, or a set
// derived from a quoted one.
TEST(ElementHandbookValues, DeviationsAreTheSourcesOwn) {
  expectDeviationsAreTheSourcesOwn(CASES);
  expectDeviationsAreTheSourcesOwn(CASES_AWAY_FROM_ROOM_TEMPERATURE);
}

// Conductivity, density, heat capacity and the moduli are never negative.
// The supplied curves (not the quoted ones, which are the source's) are
// sampled over their whole range.
TEST(ElementHandbookValues, SuppliedCurvesStayNonNegative) {
  elements().expectNonNegative({DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::DENSITY,
                                DefinePropNames::SPECIFIC_HEAT, DefinePropNames::HEAT_CAPACITY,
                                DefinePropNames::THERMAL_DIFFUSIVITY, DefinePropNames::ELASTIC_MODULUS,
                                DefinePropNames::SHEAR_MODULUS, DefinePropNames::BULK_MODULUS});
}

// Liquid metals carry heat by their electrons: the supplied conductivity of
// a melt lies within 40 % of the Wiedemann-Franz value L0 T / rho of the
// melt's resistivity (L0 = 2.443e-8 W-ohm/K^2), sampled over the whole range
// both sets cover.  Measured Lorenz numbers of melts lie between about 0.8
// and 1.3 L0, so this catches a wrong magnitude or trend, not a few per
// cent; far above the melting point it catches a conductivity that does not
// fall as the resistivity climbs toward the critical point, or a resistivity
// that rises no faster than the temperature.
TEST(ElementHandbookValues, SuppliedMeltConductivityFollowsWiedemannFranz) {
  int compared = 0;
  elements().forEachSuppliedCurve(
      {DefinePropNames::THERMAL_CONDUCTIVITY}, [&](const Material& m, int p, int q, int r, const BlockOfData& k) {
        if (r != -1 || DataTest::phaseLabel(m, p, q) != "liquid") return;
        const BlockOfData* rho = DataTest::dataSet(m, DefinePropNames::ELECTRICAL_RESISTIVITY, q, -1);
        if (!rho || DataTest::phaseLabel(m, DefinePropNames::ELECTRICAL_RESISTIVITY, q) != "liquid") return;
        double lo = std::fmax(k.getTemperature(0), rho->getTemperature(0));
        double hi = std::fmin(k.getTemperature(k.getNumOfEqu()), rho->getTemperature(rho->getNumOfEqu()));
        if (hi <= lo) return;
        ++compared;
        for (int i = 0; i <= 40; ++i) {
          double T = lo + (hi - lo) * i / 40;
          double wf = L0 * T / DataChecker::value(*rho, DefinePropNames::ELECTRICAL_RESISTIVITY, T) / 100;
          double v = DataChecker::value(k, p, T);
          if (std::fabs(v - wf) > 0.40 * wf) {
            ADD_FAILURE() << m.getFullName().text() << " melt at " << T << " K: " << v << " W/cm-K, Wiedemann-Franz "
                          << wf;
            break;
          }
        }
      });
  EXPECT_GT(compared, 20);
}

// Above room temperature the electrons carry nearly all the heat of a pure
// metal: its conductivity k and resistivity rho give a Lorenz ratio
// k rho / (L0 T) between about 0.85 (copper, aluminium and cobalt near room
// temperature) and 1.35 (tungsten and zirconium, where phonons add to it).
// Checked for the common metals from 300 K to just below melting, with the
// sets of their handbook rows; a wrong magnitude or trend of either set at
// high temperature shows here.
TEST(ElementHandbookValues, HotMetalConductivityAndResistivityKeepTheLorenzRatio) {
  struct Pair {
    long record;
    const char* name;
    int kOrientation, rhoOrientation;
  };
  const Pair metals[] = {{3, "Beryllium", 0, -1}, {11, "Magnesium", 0, -1}, {12, "Aluminum", 0, -1},
                         {25, "Iron", 0, 0},      {26, "Cobalt", 0, -1},    {27, "Nickel", 0, 0},
                         {28, "Copper", 1, 0},    {29, "Zinc", 0, -1},      {39, "Zirconium", 0, 0},
                         {40, "Niobium", 0, 0},   {41, "Molybdenum", 0, -1}, {45, "Palladium", 0, -1},
                         {46, "Silver", 0, 0},    {72, "Tantalum", 0, -1},  {73, "Tungsten", 0, 0},
                         {77, "Platinum", 0, -1}, {78, "Gold", 0, -1},      {81, "Lead", 0, -1}};
  for (const Pair& p : metals) {
    const Material& m = elements().materials()[(FXint)p.record];
    if (m.getFullName() != p.name) {
      ADD_FAILURE() << "record " << p.record << " is " << m.getFullName().text() << ", not " << p.name;
      continue;
    }
    const BlockOfData* k = DataTest::dataSet(m, DefinePropNames::THERMAL_CONDUCTIVITY, 0, p.kOrientation);
    const BlockOfData* rho = DataTest::dataSet(m, DefinePropNames::ELECTRICAL_RESISTIVITY, 0, p.rhoOrientation);
    if (!k || !rho) {
      ADD_FAILURE() << m.getFullName().text() << ": no conductivity or resistivity set";
      continue;
    }
    double hi = std::fmin(std::fmin(k->getTemperature(k->getNumOfEqu()), rho->getTemperature(rho->getNumOfEqu())),
                          0.95 * m.getTmp());
    for (int i = 0; i <= 20; ++i) {
      double T = 300 + (hi - 300) * i / 20;
      double ratio = DataChecker::value(*k, DefinePropNames::THERMAL_CONDUCTIVITY, T) * 100 *
                     DataChecker::value(*rho, DefinePropNames::ELECTRICAL_RESISTIVITY, T) / (L0 * T);
      if (ratio < 0.8 || ratio > 1.4) {
        ADD_FAILURE() << m.getFullName().text() << " at " << T << " K: Lorenz ratio " << ratio;
        break;
      }
    }
  }
}
