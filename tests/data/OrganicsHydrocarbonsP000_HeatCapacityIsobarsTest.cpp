// Methane (zDefineOrganicsHydrocarbonsP000): the heat-capacity and
// specific-heat fluid isobars, one pair per pressure of the record's isobar
// table, the specific heat the heat capacity over the molar mass the data
// use; the heat capacity jumps at the phase change and nowhere else, and
// peaks near the critical point.
#include <gtest/gtest.h>

#include <string>

#include "catalog/FormattedEquation.h"
#include "catalog/UserLabels.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long METHANE = 2102;
const Fluids &run() { return classRun(0, 40, 1); }
const BlockOfData &hc(int o) {
  return run().at(METHANE, P::HEAT_CAPACITY, FLUID, o);
}
const BlockOfData &sh(int o) {
  return run().at(METHANE, P::SPECIFIC_HEAT, FLUID, o);
}
double cp(int o, double T) { return valueAt(hc(o), P::HEAT_CAPACITY, T); }
double cs(int o, double T) { return valueAt(sh(o), P::SPECIFIC_HEAT, T); }

// The value of segment `k` of a set at T (a shared breakpoint read from
// either side).
double segment(const BlockOfData &d, int property, int k, double T) {
  FormattedEquation f;
  f.setEquation(1.0, property, 0, d.getEquationType(), d.getEquation(k), false,
                1.0);
  return f.value(T);
}

// Segments of the heat-capacity isobars, orientations 0 to 56.
const int SEGMENTS[57] = {
    3, 3, 3,  3,  3,  3,  3,  3,  3,  4,  4,  5,  5,  5,  5,  5, 5, 9, 8,
    7, 9, 11, 15, 13, 17, 16, 13, 12, 12, 10, 11, 10, 10, 10, 9, 9, 8, 7,
    6, 6, 7,  6,  6,  4,  4,  4,  4,  3,  3,  3,  2,  2,  2,  2, 2, 2, 2};

// The phase-change temperature each note names, where it is one; 3 MPa and
// 4.4 MPa name theirs apart from their density isobars (177 K, 189.1 K).
const char *const CHANGE[24] = {
    "",       "103.7",  "111.47", "111.63", "120.59", "126.68",
    "131.4",  "135.32", "138.7",  "144.38", "149.11", "153.2",
    "156.82", "160.1",  "163.1",  "165.84", "171.96", "177.25",
    "181.9",  "186.1",  "187.64", "189.14", "189.86", "190.2"};

// The breakpoint of the phase change (4.5 MPa: 189.858 under the note's
// 189.86).
double change(int o) { return o == 22 ? 189.858 : std::stod(CHANGE[o]); }

const std::string PEAK = ", the peak is near the critical point";

// Each pair lies at its orientation under the density isobar's label, with
// the phase change and the peak remark in its note (0.01 MPa and 4.65 MPa
// to 18 MPa the remark alone, from 20 MPa the label alone), from the first
// breakpoint of the density isobar to 600 K; the specific heat repeats its
// heat capacity's breakpoints.
TEST(OrganicsHydrocarbonsP000_HeatCapacityIsobars,
     PairsAtTheirOrientationsLabelsNotesAndRanges) {
  for (int property : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
    EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE),
              run().phaseLabel(METHANE, property, FLUID));
    EXPECT_EQ(nullptr, run().find(METHANE, property, FLUID, 57));
    EXPECT_EQ(nullptr, run().find(METHANE, property, LIQUID, 1));
  }
  for (int o = 0; o < 57; ++o) {
    SCOPED_TRACE(o);
    const std::string label =
        run().orientationLabel(METHANE, P::DENSITY, FLUID, o);
    const std::string at = o < 24 ? CHANGE[o] : "";
    const std::string note =
        label +
        (at.empty() ? ""
                    : ", " + str(ConstantsForDiscontinuities::PHASE_CHANGE) +
                          " at $$" + at + "K$$") +
        (o <= 42 ? PEAK : "");
    for (int property : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
      const BlockOfData &d = run().at(METHANE, property, FLUID, o);
      EXPECT_EQ(label, run().orientationLabel(METHANE, property, FLUID, o));
      EXPECT_EQ(note, str(d.getNote()));
      EXPECT_EQ(str(ReferencesThermo::
                        LIGHT_HYDROCARBON_FLUIDS_PHYS_CHEM_REF_DATA_1987),
                str(d.getReference()));
      EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(0, (int)d.getEquationType());
      EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
      ASSERT_EQ(SEGMENTS[o], d.getNumOfEqu());
      for (int i = 0; i <= d.getNumOfEqu(); ++i)
        EXPECT_DOUBLE_EQ(hc(o).getTemperature(i), d.getTemperature(i));
    }
    const BlockOfData &rho = run().at(METHANE, P::DENSITY, FLUID, o);
    EXPECT_DOUBLE_EQ(rho.getTemperature(0), hc(o).getTemperature(0));
    EXPECT_DOUBLE_EQ(600, hc(o).getTemperature(hc(o).getNumOfEqu()));
    if (!at.empty()) {
      bool found = false;
      for (int i = 1; i < hc(o).getNumOfEqu(); ++i)
        found = found || hc(o).getTemperature(i) == change(o);
      EXPECT_TRUE(found);
    }
    // From 80 MPa on the breakpoints are the conductivity isobar's.
    if (o >= 50) {
      const BlockOfData &k =
          run().at(METHANE, P::THERMAL_CONDUCTIVITY, FLUID, o);
      ASSERT_EQ(k.getNumOfEqu(), hc(o).getNumOfEqu());
      for (int i = 0; i <= k.getNumOfEqu(); ++i)
        EXPECT_DOUBLE_EQ(k.getTemperature(i), hc(o).getTemperature(i));
    }
  }
  // Where the density isobars put the 3 MPa and 4.4 MPa phase changes.
  EXPECT_NE(std::string::npos,
            str(run().at(METHANE, P::DENSITY, FLUID, 17).getNote())
                .find(" at $$177K$$"));
  EXPECT_NE(std::string::npos,
            str(run().at(METHANE, P::DENSITY, FLUID, 21).getNote())
                .find(" at $$189.1K$$"));
}

struct Departure {
  int orientation, first, last; // segments, from 0
  double low, high;             // heat capacity / specific heat
};

// The specific heat is the heat capacity over 16.043 within 1 part in 10^4
// at every temperature of every segment, but in the few segments where the
// data's ratio departs a little: at 4.55, 6 and 9 MPa, within the bounds the
// data give.  (At 4.4 MPa the data's liquid from 160 K to the phase change
// runs its specific heat up to 6.5 % above the heat capacity's: the record
// keeps the molar mass there too.)
TEST(OrganicsHydrocarbonsP000_HeatCapacityIsobars,
     SpecificHeatIsHeatCapacityOverTheMolarMass) {
  const Departure DEPARTURES[] = {
      {23, 4, 4, 16.0377, 16.0411}, {32, 0, 8, 16.0437, 16.0474},
      {32, 9, 9, 16.0309, 16.0474}, {37, 0, 4, 16.0502, 16.0603},
      {37, 5, 5, 16.0379, 16.0603}, {37, 6, 6, 16.0458, 16.0463}};
  for (int o = 0; o < 57; ++o) {
    const BlockOfData &d = hc(o);
    for (int k = 0; k < d.getNumOfEqu(); ++k) {
      double low = 16.043 * (1 - 1e-4), high = 16.043 * (1 + 1e-4);
      for (const Departure &x : DEPARTURES) {
        if (x.orientation == o && k >= x.first && k <= x.last)
          low = x.low, high = x.high;
      }
      const double a = d.getTemperature(k), b = d.getTemperature(k + 1);
      for (int i = 0; i <= 20; ++i) {
        const double T = a + (b - a) * i / 20;
        const double r = segment(d, P::HEAT_CAPACITY, k, T) /
                         segment(sh(o), P::SPECIFIC_HEAT, k, T);
        EXPECT_GE(r, low) << o << " segment " << k << " at " << T;
        EXPECT_LE(r, high) << o << " segment " << k << " at " << T;
      }
    }
  }
}

// The heat capacity jumps at the phase change and only there: the liquid's
// 13.03 cal/(mol-K) falls to the vapour's 8.255 at 0.05 MPa (-37 %), the fall
// shrinks to 1.5 % at 3.5 MPa, and from 4 MPa on the vapour starts above the
// liquid (893.0 against 696.4 at 4.55 MPa).  Elsewhere the segments meet
// within 2 parts in 10^4, in the specific heat too.
TEST(OrganicsHydrocarbonsP000_HeatCapacityIsobars, TheStepAtThePhaseChange) {
  struct Step {
    int orientation;
    double liquid, vapour;
  };
  const Step STEPS[] = {{1, 13.03, 8.255},
                        {3, 13.27, 8.449},
                        {19, 51.9, 56.8},
                        {23, 696.4, 893.0}};
  for (const Step &s : STEPS) {
    const BlockOfData &d = hc(s.orientation);
    int k = 1;
    while (d.getTemperature(k) != change(s.orientation))
      ++k;
    const double T = change(s.orientation);
    EXPECT_NEAR(s.liquid, segment(d, P::HEAT_CAPACITY, k - 1, T),
                0.002 * s.liquid)
        << s.orientation;
    EXPECT_NEAR(s.vapour, segment(d, P::HEAT_CAPACITY, k, T), 0.002 * s.vapour)
        << s.orientation;
    // The lookup of a shared breakpoint gives the liquid.
    EXPECT_DOUBLE_EQ(segment(d, P::HEAT_CAPACITY, k - 1, T),
                     cp(s.orientation, T));
  }
  EXPECT_NEAR(0.985, cp(18, 181.902) / cp(18, 181.9), 0.002);
  // (0.1 MPa and one atmosphere fall alike, within 1 part in 10^4.)
  double last = 0;
  for (int o = 1; o <= 23; ++o) {
    SCOPED_TRACE(o);
    const double fall = cp(o, change(o) + 1e-4) / cp(o, change(o));
    EXPECT_GT(fall, last - 1e-4);
    EXPECT_EQ(o >= 19, fall > 1);
    last = fall;
  }
  for (int o = 0; o < 57; ++o) {
    for (int property : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
      const BlockOfData &d = run().at(METHANE, property, FLUID, o);
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double T = d.getTemperature(k);
        if (o >= 1 && o <= 23 && T == change(o))
          continue;
        const double a = segment(d, property, k - 1, T),
                     b = segment(d, property, k, T);
        EXPECT_NEAR(1, b / a, 2e-4) << o << " " << property << " at " << T;
      }
    }
  }
}

// Above the critical pressure the heat capacity peaks where the data put
// it, lower and warmer as the pressure rises: 1417.7 cal/(mol-K) at 190.9 K
// (4.65 MPa), 764 at 191.2 K, 406 at 191.9 K, 197 at 193 K (5 MPa).
TEST(OrganicsHydrocarbonsP000_HeatCapacityIsobars,
     ThePeakNearTheCriticalPoint) {
  struct Peak {
    int orientation;
    double T, value;
  };
  const Peak PEAKS[] = {
      {24, 190.9, 1417.7}, {25, 191.2, 764}, {26, 191.9, 406}, {27, 193, 197}};
  double lastT = 0, lastTop = 1e9;
  for (const Peak &p : PEAKS) {
    SCOPED_TRACE(p.orientation);
    EXPECT_NEAR(p.value, cp(p.orientation, p.T), 0.002 * p.value);
    double top = 0, at = 0;
    for (double T = 186; T <= 200; T += 0.01) {
      const double v = cp(p.orientation, T);
      if (v > top)
        top = v, at = T;
    }
    EXPECT_NEAR(p.T, at, 0.06);
    EXPECT_GT(at, lastT);
    EXPECT_LT(top, lastTop);
    lastT = at, lastTop = top;
  }
}

// At the first breakpoint 8.056 cal/(mol-K) for the 0.01 MPa vapour, 12.12
// to 12.81 for the cold liquid of every other isobar; at 600 K between
// 12.24 and 13.83, rising with the pressure from 0.1 MPa on.  The specific
// heat follows in cal/(g-K).
TEST(OrganicsHydrocarbonsP000_HeatCapacityIsobars, ValuesAtTheEnds) {
  EXPECT_NEAR(8.056, cp(0, 90.7), 0.002 * 8.056);
  EXPECT_NEAR(8.056 / 16.043, cs(0, 90.7), 0.002 * 8.056 / 16.043);
  for (int o = 1; o < 57; ++o) {
    SCOPED_TRACE(o);
    const double v = cp(o, hc(o).getTemperature(0));
    EXPECT_GE(v, 12.12);
    EXPECT_LE(v, 12.81);
  }
  for (int o = 0; o < 57; ++o) {
    SCOPED_TRACE(o);
    EXPECT_GE(cp(o, 600), 12.24);
    EXPECT_LE(cp(o, 600), 13.83);
    EXPECT_GE(cs(o, 600), 12.24 / 16.043);
    EXPECT_LE(cs(o, 600), 13.83 / 16.043);
  }
  for (int o : {10, 20, 38, 43, 48})
    EXPECT_GT(cp(o, 600), cp(o - 8, 600)) << o;
}

// Past the phase change of 4 MPa to 4.55 MPa the vapour falls steadily from
// its start (893.0 cal/(mol-K) at 4.55 MPa) for the first 4.8 K (at 4.55 MPa
// levelling into 195 K, where its first segment ends), and no
// isobar dips below the ideal gas's 7.9 cal/(mol-K) anywhere.
TEST(OrganicsHydrocarbonsP000_HeatCapacityIsobars,
     TheVapourFallsFromThePhaseChange) {
  for (int o = 19; o <= 23; ++o) {
    SCOPED_TRACE(o);
    double last = 1e9;
    for (double T = change(o) + 0.001; T <= change(o) + 4.8; T += 0.01) {
      const double v = cp(o, T);
      EXPECT_LE(v, last) << T;
      last = v;
    }
  }
  for (int o = 0; o < 57; ++o) {
    const double lo = hc(o).getTemperature(0);
    for (double T = lo; T <= 600; T += 0.25)
      EXPECT_GT(cp(o, T), 7.9) << o << " at " << T;
  }
}

} // namespace
