// Covestro's unfilled PC/PBT blends Makroblend KU2-7912, KU2-7912/4,
// KU2-7915 and M525 (zDefinePolycarbonatesP069): counts, their sheets'
// values, resistivities and expansion, and KU2-7912/4's tensile curve, melts
// and isobars.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long DP7645 = 13656, KU2_7912 = 13702, KU2_7912_4 = 13703, KU2_7915 = 13648, M525 = 13701;

// From the class of DP7645 on.
const Polycarbonates& run() {
  static const Polycarbonates n(68, 69, 8, 8);
  return n;
}

// Four blends out of the order of their unique IDs, all of the PBT polymer
// type, KU2-7915 alone with an ISO designation; KU2-7912/4 has the most
// sets, M525 no dielectric lines.
TEST(PolycarbonatesP069_MakroblendKU27912ToM525, AppendsFourBlends) {
  const Polycarbonates only(69, 69, 8, 4);
  // clang-format off
  expectRecordCounts(only, {{KU2_7912, 12, 10},
                            {KU2_7912_4, 22, 10},
                            {KU2_7915, 12, 9},
                            {M525, 10, 9}});
  // clang-format on
  for (int i = 0; i < 4; ++i) {
    const Material& m = only.record(i);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ(43, (int)m.getGenericPolymerType());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_EQ(0.0, m.getTg());
    EXPECT_EQ(i == 2, !str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)).empty());
  }
  expectNoSets(only.record(3), {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR});
}

// The sheets' values; every elongation at break a minimum.  KU2-7915 and
// M525 give one flexural strength, at 3.5 % strain, worded as the flexural
// modulus.  KU2-7912 and KU2-7912/4 cite the product range but for their
// surface resistivity, flexural strengths and curves of the data sheet,
// KU2-7915 the data sheet and M525 the product range throughout; every set
// carries the history 944, the surface resistivity 992.
TEST(PolycarbonatesP069_MakroblendKU27912ToM525, TheSheetsValuesAndSources) {
  struct Grade {
    long uid;
    double e, atYield, fm, fsBreak, fsStrain;
  };
  const Grade grades[] = {{KU2_7912, 2.1, 4, 2, 80, 70},
                          {KU2_7912_4, 2.15, 4, 2.1, 75, 66},
                          {KU2_7915, 2.1, 4, 2, 0, 70},
                          {M525, 2, 4.5, 2, 0, 65}};
  const Polycarbonates before(68, 68, 8, 4);
  const std::string sheet = referenceOf(before, DP7645, P::ELASTIC_MODULUS, 0),
                    range = referenceOf(run(), KU2_7912, P::ELASTIC_MODULUS, 0);
  EXPECT_NE(sheet, range);
  for (const Grade& g : grades) {
    SCOPED_TRACE(g.uid);
    EXPECT_NEAR(g.e, valueOf(run(), g.uid, P::ELASTIC_MODULUS, 0, 0, 293.15), 1e-9);
    EXPECT_NEAR(g.uid == M525 ? 55 : 50, valueOf(run(), g.uid, P::YIELD_STRENGTH, 0, 0, 293.15), 1e-9);
    EXPECT_NEAR(50, valueOf(run(), g.uid, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-9);
    EXPECT_NEAR(g.atYield, valueOf(run(), g.uid, P::PERCENT_ELONGATION, 0, 1, 293.15), 1e-9);
    EXPECT_NEAR(g.fm, valueOf(run(), g.uid, P::FLEXURAL_MODULUS, 0, 0, 293.15), 1e-9);
    expectBreakElongationIsMinimum(run(), g.uid, true);
    const bool one = g.fsBreak == 0;
    const int strain = one ? 0 : 1;
    EXPECT_NEAR(g.fsStrain, valueOf(run(), g.uid, P::FLEXURAL_STRENGTH, 0, strain, 293.15), 1e-9);
    const BlockOfData& s = run().at(g.uid, P::FLEXURAL_STRENGTH, 0, strain);
    const auto orientationName = [](const Material& m, int o) {
      return str(m.getProperty(P::FLEXURAL_STRENGTH)->getPhase(0)->getOrientation(o)->getName());
    };
    EXPECT_EQ(orientationName(before.byId(DP7645), 1), orientationName(run().byId(g.uid), strain));
    EXPECT_EQ(one, str(s.getNote()) == str(run().at(g.uid, P::FLEXURAL_MODULUS, 0, 0).getNote()));
    if (!one) {
      EXPECT_NEAR(g.fsBreak, valueOf(run(), g.uid, P::FLEXURAL_STRENGTH, 0, 0, 293.15), 1e-9);
    }
    DataTest::forEachDataSet(run().byId(g.uid), [&](int p, int, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << "property " << p << ", orientation " << r);
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "944", str(d.getAddEditHistoryVersionStr()));
      std::string expected = g.uid == KU2_7915 ? sheet : range;
      const bool fromSheet = p == P::SURFACE_ELECTRICAL_RESISTIVITY || p == P::FLEXURAL_STRENGTH ||
                             p == P::ENG_STRESS_ENG_STRAIN || p == P::APPARENT_VISCOSITY || p == P::SPECIFIC_VOLUME;
      if ((g.uid == KU2_7912 || g.uid == KU2_7912_4) && fromSheet) expected = sheet;
      EXPECT_EQ(expected, str(d.getReference()));
    });
  }
}

// The resistivity pairs, 1e15 ohm-m (M525 1e14) noted as a maximum, its
// conductivity as a minimum, and the surface resistivities noted as minima,
// M525's without the standard; 9.0e-5 1/K in every direction, worded as
// DP7645's, with the density lines of 1.20 g/cm3 (M525 1.22); the
// dielectric lines through their values at 100 Hz and 1 MHz.
TEST(PolycarbonatesP069_MakroblendKU27912ToM525, ResistivitiesExpansionAndDielectricLines) {
  const Polycarbonates before(68, 68, 8, 4);
  const DataSheetElectrical grades[] = {{KU2_7912, 1e15, 3.2, 3.1, 0.0010, 0.0125},
                                        {KU2_7912_4, 1e15, 3.2, 3.1, 0.0015, 0.0130},
                                        {KU2_7915, 1e15, 3.2, 3.1, 0.0010, 0.0120}};
  for (const DataSheetElectrical& g : grades) expectDataSheetElectrical(run(), g);
  expectResistivityPair(run(), M525, 0, 1e14);
  for (long uid : {KU2_7912, KU2_7912_4, KU2_7915, M525}) {
    SCOPED_TRACE(uid);
    for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY})
      EXPECT_EQ(str(before.at(DP7645, p, 0, 0).getNote()), str(run().at(uid, p, 0, 0).getNote())) << p;
    const std::string surface = str(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getNote());
    EXPECT_EQ(0u, surface.find("minimum value")) << surface;
    EXPECT_EQ(uid != M525, surface.find("IEC(60093)IEC") != std::string::npos) << surface;
    expectDataSheetExpansion(run(), uid, uid == M525 ? 1.22 : 1.20, 1.2e-4);
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE})
      for (int o = 0; o < 3; ++o) {
        EXPECT_NEAR(9.0e-5, valueOf(run(), uid, P::CTE, 0, o, 310), 1e-15);
        EXPECT_EQ(str(before.at(DP7645, p, 0, o).getNote()), str(run().at(uid, p, 0, o).getNote())) << p;
      }
  }
}

// KU2-7912/4's tensile curve at 23 C, drawn to yield at 50 mm/min: from zero
// through 46.4 MPa at 2.67 % strain to 52.8 MPa at 4.2 %, its segments
// meeting, its initial slope the tensile modulus within a few per cent;
// its melts thin with shear rate and temperature, from 1546 Pa-s at 25 1/s
// and 260 C to 27 Pa-s at 50000 1/s and 280 C; its isobars from 0.836
// cm3/g at 303 K and 0.1 MPa grow with temperature and shrink with
// pressure.
TEST(PolycarbonatesP069_MakroblendKU27912ToM525, KU27912_4sCurves) {
  expectCurveThroughStatedStresses(run(), {KU2_7912_4, 0.0267, 46.4168, 0.042, 52.8261});
  const BlockOfData& ss = run().at(KU2_7912_4, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_NEAR(296.15, ss.getRefTemperatureK(), 1e-9);
  EXPECT_EQ(0.0, valueOf(run(), KU2_7912_4, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0));
  const double h = 1e-6;
  EXPECT_NEAR(2150, valueOf(run(), KU2_7912_4, P::ENG_STRESS_ENG_STRAIN, 0, 0, h) / h, 0.02 * 2150);
  const double stated[3][3] = {{1546.38, 368.01, 44.90}, {862.93, 272.86, 34.19}, {499.08, 203.77, 26.92}};
  expectMeltsThin(run(), KU2_7912_4, stated, 5e-4);
  for (int o = 0; o < 3; ++o)
    EXPECT_NEAR(533.15 + 10 * o, run().at(KU2_7912_4, P::APPARENT_VISCOSITY, 1, o).getRefTemperatureK(), 1e-9);
  expectIsobars(run(), KU2_7912_4,
                {{0.1, {{303, 0.836168}, {561.16, 1.008238}}},
                 {20, {{303, 0.831832}, {561.16, 0.981488}}},
                 {40, {{303, 0.827933}, {561.16, 0.964316}}},
                 {80, {{303, 0.820925}, {561.16, 0.939959}}},
                 {120, {{303, 0.814536}, {561.16, 0.921703}}},
                 {160, {{303, 0.808396}, {561.16, 0.905759}}}},
                5e-6);
}

}  // namespace
