// Isobutane (zDefineOrganicsHydrocarbonsP004): the record's identity and
// its phase-level density family, each set at its state slot under its
// label, note, reference, reference temperature, breakpoints and version
// code; the expansion calculated from the saturated liquid's density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP002_Support.h"
#include "model/CASNumbers.h"
#include "model/ECNumbers.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long ISOBUTANE = 2108;
const Fluids& run() { return classRun(4, 40, 1); }
const BlockOfData& set(int property, int slot) { return run().at(ISOBUTANE, property, slot); }
double value(int property, int slot, double T) { return valueAt(set(property, slot), property, T); }

TEST(OrganicsHydrocarbonsP004_Isobutane, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  expectFluidIdentity(m, {ISOBUTANE, "CC(C4H10)CC (isobutane)", CASNumbers::ISOBUTANE, ECNumbers::ISOBUTANE, 4, 10,
                          408.2, 3.65, 113.55, 1.9481e-5, 113.7, 261.4, 58.123});
  EXPECT_EQ("critical point: $$408.2K$$ and SS(3.65 MPa)SS, triple point: $$113.5K$$ and 1.9e-05 kPa",
            str(m.getMaterialNote()));
  EXPECT_EQ("iso-butane i-butane i-C4H10 2-methylpropane R600a", str(m.getOtherNames()));
  // So far the density's three states and the saturated liquid's dL/L, CTE
  // and MTE.
  EXPECT_EQ(6, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  EXPECT_EQ(3, countSets(m, P::DENSITY).curves);
  for (int p : {P::DL_L, P::CTE, P::MTE}) EXPECT_EQ(1, countSets(m, p).curves) << p;
  EXPECT_EQ("2108|24|2|-1", str(set(P::DENSITY, GAS).getDatasetUniqueIdentifierStr()));
}

struct StateSet {
  int property, slot;
  FXString label;
  double refT;
  int fit;
  std::string version;
  std::vector<double> x;
};

// The six sets at their slots; the saturated states name the pressures
// their data reach, the expansion a higher one than its density's.
TEST(OrganicsHydrocarbonsP004_Isobutane, DensityFamilyAtItsSlotsLabelsAndNotes) {
  const FXString SL = PhaseOrientationNames::SATURATED_LIQUID_PHASE;
  const StateSet SETS[] = {
      {P::DENSITY, GAS, PhaseOrientationNames::IDEAL_GAS, 0, 2, str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
       {265, 1000}},
      {P::DENSITY, SATURATED_VAPOR, PhaseOrientationNames::SATURATED_VAPOR_PHASE, 0, 8, "990 992",
       {135, 220, 315.5, 400}},
      {P::DENSITY, SATURATED_LIQUID, SL, 0, 0, "982 992", {113.55, 322, 390, 407.85}},
      {P::DL_L, SATURATED_LIQUID, SL, 293, 0, "982 992", {113.55, 339, 390, 407.85}},
      {P::CTE, SATURATED_LIQUID, SL, 0, 0, "982 992", {113.55, 339, 390, 407.85}},
      {P::MTE, SATURATED_LIQUID, SL, 293, 0, "982 992", {113.55, 339, 390, 407.85}},
  };
  for (const StateSet& s : SETS) {
    SCOPED_TRACE(testing::Message() << s.property << " slot " << s.slot);
    const BlockOfData& d = set(s.property, s.slot);
    EXPECT_EQ(str(s.label), run().phaseLabel(ISOBUTANE, s.property, s.slot));
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ(s.fit, (int)d.getEquationType());
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
    if (s.slot != GAS) EXPECT_EQ(str(ReferencesThermo::FLUIDS_II_PHYS_CHEM_REF_DATA_1987), str(d.getReference()));
  }
  EXPECT_EQ(str(ConstantsForData::IDEAL_GAS_LAW_DENSITY_NOTE), str(set(P::DENSITY, GAS).getNote()));
  EXPECT_EQ(str(ConstantsForData::IDEAL_GAS_LAW_DENSITY), str(set(P::DENSITY, GAS).getReference()));
  EXPECT_EQ("pressure ranged up to SS(3.19 MPa)SS", str(set(P::DENSITY, SATURATED_VAPOR).getNote()));
  EXPECT_EQ("pressure ranged up to SS(3.64 MPa)SS", str(set(P::DENSITY, SATURATED_LIQUID).getNote()));
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ("pressure ranged up to SS(4.35 MPa)SS, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
              str(set(p, SATURATED_LIQUID).getNote()))
        << p;
  }
}

// The source's texts and the supplied ones at the edges: the ideal gas,
// the saturated vapour at the boiling point and at 400 K, the saturated
// liquid from the triple point to 407.85 K; the dL/L zero at 293 K and its
// source's last segment reached in value and slope.
TEST(OrganicsHydrocarbonsP004_Isobutane, TheDensityFamilyAtItsEdges) {
  EXPECT_NEAR(0.7229 / 273.15, value(P::DENSITY, GAS, 273.15), 1e-9);
  EXPECT_NEAR(0.002828, value(P::DENSITY, SATURATED_VAPOR, 261.4), 0.000002);
  EXPECT_NEAR(0.1202, value(P::DENSITY, SATURATED_VAPOR, 400), 0.0002);
  EXPECT_NEAR(0.7418, value(P::DENSITY, SATURATED_LIQUID, 113.55), 0.0002);
  EXPECT_NEAR(0.2244, value(P::DENSITY, SATURATED_LIQUID, 407.85), 0.0002);
  EXPECT_NEAR(0, value(P::DL_L, SATURATED_LIQUID, 293), 1e-13);
  EXPECT_NEAR(-0.09067, value(P::DL_L, SATURATED_LIQUID, 113.55), 0.0003);
  EXPECT_NEAR(0.3546, value(P::DL_L, SATURATED_LIQUID, 407.85), 0.0001);
  const BlockOfData& dll = set(P::DL_L, SATURATED_LIQUID);
  for (int k = 1; k <= 2; ++k) {
    const double T = dll.getTemperature(k);
    EXPECT_NEAR(valueAt(dll, P::DL_L, T), valueAt(dll, P::DL_L, T + 1e-7), 1e-6 * valueAt(dll, P::DL_L, T)) << T;
    EXPECT_NEAR(value(P::CTE, SATURATED_LIQUID, T - 1e-7), value(P::CTE, SATURATED_LIQUID, T + 1e-7),
                1e-5 * value(P::CTE, SATURATED_LIQUID, T))
        << T;
  }
}

// The saturated liquid's expansion holds its relations to the density: the
// dL/L within 0.0035 (the density's fit leaves 0.33 % next to the critical
// point), the CTE the slope of the dL/L, the MTE dL/L / (T - 293 K) within
// 1 % away from 293 K.
TEST(OrganicsHydrocarbonsP004_Isobutane, TheExpansionFollowsTheSaturatedLiquidDensity) {
  const BlockOfData& rho = set(P::DENSITY, SATURATED_LIQUID);
  for (double T = 114; T <= 407.8; T += 3.7) {
    SCOPED_TRACE(T);
    const double d = value(P::DL_L, SATURATED_LIQUID, T);
    EXPECT_NEAR(dLLFromDensity(rho, 293, T), d, 0.0035);
    const double h = 0.01;
    const double slope = (value(P::DL_L, SATURATED_LIQUID, T + h) - value(P::DL_L, SATURATED_LIQUID, T - h)) / (2 * h);
    EXPECT_NEAR(slope, value(P::CTE, SATURATED_LIQUID, T), 1e-4 * slope);
    if (std::fabs(T - 293) > 10) EXPECT_NEAR(d / (T - 293), value(P::MTE, SATURATED_LIQUID, T), 0.01 * std::fabs(d / (T - 293)));
  }
}

}  // namespace
