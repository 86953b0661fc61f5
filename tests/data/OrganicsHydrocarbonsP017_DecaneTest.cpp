// n-Decane (zDefineOrganicsHydrocarbonsP017): the record's identity and its
// liquid isobars of 0.1 MPa to 230 MPa (density, dL/L and MTE), each at its
// orientation under its label, note, reference, reference temperature,
// range and version code, and the expansion each isobar's density gives.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/OrganicsHydrocarbonsP020_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Alkanes::mpa;
using Liquids::LIQUID_PHASE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr long DECANE = 2114;
const Fluids& run() { return classRun(17, 40, 1); }
const BlockOfData& isobar(int property, int o) { return run().at(DECANE, property, LIQUID_PHASE, o); }

// One atmosphere, 5 MPa to 50 MPa by 5, 60 MPa to 230 MPa by 10.
double pressure(int o) { return o == 0 ? 0.1 : o <= 10 ? 5.0 * o : 50.0 + 10 * (o - 10); }
constexpr int ISOBARS = 29;

TEST(OrganicsHydrocarbonsP017_Decane, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(DECANE, m.getUniqueID());
  EXPECT_EQ("CC(C10H22)CC (n-decane)", str(m.getFullName()));
  EXPECT_EQ("124-18-5", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("204-686-4", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("n-C10H22", str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 10}, {0, 22}}),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(142.28, m.getMolecularWeight());
  // -29.7 C converted at load; the boiling point given in kelvin.
  EXPECT_NEAR(243.45, m.getTmp(), 1e-9);
  EXPECT_DOUBLE_EQ(447.3, m.getTbp());
  EXPECT_EQ(87, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  const std::map<int, int> perProperty = {{P::DENSITY, 29}, {P::DL_L, 29}, {P::MTE, 29}};
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
}

// Each isobar at its orientation under its label, noted by it and the
// extrapolation from 30 C (the one-atmosphere expansion also by its
// derivation), one atmosphere citing the 1988 series with the 1992
// measurements in 980, the others the 1992 ones in 982.
TEST(OrganicsHydrocarbonsP017_Decane, IsobarsAtTheirOrientationsLabelsNotesAndReferences) {
  const std::string extrapolated = ", " + str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
  const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (int p : {P::DENSITY, P::DL_L, P::MTE}) {
    EXPECT_EQ(nullptr, run().find(DECANE, p, LIQUID_PHASE)) << p;
    EXPECT_EQ(nullptr, run().find(DECANE, p, LIQUID_PHASE, ISOBARS)) << p;
    for (int o = 0; o < ISOBARS; ++o) {
      SCOPED_TRACE(testing::Message() << p << " at " << mpa(pressure(o)));
      const BlockOfData& d = isobar(p, o);
      const std::string label = Liquids::isobarLabel(mpa(pressure(o)));
      EXPECT_EQ(label, run().orientationLabel(DECANE, p, LIQUID_PHASE, o));
      EXPECT_EQ(label + extrapolated + (o == 0 && p != P::DENSITY ? derived : ""), str(d.getNote()));
      EXPECT_EQ(o == 0 ? Liquids::joined({IJTP::IJTP_1988_VISCOSITY_NONELECTROLYTE_MIXTURES_III,
                                          IJTP::IJTP_1992_VISCOSITY_FIVE_HYDROCARBONS})
                       : str(IJTP::IJTP_1992_VISCOSITY_FIVE_HYDROCARBONS),
                str(d.getReference()));
      EXPECT_EQ(o == 0 ? "980" : "982", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DENSITY ? 0 : 293, d.getRefTemperatureK());
      expectBreakpoints(d, {293, 348.16});
    }
  }
  EXPECT_DOUBLE_EQ(230, pressure(ISOBARS - 1));
}

// Each isobar's dL/L and MTE are those its density gives, the liquid grows
// denser with pressure and expands less.
TEST(OrganicsHydrocarbonsP017_Decane, ExpansionOfEachDensityAndCompression) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(mpa(pressure(o)));
    const BlockOfData& rho = isobar(P::DENSITY, o);
    const BlockOfData& dll = isobar(P::DL_L, o);
    const BlockOfData& mte = isobar(P::MTE, o);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-9);
    for (double T : {300.0, 320.0, 348.16}) {
      const double d = dLLFromDensity(rho, 293, T);
      EXPECT_NEAR(d, valueAt(dll, P::DL_L, T), 2e-5) << T;
      EXPECT_NEAR(d / (T - 293), valueAt(mte, P::MTE, T), 5e-3 * d / (T - 293)) << T;
    }
    if (o == 0) continue;
    for (double T : {293.0, 348.16})
      EXPECT_GT(valueAt(rho, P::DENSITY, T), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T)) << T;
    EXPECT_LT(valueAt(dll, P::DL_L, 348.16), valueAt(isobar(P::DL_L, o - 1), P::DL_L, 348.16));
  }
  EXPECT_NEAR(0.730247, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293), 1e-6);
  EXPECT_NEAR(0.829737, valueAt(isobar(P::DENSITY, 28), P::DENSITY, 293), 1e-6);
  EXPECT_NEAR(0.020074, valueAt(isobar(P::DL_L, 0), P::DL_L, 348.16), 1e-6);
  EXPECT_NEAR(3.43250e-4, valueAt(isobar(P::MTE, 1), P::MTE, 293), 1e-9);
}

}  // namespace
