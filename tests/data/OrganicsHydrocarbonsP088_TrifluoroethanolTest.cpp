// 2,2,2-Trifluoroethanol (zDefineOrganicsHydrocarbonsP088): the record's
// identity, its density isobars of 0.5 MPa to 16 MPa with the expansion
// calculated from them, each noted by the pressure it was measured at, and
// its vapour pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP088_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p088;

constexpr long TFE = 17094;
constexpr const char* PRESSURES[] = {"0.5 MPa", "2 MPa",  "4 MPa",  "6 MPa", "8 MPa",
                                     "10 MPa",  "12 MPa", "14 MPa", "16 MPa"};
constexpr int ISOBARS = 9;

const BlockOfData& isobarOf(int property, int o) { return run().at(TFE, property, LIQUID_PHASE, o); }
double at(int property, int o, double T) { return valueAt(isobarOf(property, o), property, T); }
double high(int o) { return o == 0 ? 373.16 : 413.16; }

// The fourth record, after the separator: its identity, the two-argument
// critical-point note, 37 curves and no single value.
TEST(OrganicsHydrocarbonsP088_Trifluoroethanol, TheRecord) {
  const Material& m = run().record(3);
  EXPECT_EQ(TFE, m.getUniqueID());
  EXPECT_EQ("CC(C2H3F3O)CC (2,2,2-trifluoroethanol)", str(m.getFullName()));
  EXPECT_EQ("C2H3F3O CF3CH2OH 2,2,2-Trifluoroethanol 2,2,2-Trifluoroethan-1-ol TFE", str(m.getOtherNames()));
  EXPECT_EQ("C H O F", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 2}, {0, 3}, {8, 3}, {7, 1}}),
            str(m.getComposition()));
  EXPECT_NEAR(100.04, m.getMolecularWeight(), 0.01);
  EXPECT_EQ("75-89-8", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("200-913-6", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("critical point: $$499.3K$$ and SS(4.86 MPa)SS", str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(229.65, m.getTmp());
  EXPECT_DOUBLE_EQ(347.15, m.getTbp());
  EXPECT_EQ(37, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
}

// Each family holds the nine isobars: labelled by the pressure, noted by
// the pressure it was measured at (the expansion adding the calculation
// from the density), the 1989 paper's, version 980; 0.5 MPa to 373.16 K,
// the others to 413.16 K.  The vapour pressure: the saturated liquid's,
// no note, ln p in 1/T from 353 K to the critical point.
TEST(OrganicsHydrocarbonsP088_Trifluoroethanol, TheSetsAndTheirTexts) {
  const std::string PAPER = str(isobarOf(P::DENSITY, 0).getReference());
  EXPECT_NE(std::string::npos, PAPER.find("v10, No. 3, p577 (1989)"));
  const struct {
    int property;
    double refT;
  } FAMILIES[] = {{P::DENSITY, 0}, {P::DL_L, 293}, {P::MTE, 293}, {P::CTE, 0}};
  for (const auto& f : FAMILIES) {
    for (int o = 0; o < ISOBARS; ++o) {
      SCOPED_TRACE(testing::Message() << "property " << f.property << " at " << PRESSURES[o]);
      const BlockOfData& d = isobarOf(f.property, o);
      const std::string measured = std::string("measured at SS(") + PRESSURES[o] + ")SS pressure";
      EXPECT_EQ("17094|" + std::to_string(f.property) + "|1|" + std::to_string(o), str(d.getDatasetUniqueIdentifierStr()));
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(TFE, f.property, LIQUID_PHASE));
      EXPECT_EQ(str(UserLabels::getPressureMeasuredAtLabel(PRESSURES[o])),
                run().orientationLabel(TFE, f.property, LIQUID_PHASE, o));
      EXPECT_EQ(f.property == P::DENSITY ? measured
                                         : measured + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
                str(d.getNote()));
      EXPECT_EQ(PAPER, str(d.getReference()));
      EXPECT_DOUBLE_EQ(f.refT, d.getRefTemperatureK());
      EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
      expectBreakpoints(d, {293, high(o)});
    }
  }
  const BlockOfData& vp = run().at(TFE, P::VAPOR_PRESSURE, 1);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(TFE, P::VAPOR_PRESSURE, 1));
  EXPECT_EQ("", str(vp.getNote()));
  EXPECT_EQ(PAPER, str(vp.getReference()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, vp.getEquationType());
  EXPECT_EQ("980", str(vp.getAddEditHistoryVersionStr()));
  expectBreakpoints(vp, {353, 499});
}

// Within each pressure the expansion follows the density: the dL/L zero at
// 293 K and within 1.5e-3 of its largest value of what the density gives,
// the CTE its slope within 1e-6 (as the quoted one is), the MTE from 25 K
// above 293 K on within 1 % of the dL/L over T - 293 K (nearer, the small
// difference divides the fit's own ripple).  The compressed liquid is denser and
// expands less; every density falls and every vapour pressure rises with
// temperature.
TEST(OrganicsHydrocarbonsP088_Trifluoroethanol, TheIsobarsHoldTheirRelations) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    EXPECT_NEAR(0, at(P::DL_L, o, 293), 1e-8);
    const double largest = at(P::DL_L, o, high(o));
    for (int j = 1; j <= 20; ++j) {
      const double T = 293 + (high(o) - 293) * j / 20 - 0.01, d = at(P::DL_L, o, T);
      EXPECT_NEAR(dLLFromDensity(isobarOf(P::DENSITY, o), 293, T), d, 1.5e-3 * largest) << T;
      const double slope = (at(P::DL_L, o, T + 0.005) - at(P::DL_L, o, T - 0.005)) / 0.01;
      EXPECT_NEAR(slope, at(P::CTE, o, T), 1e-6 * slope) << T;
      if (T - 293 > 25) { EXPECT_NEAR(d / (T - 293), at(P::MTE, o, T), 0.01 * d / (T - 293)) << T; }
      EXPECT_LT(at(P::DENSITY, o, T), at(P::DENSITY, o, T - (high(o) - 293) / 20)) << T;
    }
    if (o > 0) {
      for (double T : {293.0, 373.16}) EXPECT_GT(at(P::DENSITY, o, T), at(P::DENSITY, o - 1, T)) << T;
      EXPECT_LT(at(P::DL_L, o, 373.16), at(P::DL_L, o - 1, 373.16));
    }
  }
  double before = 0;
  for (double T = 353; T <= 499; T += 7.3) {
    const double p = valueAt(run().at(TFE, P::VAPOR_PRESSURE, 1), P::VAPOR_PRESSURE, T);
    EXPECT_GT(p, before) << T;
    before = p;
  }
}

// Worked values of the quoted texts: 1.391474 g/cm^3 at 293 K and 1.235419
// at 373.16 K at 0.5 MPa; the vapour pressure 761.49 mm Hg at 347.15 K and
// 36184 (4.824 MPa) at 499 K, the critical point's 4.86 MPa within 1 %.
TEST(OrganicsHydrocarbonsP088_Trifluoroethanol, WorkedValues) {
  EXPECT_NEAR(1.391474, at(P::DENSITY, 0, 293), 5e-7);
  EXPECT_NEAR(1.235419, at(P::DENSITY, 0, 373.16), 5e-7);
  const BlockOfData& vp = run().at(TFE, P::VAPOR_PRESSURE, 1);
  EXPECT_NEAR(761.49, valueAt(vp, P::VAPOR_PRESSURE, 347.15), 0.005);
  EXPECT_NEAR(36184, valueAt(vp, P::VAPOR_PRESSURE, 499), 0.5);
  EXPECT_NEAR(4.8606 * 7500.62, valueAt(vp, P::VAPOR_PRESSURE, 499), 0.01 * 4.8606 * 7500.62);
}

}  // namespace
