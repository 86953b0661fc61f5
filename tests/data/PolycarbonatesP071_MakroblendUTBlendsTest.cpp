// Covestro's PC/PET blends Makroblend UT235 M RE, UT250, UT250 HR, UT305 and
// UT403 (zDefinePolycarbonatesP071): counts, their sheets' values and
// sources, resistivities, expansion and dielectric lines, and UT250's melts.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long KU2_7912 = 13702, UT235M = 13650, UT235M_RE = 13786, UT250 = 13705, UT250HR = 13707, UT305 = 13706,
               UT403 = 13709;

// From the class of KU2-7912 on.
const Polycarbonates& run() {
  static const Polycarbonates n(69, 71, 8, 12);
  return n;
}

// Five blends out of the order of their unique IDs, all of the
// polycarbonate polymer type; UT235 M RE alone with a filler and an ISO
// designation; UT250 has the most sets, UT305 the fewest.
TEST(PolycarbonatesP071_MakroblendUTBlends, AppendsFiveBlends) {
  const Polycarbonates only(71, 71, 8, 5);
  // clang-format off
  expectRecordCounts(only, {{UT235M_RE, 10, 7},
                            {UT250, 15, 10},
                            {UT250HR, 10, 8},
                            {UT305, 10, 6},
                            {UT403, 12, 10}});
  // clang-format on
  for (int i = 0; i < 5; ++i) {
    const Material& m = only.record(i);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ(48, (int)m.getGenericPolymerType());
    EXPECT_EQ(i == 0 ? 15.0 : 0.0, m.getFillerContentWtPct());
    EXPECT_EQ(0.0, m.getTg());
    EXPECT_EQ(i == 0, !str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)).empty());
  }
}

// The sheets' values: UT235 M RE at 5 mm/min, the others at 50 mm/min,
// UT250's elongation at break a minimum; UT305 gives only the elongation at
// yield, at the first orientation.  UT235 M RE cites its data sheet but for
// the product range's flexural modulus; the others the product range but
// for the data sheet's flexural strengths of UT250 and UT403, UT250's melts
// and UT250 HR's thermal conductivity.  Every set carries the history 944,
// the surface resistivities 992.
TEST(PolycarbonatesP071_MakroblendUTBlends, TheSheetsValuesAndSources) {
  struct Grade {
    long uid;
    double e, yield, breakEl, atYield, fm, fsBreak, fsStrain;
  };
  const Grade grades[] = {{UT235M_RE, 4.5, 68, 4, 3.5, 4.65, 115, 110},
                          {UT250, 2.25, 55, 50, 5, 2.3, 88, 72},
                          {UT250HR, 2.2, 55, 110, 4.9, 2.2, 82, 68},
                          {UT305, 2.6, 70, 0, 5.5, 2.6, 100, 82},
                          {UT403, 2.4, 58, 100, 5.5, 2.35, 86, 72}};
  const std::string sheet = referenceOf(run(), KU2_7912, P::SURFACE_ELECTRICAL_RESISTIVITY),
                    range = referenceOf(run(), KU2_7912, P::ELASTIC_MODULUS, 0);
  for (const Grade& g : grades) {
    SCOPED_TRACE(g.uid);
    const int atYield = g.uid == UT305 ? 0 : 1;
    EXPECT_NEAR(g.e, valueOf(run(), g.uid, P::ELASTIC_MODULUS, 0, 0, 293.15), 1e-9);
    EXPECT_NEAR(g.yield, valueOf(run(), g.uid, P::YIELD_STRENGTH, 0, 0, 293.15), 1e-9);
    EXPECT_NEAR(g.atYield, valueOf(run(), g.uid, P::PERCENT_ELONGATION, 0, atYield, 293.15), 1e-9);
    EXPECT_NEAR(g.fm, valueOf(run(), g.uid, P::FLEXURAL_MODULUS, 0, 0, 293.15), 1e-9);
    EXPECT_NEAR(g.fsBreak, valueOf(run(), g.uid, P::FLEXURAL_STRENGTH, 0, 0, 293.15), 1e-9);
    EXPECT_NEAR(g.fsStrain, valueOf(run(), g.uid, P::FLEXURAL_STRENGTH, 0, 1, 293.15), 1e-9);
    const Material& m = run().byId(g.uid);
    const auto orientationName = [&](int o) {
      return str(m.getProperty(P::PERCENT_ELONGATION)->getPhase(0)->getOrientation(o)->getName());
    };
    EXPECT_EQ(str(run().byId(UT250).getProperty(P::PERCENT_ELONGATION)->getPhase(0)->getOrientation(1)->getName()),
              orientationName(atYield));
    if (g.uid == UT305) {
      EXPECT_EQ(nullptr, m.getProperty(P::PERCENT_ELONGATION)->getPhase(0)->getOrientation(1));
      EXPECT_EQ(str(run().at(UT250, P::PERCENT_ELONGATION, 0, 1).getNote()),
                str(run().at(UT305, P::PERCENT_ELONGATION, 0, 0).getNote()));
    } else {
      EXPECT_NEAR(g.breakEl, valueOf(run(), g.uid, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-9);
      expectBreakElongationIsMinimum(run(), g.uid, g.uid == UT250);
    }
    DataTest::forEachDataSet(m, [&](int p, int, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << "property " << p << ", orientation " << r);
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "944", str(d.getAddEditHistoryVersionStr()));
      bool fromSheet = p == P::APPARENT_VISCOSITY || p == P::THERMAL_CONDUCTIVITY ||
                       (p == P::FLEXURAL_STRENGTH && (g.uid == UT250 || g.uid == UT403));
      if (g.uid == UT235M_RE) fromSheet = p != P::FLEXURAL_MODULUS;
      EXPECT_EQ(fromSheet ? sheet : range, str(d.getReference()));
    });
  }
  // UT235 M RE's notes at 5 mm/min are UT235 M's, its expansion the same
  // sets.
  const Polycarbonates ut235m(70, 70, 8, 3);
  // (UT235 M's elongation at yield a curve, UT235 M RE's a single value,
  // whose note the loader extends.)
  for (int o : {0, 1})
    EXPECT_EQ(0u, str(run().at(UT235M_RE, P::PERCENT_ELONGATION, 0, o).getNote())
                      .find(str(ut235m.at(UT235M, P::PERCENT_ELONGATION, 0, o).getNote())));
  EXPECT_NEAR(4.0, valueOf(ut235m, UT235M, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-9);
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE})
    for (int o = 0; o < 3; ++o) {
      const BlockOfData &a = ut235m.at(UT235M, p, 0, o), &b = run().at(UT235M_RE, p, 0, o);
      EXPECT_EQ(str(a.getEquation(0)), str(b.getEquation(0))) << p;
      EXPECT_EQ(str(a.getNote()), str(b.getNote())) << p;
      EXPECT_EQ(a.getTemperature(1), b.getTemperature(1)) << p;
    }
  EXPECT_EQ(str(ut235m.at(UT235M, P::DENSITY, 0).getEquation(0)),
            str(run().at(UT235M_RE, P::DENSITY, 0).getEquation(0)));
}

// UT250's resistivity pair, 1e15 ohm-m noted as a maximum and its surface
// resistivity a minimum, worded as KU2-7912's; UT403's 1e14 ohm-m and 1e16
// ohm at 50 % relative humidity; UT250 HR's through-plane conductivity 0.2
// W/m-K.  The expansion of each grade from 293 to 328.16 K, uniform but for
// UT403's (7.0e-5 1/K parallel, 8.0e-5 transverse), with its density line;
// the dielectric lines of UT250 and UT403 through their values at 100 Hz and
// 1 MHz.
TEST(PolycarbonatesP071_MakroblendUTBlends, ResistivitiesExpansionAndDielectricLines) {
  const DataSheetElectrical electrical[] = {{UT250, 1e15, 3.2, 3.0, 0.0016, 0.0146},
                                            {UT403, 1e14, 3.2, 3.1, 0.0017, 0.0150}};
  for (const DataSheetElectrical& g : electrical) expectDataSheetElectrical(run(), g);
  for (int p :
       {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY, (int)P::SURFACE_ELECTRICAL_RESISTIVITY})
    EXPECT_EQ(str(run().at(KU2_7912, p, 0, p == P::SURFACE_ELECTRICAL_RESISTIVITY ? -1 : 0).getNote()),
              str(run().at(UT250, p, 0, p == P::SURFACE_ELECTRICAL_RESISTIVITY ? -1 : 0).getNote()))
        << p;
  EXPECT_NEAR(1e17, valueOf(run(), UT250, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e8);
  EXPECT_NEAR(1e16, valueOf(run(), UT403, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e7);
  const Material& ut403 = run().byId(UT403);
  EXPECT_EQ(str(ut403.getProperty(P::ELECTRICAL_RESISTIVITY)->getPhase(0)->getOrientation(0)->getName()),
            str(ut403.getProperty(P::SURFACE_ELECTRICAL_RESISTIVITY)->getPhase(0)->getName()));
  EXPECT_NEAR(0.002, valueOf(run(), UT250HR, P::THERMAL_CONDUCTIVITY, 0, 0, 296), 1e-12);
  expectFlowExpansions(run(), KU2_7912,
                       {{UT250, 1.22, 8e-5, 8e-5},
                        {UT250HR, 1.215, 7.5e-5, 7.5e-5},
                        {UT305, 1.24, 7e-5, 7e-5},
                        {UT403, 1.23, 7e-5, 8e-5}});
}

// UT250's melts, without a note, thin with shear rate and temperature, from
// 714 Pa-s at 25 1/s and 260 C to 23 Pa-s at 50000 1/s and 300 C, their two
// segments meeting at 1300 1/s.
TEST(PolycarbonatesP071_MakroblendUTBlends, UT250sMeltsThin) {
  const double stated[3][3] = {{714.34, 280.81, 39.24}, {385.08, 195.81, 29.55}, {224.63, 138.14, 23.17}};
  expectNotelessMeltsThin(run(), UT250, stated, 5e-4, 533.15, 20);
}

}  // namespace
