// Covestro's PC/PET blends Makroblend DP7645, EL700 and EL703 and the
// mineral-filled PC/PBT blend KU2-7609 (zDefinePolycarbonatesP068): counts,
// their data-sheet and product-range values, resistivities, expansion and
// dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long AR205 = 13704, DP7645 = 13656, EL700 = 13711, EL703 = 13712, KU2_7609 = 13647;

// From the class of AR205 on.
const Polycarbonates& run() {
  static const Polycarbonates n(67, 68, 8, 10);
  return n;
}

// Four blends out of the order of their unique IDs, no separator; DP7645
// and KU2-7609 carry an ISO designation, KU2-7609 alone a filler content
// and the PBT polymer type; none a glass transition.
TEST(PolycarbonatesP068_MakroblendDP7645ToKU27609, AppendsFourBlends) {
  const Polycarbonates only(68, 68, 8, 4);
  expectRecordCounts(only, {{DP7645, 12, 10}, {EL700, 12, 10}, {EL703, 12, 10}, {KU2_7609, 12, 10}});
  const int types[] = {48, 48, 48, 43};
  for (int i = 0; i < 4; ++i) {
    const Material& m = only.record(i);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ(types[i], (int)m.getGenericPolymerType());
    EXPECT_EQ(i == 3 ? 20.0 : 0.0, m.getFillerContentWtPct());
    EXPECT_EQ(0.0, m.getTg());
    EXPECT_EQ(i == 0 || i == 3, !str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)).empty());
  }
  EXPECT_EQ(str(run().byId(AR205).getOtherNames()), str(only.record(1).getOtherNames()));
}

// The values of the sheets; the elongation at break of DP7645 alone a
// minimum; KU2-7609's yield strength and elongations at 5 mm/min, without
// the humidity.  Every set cites its grade's source (DP7645's dielectric
// lines the product range, EL700's and EL703's flexural strengths the data
// sheet) and carries the history 944, the surface resistivity 992.
TEST(PolycarbonatesP068_MakroblendDP7645ToKU27609, TheSheetsValuesAndSources) {
  struct Grade {
    long uid;
    double e, yield, atBreak, atYield, fm, fsBreak, fsStrain;
  };
  const Grade grades[] = {{DP7645, 2.1, 50, 50, 4.5, 2.1, 75, 65},
                          {EL700, 2.35, 58, 100, 4.5, 2.3, 86, 72},
                          {EL703, 2.3, 56, 100, 4.5, 2.25, 83, 71},
                          {KU2_7609, 3.4, 50, 20, 3, 3.4, 75, 73}};
  const std::string sheet = referenceOf(run(), DP7645, P::ELASTIC_MODULUS, 0),
                    range = referenceOf(run(), AR205, P::ELASTIC_MODULUS, 0);
  EXPECT_NE(sheet, range);
  for (const Grade& g : grades) {
    SCOPED_TRACE(g.uid);
    const double values[][3] = {{P::ELASTIC_MODULUS, 0, g.e},          {P::YIELD_STRENGTH, 0, g.yield},
                                {P::PERCENT_ELONGATION, 0, g.atBreak}, {P::PERCENT_ELONGATION, 1, g.atYield},
                                {P::FLEXURAL_MODULUS, 0, g.fm},        {P::FLEXURAL_STRENGTH, 0, g.fsBreak},
                                {P::FLEXURAL_STRENGTH, 1, g.fsStrain}};
    for (const auto& v : values)
      EXPECT_NEAR(v[2], valueOf(run(), g.uid, (int)v[0], 0, (int)v[1], 293.15), 1e-9) << v[0] << " " << v[1];
    expectBreakElongationIsMinimum(run(), g.uid, g.uid == DP7645);
    const bool humid = g.uid == EL700 || g.uid == EL703, filled = g.uid == KU2_7609;
    for (const auto& s : {std::make_pair((int)P::YIELD_STRENGTH, 0), std::make_pair((int)P::PERCENT_ELONGATION, 1)}) {
      const std::string note = str(run().at(g.uid, s.first, 0, s.second).getNote());
      EXPECT_EQ(filled, note.find("5 mm/min") != std::string::npos) << note;
      EXPECT_EQ(!filled, note.find("relative humidity") != std::string::npos) << note;
    }
    DataTest::forEachDataSet(run().byId(g.uid), [&](int p, int, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << "property " << p << ", orientation " << r);
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "944", str(d.getAddEditHistoryVersionStr()));
      const bool dielectric = p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR;
      std::string expected = humid ? range : sheet;
      if (humid && p == P::FLEXURAL_STRENGTH) expected = sheet;
      if (g.uid == DP7645 && dielectric) expected = range;
      EXPECT_EQ(expected, str(d.getReference()));
    });
  }
  EXPECT_EQ(std::string::npos, str(run().at(DP7645, P::PERCENT_ELONGATION, 0, 0).getNote()).find("relative humidity"));
}

// The resistivity pairs, 1e15 ohm-m noted as a maximum (its conductivity as
// a minimum) for DP7645 and KU2-7609 and 1e14 ohm-m at 50 % relative
// humidity for EL700 and EL703, and the dielectric lines through their
// values at 100 Hz and 1 MHz; DP7645's permittivity rises, as its sheet
// gives it, the others fall.  KU2-7609 holds DP7645's electrical values,
// expansion and density line.
TEST(PolycarbonatesP068_MakroblendDP7645ToKU27609, ResistivitiesAndDielectricLines) {
  const DataSheetElectrical grades[] = {{DP7645, 1e15, 3.2, 3.3, 0.0013, 0.0144},
                                        {EL700, 1e14, 3.1, 3.0, 0.0020, 0.0130},
                                        {EL703, 1e14, 3.5, 3.3, 0.0030, 0.0200},
                                        {KU2_7609, 1e15, 3.2, 3.1, 0.0026, 0.0095}};
  for (const DataSheetElectrical& g : grades) {
    expectDataSheetElectrical(run(), g);
    const std::string resistivity = str(run().at(g.uid, P::ELECTRICAL_RESISTIVITY, 0, 0).getNote()),
                      conductivity = str(run().at(g.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getNote());
    const bool humid = g.resistivity < 1e15;
    EXPECT_EQ(!humid, resistivity.find("maximum value") != std::string::npos) << resistivity;
    EXPECT_EQ(!humid, conductivity.find("minimum value") != std::string::npos) << conductivity;
    EXPECT_EQ(humid, resistivity.find("relative humidity") != std::string::npos) << resistivity;
    EXPECT_NE(std::string::npos, conductivity.find("reciprocal")) << conductivity;
    const std::string surface = str(run().at(g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getNote());
    EXPECT_EQ(!humid, surface.find("minimum value") != std::string::npos) << surface;
  }
  for (int p : {(int)P::SURFACE_ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY,
                (int)P::DL_L, (int)P::MTE, (int)P::CTE, (int)P::DENSITY})
    DataTest::forEachDataSet(run().byId(KU2_7609), [&](int q, int ph, int r, const BlockOfData& d) {
      if (q != p) return;
      const BlockOfData& same = run().at(DP7645, q, ph, r);
      FeAlloysTest::expectSameCurve(same, d);
      EXPECT_EQ(str(same.getNote()), str(d.getNote())) << q;
      EXPECT_EQ(str(same.getReference()), str(d.getReference())) << q;
    });
}

// The expansion from 293 to 328.16 K, worded as AR205's, and the density
// lines of 1.30 g/cm3 (1.28 for EL700), the coefficients of KU2-7609, with
// its mineral, those of the unfilled DP7645.
TEST(PolycarbonatesP068_MakroblendDP7645ToKU27609, ExpansionAndDensity) {
  const std::pair<long, double> grades[] = {{DP7645, 1.30}, {EL700, 1.28}, {EL703, 1.30}, {KU2_7609, 1.30}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.first);
    expectDataSheetExpansion(run(), g.first, g.second, 1e-4 * g.second);
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE})
      for (int o = 0; o < 3; ++o)
        EXPECT_EQ(str(run().at(AR205, p, 0, o).getNote()), str(run().at(g.first, p, 0, o).getNote())) << p << " " << o;
  }
  EXPECT_NEAR(8.0e-5, valueOf(run(), EL700, P::MTE, 0, 0, 300), 1e-15);
  EXPECT_NEAR(9.0e-5, valueOf(run(), EL700, P::MTE, 0, 1, 300), 1e-15);
}

}  // namespace
