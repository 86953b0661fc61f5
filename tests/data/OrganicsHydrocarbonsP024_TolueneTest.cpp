// Toluene (zDefineOrganicsHydrocarbonsP024): the class's one record, its
// identity and counts, and its liquid isobars of 0.1 MPa to 425 MPa (density, dL/L,
// MTE and CTE) under their labels, notes, references, reference
// temperatures, ranges and version codes, the expansion each density gives
// and the compression from isobar to isobar.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/OrganicsHydrocarbonsP023_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Alkanes::mpa;
using Liquids::LIQUID_PHASE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr long TOLUENE = 3427;
const Fluids& run() { return classRun(24, 40, 1); }
const BlockOfData& isobar(int property, int o) { return run().at(TOLUENE, property, LIQUID_PHASE, o); }

// One atmosphere, 10 MPa to 100 MPa by 10, 120 MPa to 200 MPa by 20,
// 225 MPa to 425 MPa by 25.
double pressure(int o) {
  return o == 0 ? 0.1 : o <= 10 ? 10.0 * o : o <= 15 ? 100.0 + 20 * (o - 10) : 200.0 + 25 * (o - 15);
}
constexpr int ISOBARS = 25;

// The article on liquid toluene at elevated pressures the record cites.
const std::string ELEVATED =
    "TT(Viscosity of liquid toluene at elevated pressures)TT, International Journal of Thermophysics (1995)";

TEST(OrganicsHydrocarbonsP024_Toluene, TheRecord) {
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  expectFluidIdentity(m, {TOLUENE, "CC(C7H8)CC (toluene)", "108-88-3", "203-625-9 / 946-198-0", 7, 8, 591.75, 4.1263, 0,
                          0, 178.2, 383.75, 92.14});
  EXPECT_EQ("methylbenzene", str(m.getOtherNames()));
  EXPECT_EQ("critical point: $$591.8K$$ and SS(4.13 MPa)SS", str(m.getMaterialNote()));
  EXPECT_EQ(171, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  const std::map<int, int> perProperty = {{P::DENSITY, 27},
                                          {P::DL_L, 26},
                                          {P::MTE, 26},
                                          {P::CTE, 26},
                                          {P::THERMAL_CONDUCTIVITY, 4},
                                          {P::HEAT_CAPACITY, 1},
                                          {P::SPECIFIC_HEAT, 1},
                                          {P::VAPOR_PRESSURE, 1},
                                          {P::THERMAL_DIFFUSIVITY, 1},
                                          {P::VISCOSITY, 47},
                                          {P::SURFACE_TENSION, 1},
                                          {P::REFRACTIVE_INDEX_VS_WL, 3},
                                          {P::REFRACTIVE_INDEX_VS_T, 7}};
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
  EXPECT_EQ("3427|24|1|0", str(isobar(P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("3427|0|1|24", str(isobar(P::DL_L, 24).getDatasetUniqueIdentifierStr()));
}

// Each isobar at its orientation under its label: one atmosphere citing
// the 2001 and 1992 measurements, 10 MPa to 250 MPa the high-pressure
// sources, 275 MPa on the 1995 article alone, extrapolated from 30 C.
TEST(OrganicsHydrocarbonsP024_Toluene, IsobarsAtTheirOrientationsLabelsNotesAndReferences) {
  const std::string atmosphere = Liquids::joined({IJTP::IJTP_2001, IJTP::IJTP_P735_1992});
  const std::string high = Liquids::joined(
      {IJTP::IJTP_P449_1991, IJTP::IJTP_P735_1992, IJTP::IJTP_2004_HYDROCARBON_VISCO, FXString(ELEVATED.c_str())});
  const std::string v = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
    const double refT = p == P::DL_L || p == P::MTE ? 293 : 0;
    for (int o = 0; o < ISOBARS; ++o) {
      const std::string label = Liquids::isobarLabel(mpa(pressure(o)));
      const double lo = o <= 2 ? 253 : 293, hi = o == 0 ? 383.16 : o <= 17 ? 348.16 : 323.16;
      std::string note = label, ref = high, version = "982";
      if (o == 0) {
        note += p == P::DENSITY ? "" : ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
        ref = atmosphere;
        version = p == P::DENSITY ? v + " 982" : v;
      } else if (o >= 18) {
        note += ", " + str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
        ref = ELEVATED;
      }
      Aromatics::expectIsobar(run(), TOLUENE, p, o, {label, note, ref, version, refT, {lo, hi}});
      EXPECT_EQ(0, (int)isobar(p, o).getEquationType());
    }
  }
  EXPECT_EQ("at SS(10 MPa)SS", run().orientationLabel(TOLUENE, P::DENSITY, LIQUID_PHASE, 1));
  EXPECT_EQ("at SS(0.1 MPa)SS, atmospheric pressure, calculated from the density", str(isobar(P::DL_L, 0).getNote()));
  EXPECT_DOUBLE_EQ(425, pressure(ISOBARS - 1));
}

// Each isobar's dL/L, MTE and CTE are those its density gives (the MTE and
// CTE meet at 293 K); the liquid grows denser with pressure and expands
// less.
TEST(OrganicsHydrocarbonsP024_Toluene, ExpansionOfEachDensityAndCompression) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(mpa(pressure(o)));
    const BlockOfData& rho = isobar(P::DENSITY, o);
    const double lo = rho.getTemperature(0), hi = rho.getTemperature(1);
    Aromatics::expectDLLOfDensity(rho, isobar(P::DL_L, o), {lo, (lo + hi) / 2, hi}, 3e-5);
    expectExpansionOfDensity(rho, isobar(P::DL_L, o), isobar(P::CTE, o), isobar(P::MTE, o), {lo + 5, hi}, 5e-3);
    EXPECT_NEAR(valueAt(isobar(P::MTE, o), P::MTE, 293), valueAt(isobar(P::CTE, o), P::CTE, 293), 2e-9);
    if (o == 0) continue;
    for (double T : {293.0, 323.16})
      EXPECT_GT(valueAt(rho, P::DENSITY, T), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T)) << T;
    EXPECT_LT(valueAt(isobar(P::DL_L, o), P::DL_L, 323.16), valueAt(isobar(P::DL_L, o - 1), P::DL_L, 323.16));
  }
  EXPECT_NEAR(0.866903, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293), 1e-6);
  EXPECT_NEAR(0.862153, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 298.15), 1e-6);
  EXPECT_NEAR(3.55358e-2, valueAt(isobar(P::DL_L, 0), P::DL_L, 383.16), 1e-7);
  EXPECT_NEAR(5.21862e-3, valueAt(isobar(P::DL_L, 24), P::DL_L, 323.16), 1e-8);
  EXPECT_NEAR(5.21862e-3, dLLFromDensity(isobar(P::DENSITY, 24), 293, 323.16), 1e-8);
  EXPECT_NEAR(3.53888e-4, valueAt(isobar(P::MTE, 0), P::MTE, 293), 1e-9);
  EXPECT_NEAR(1.71241e-4, valueAt(isobar(P::CTE, 24), P::CTE, 293), 1e-9);
}

}  // namespace
