// Covestro's Makroblend blends UT408, UT1018, UT3905 and UT3907
// (zDefinePolycarbonatesP072): counts, their sheets' values and sources,
// resistivities, expansion and dielectric lines, and UT3907's melts.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long KU2_7912 = 13702, KU2_7915 = 13648, UT403 = 13709, UT408 = 13710, UT1018 = 13708, UT3905 = 13651,
               UT3907 = 13652;

// From the class of KU2-7912 on.
const Polycarbonates& run() {
  static const Polycarbonates n(69, 72, 8, 16);
  return n;
}

// Four blends out of the order of their unique IDs; the PC/PET grades of
// the polycarbonate polymer type, the PC/PBT grades of the PBT type with an
// ISO designation; UT3907 has the most sets, UT3905 no flexural ones.
TEST(PolycarbonatesP072_MakroblendUT408ToUT3907, AppendsFourBlends) {
  const Polycarbonates only(72, 72, 8, 4);
  // clang-format off
  expectRecordCounts(only, {{UT408, 12, 10},
                            {UT1018, 12, 10},
                            {UT3905, 12, 7},
                            {UT3907, 16, 10}});
  // clang-format on
  expectUnfilledGrades(only, {48, 48, 43, 43}, {false, false, true, true});
  EXPECT_EQ(str(only.record(2).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)),
            str(only.record(3).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
  for (int p : {(int)P::FLEXURAL_MODULUS, (int)P::FLEXURAL_STRENGTH})
    EXPECT_EQ(nullptr, only.record(2).getProperty(p)) << p;
}

// The sheets' values at 50 mm/min, the PC/PBT grades' elongation at break a
// minimum.  UT408 and UT1018 cite the product range but for UT408's data
// sheet's flexural strengths; UT3905 and UT3907 their data sheet but for
// UT3907's flexural modulus from the product range.  Every set carries the
// history 944, the surface resistivities 992.
TEST(PolycarbonatesP072_MakroblendUT408ToUT3907, TheSheetsValuesAndSources) {
  struct Grade {
    long uid;
    double e, yield, breakEl, atYield, fm, fsBreak, fsStrain;
  };
  const Grade grades[] = {{UT408, 2.4, 59, 100, 5.5, 2.35, 88, 71},
                          {UT1018, 2, 49, 100, 4.5, 1.9, 70, 60},
                          {UT3905, 2.2, 60, 100, 5, 0, 0, 0},
                          {UT3907, 2.2, 60, 100, 5, 2.15, 80, 70}};
  const std::string sheet = referenceOf(run(), KU2_7912, P::SURFACE_ELECTRICAL_RESISTIVITY),
                    range = referenceOf(run(), KU2_7912, P::ELASTIC_MODULUS, 0);
  for (const Grade& g : grades) {
    SCOPED_TRACE(g.uid);
    const bool pbt = g.uid == UT3905 || g.uid == UT3907;
    EXPECT_NEAR(g.e, valueOf(run(), g.uid, P::ELASTIC_MODULUS, 0, 0, 293.15), 1e-9);
    EXPECT_NEAR(g.yield, valueOf(run(), g.uid, P::YIELD_STRENGTH, 0, 0, 293.15), 1e-9);
    EXPECT_NEAR(g.breakEl, valueOf(run(), g.uid, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-9);
    EXPECT_NEAR(g.atYield, valueOf(run(), g.uid, P::PERCENT_ELONGATION, 0, 1, 293.15), 1e-9);
    expectBreakElongationIsMinimum(run(), g.uid, pbt);
    if (g.fm > 0) {
      EXPECT_NEAR(g.fm, valueOf(run(), g.uid, P::FLEXURAL_MODULUS, 0, 0, 293.15), 1e-9);
      EXPECT_NEAR(g.fsBreak, valueOf(run(), g.uid, P::FLEXURAL_STRENGTH, 0, 0, 293.15), 1e-9);
      EXPECT_NEAR(g.fsStrain, valueOf(run(), g.uid, P::FLEXURAL_STRENGTH, 0, 1, 293.15), 1e-9);
    }
    DataTest::forEachDataSet(run().byId(g.uid), [&](int p, int, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << "property " << p << ", orientation " << r);
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "944", str(d.getAddEditHistoryVersionStr()));
      bool fromSheet = pbt ? p != P::FLEXURAL_MODULUS : g.uid == UT408 && p == P::FLEXURAL_STRENGTH;
      EXPECT_EQ(fromSheet ? sheet : range, str(d.getReference()));
    });
  }
  // The PC/PBT grades' tensile and resistivity notes are KU2-7915's, the
  // PC/PET grades' UT403's.
  for (int p : {(int)P::ELASTIC_MODULUS, (int)P::YIELD_STRENGTH, (int)P::PERCENT_ELONGATION,
                (int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY})
    for (long uid : {UT408, UT1018, UT3905, UT3907}) {
      const long model = uid == UT3905 || uid == UT3907 ? KU2_7915 : UT403;
      EXPECT_EQ(str(run().at(model, p, 0, 0).getNote()), str(run().at(uid, p, 0, 0).getNote())) << p << " " << uid;
    }
}

// The resistivity pairs, 1e14 ohm-m at 50 % relative humidity for the PC/PET
// grades and 1e15 noted as a maximum for the PC/PBT grades, each
// conductivity the reciprocal, the surface resistivity at the phase named
// as the resistivity's orientation; the expansion of each grade from 293 to
// 328.16 K with its density line; the dielectric lines through the values
// at 100 Hz and 1 MHz, the PC/PBT grades' one and the same.
TEST(PolycarbonatesP072_MakroblendUT408ToUT3907, ResistivitiesExpansionAndDielectricLines) {
  const DataSheetElectrical electrical[] = {{UT408, 1e14, 3.2, 3.1, 0.0013, 0.0140},
                                            {UT1018, 1e14, 3.2, 3.1, 0.0020, 0.0150},
                                            {UT3905, 1e15, 3.2, 3.0, 0.0006, 0.0045},
                                            {UT3907, 1e15, 3.2, 3.0, 0.0006, 0.0045}};
  for (const DataSheetElectrical& g : electrical) {
    expectDataSheetElectrical(run(), g);
    const bool humid = g.uid == UT408 || g.uid == UT1018;
    EXPECT_NEAR(humid ? 1e16 : 1e17, valueOf(run(), g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15),
                humid ? 1e7 : 1e8);
    const long model = humid ? UT403 : KU2_7912;
    EXPECT_EQ(str(run().at(model, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1).getNote()),
              str(run().at(g.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1).getNote()))
        << g.uid;
    const Material& m = run().byId(g.uid);
    EXPECT_EQ(str(run().byId(model).getProperty(P::SURFACE_ELECTRICAL_RESISTIVITY)->getPhase(0)->getName()),
              str(m.getProperty(P::SURFACE_ELECTRICAL_RESISTIVITY)->getPhase(0)->getName()))
        << g.uid;
  }
  expectFlowExpansions(
      run(), KU2_7912,
      {{UT408, 1.22, 7e-5, 8e-5}, {UT1018, 1.22, 8e-5, 9e-5}, {UT3905, 1.20, 9e-5, 9e-5}, {UT3907, 1.20, 9e-5, 9e-5}});
  for (int p : {(int)P::DENSITY, (int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR}) {
    const int o = p == P::DENSITY ? -1 : 0;
    EXPECT_EQ(str(run().at(UT3905, p, 0, o).getEquation(0)), str(run().at(UT3907, p, 0, o).getEquation(0))) << p;
  }
}

// UT3907's melts, without a note, thin with shear rate and temperature, from
// 709 Pa-s at 25 1/s and 250 C to 20 Pa-s at 50000 1/s and 280 C, their two
// segments meeting at 1300 1/s.
TEST(PolycarbonatesP072_MakroblendUT408ToUT3907, UT3907sMeltsThin) {
  const double stated[4][3] = {
      {708.75, 269.47, 30.19}, {480.85, 219.23, 26.10}, {335.43, 177.74, 22.72}, {239.92, 144.24, 20.03}};
  expectNotelessMeltsThin(run(), UT3907, stated, 5e-4, 523.15, 10);
}

}  // namespace
