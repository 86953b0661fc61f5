// The 30 % glass fibre Celanex grades of zDefinePBTsP19 after its
// separator, 3300, 3300-2, 3300-2 FC and 3300-2 LM: records and counts,
// identity with the designation, versions and references, the tensile
// values and curves, the resistivity pairs, expansion, density, the
// stress-strain curves and the dielectric lines shared from one place.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PBTsP13_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long C3300 = 3355, C3300_2 = 13019, FC = 13020, LM = 13021;
constexpr int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN;

const PBTs& run() { return classRun(19, 5); }

// clang-format off
const Record RECORDS[] = {
    {-1,      "-----",             0,      0,      0,  0,  0},
    {C3300,   "Celanex 3300",      333.15, 498.15, 30, 20, 6},
    {C3300_2, "Celanex 3300-2",    333.15, 498.15, 30, 20, 6},
    {FC,      "Celanex 3300-2 FC", 333.15, 498.15, 30, 12, 8},
    {LM,      "Celanex 3300-2 LM", 333.15, 498.15, 30, 10, 5},
};
// clang-format on

// The stress-strain curves of a grade: orientation, test temperature (C).
struct Curve {
  int orientation;
  double celsius;
};

}  // namespace

// Only 3300 has a designation, the end of its other names; the three
// 3300-2 grades share one other name and composition, their notes the
// flammability and hardness first.
TEST(PBTsP19_Celanex3300ToCelanex3300_2LM, AppendsItsRecordsInOrder) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(C3300);
  EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType());
  expectDesignationEndsOtherNames(m);
  const std::string head = str(UserLabels::getULFlammability("HB", "0.71")) + ", hardness Rockwell M 90";
  EXPECT_EQ(head + ", Vicat softening temperature = $$220C$$, breakdown strength (AC) = DS(31 kV/mm)DS",
            str(m.getMaterialNote()));
  for (long uid : {C3300_2, FC, LM}) {
    SCOPED_TRACE(uid);
    const Material& r = run().byId(uid);
    EXPECT_EQ(PBT_TYPE, (int)r.getGenericPolymerType());
    EXPECT_EQ("", str(r.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)4)));
    EXPECT_EQ(str(run().byId(C3300_2).getOtherNames()), str(r.getOtherNames()));
    EXPECT_EQ(str(run().byId(C3300_2).getComposition()), str(r.getComposition()));
    EXPECT_EQ(0u, str(r.getMaterialNote()).find(head));
  }
  EXPECT_EQ(str(run().byId(C3300_2).getMaterialNote()), str(run().byId(FC).getMaterialNote()));
  EXPECT_EQ(head, str(run().byId(LM).getMaterialNote()));
}

// 3300: the manual's strength, elongation, stress-strain curves (but that
// at 100 C) and dielectric lines; the 3300-2 grades the data sheet's
// alone; the surface resistivities alone on "992".
TEST(PBTsP19_Celanex3300ToCelanex3300_2LM, VersionsAndReferences) {
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                    manual = str(ReferencesCelanese::CELANESE_POLYESTER_PROCUCTS_TECHNICAL_MANUAL_PDF),
                    sheet = str(ReferencesCelanese::CELANESE_DATASHEET);
  DataTest::forEachDataSet(run().byId(C3300), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : def, str(d.getAddEditHistoryVersionStr()));
    const bool fromManual = p == UTS || p == EL || (p == SS && o != 4) ||
                            p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR;
    EXPECT_EQ(fromManual ? manual : sheet, str(d.getReference()));
  });
  expectSheetVersions(run(), {C3300_2, FC, LM});
}

namespace {

// A grade's single tensile and flexural values (-1: a curve or none).
struct Values {
  long uid;
  double modulus, strength, elongation;
};

const Values VALUES[] = {{C3300, 9.98, -1, -1}, {C3300_2, 10.2, -1, -1}, {FC, 9.2, 130, 2.5}, {LM, 9.2, 130, 2.5}};

}  // namespace

// The single values and their notes (3300's flexural modulus noted with
// the speed); the surface resistivity 1e15 ohm, a minimum; the volume
// pairs 1e13 ohm-m, 3300's phase level read as the smallest resistivity,
// the 3300-2 grades' at IEC 62631-3-1 as the largest; LM without either.
TEST(PBTsP19_Celanex3300ToCelanex3300_2LM, TensileFlexuralAndElectricalValues) {
  const std::string speed5 = str(UserLabels::getCrossHeadSpeedNote(5));
  for (const Values& v : VALUES) {
    SCOPED_TRACE(v.uid);
    EXPECT_EQ(v.modulus, run().value(v.uid, P::ELASTIC_MODULUS, 0, 0, 293));
    EXPECT_EQ(9.7, run().value(v.uid, P::FLEXURAL_MODULUS, 0, -1, 293));
    EXPECT_EQ(210, run().value(v.uid, P::FLEXURAL_STRENGTH, 0, -1, 293));
    EXPECT_EQ(v.uid == C3300 ? speed5 + ", ISO(178)ISO" : "ISO(178)ISO",
              str(run().at(v.uid, P::FLEXURAL_MODULUS, 0).note));
    EXPECT_EQ(v.strength > 0, run().at(v.uid, UTS, 0, 0).isSinglePointData());
    if (v.strength > 0) {
      EXPECT_EQ(v.strength, run().value(v.uid, UTS, 0, 0, 293));
      EXPECT_EQ(v.elongation, run().value(v.uid, EL, 0, 0, 293));
      EXPECT_EQ(speed5 + ", ISO(527)ISO", str(run().at(v.uid, UTS, 0, 0).note));
    }
    if (v.uid == LM) continue;
    EXPECT_EQ(1e15, run().value(v.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::MINIMUM_VALUE), str(run().at(v.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
    const int o = v.uid == C3300 ? -1 : 0;
    expectResistivityValuePair(run(), v.uid, 1e13, o);
    for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY}) {
      const FXString bound = v.uid == C3300 ? ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(p, "IEC(62631-3-1)IEC")
                                            : ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(p, "IEC(62631-3-1)IEC");
      EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(p, bound)),
                str(run().at(v.uid, p, 0, o).note))
          << p;
    }
  }
  for (int p : {(int)P::SURFACE_ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_RESISTIVITY})
    EXPECT_EQ(nullptr, run().find(LM, p, 0, p == P::ELECTRICAL_RESISTIVITY ? 0 : -1)) << p;
}

// Every grade's expansion 2.5e-5 and 1e-4 1/K and the density from their
// weighted average, 1.5300 g/cm3 at 293 K, and the dielectric lines 4.5 to
// 4.1 and 0.0022 to 0.016: one text each, from one place, in every grade
// that has them (LM none).
TEST(PBTsP19_Celanex3300ToCelanex3300_2LM, SharedExpansionDensityAndDielectricLines) {
  for (long uid : {C3300, C3300_2, FC, LM}) {
    expectDataSheetExpansion(run(), uid, 2.5e-5, 1e-4, 1.53002);
    EXPECT_EQ(str(run().at(C3300, P::DENSITY, 0).getEquation(0)), str(run().at(uid, P::DENSITY, 0).getEquation(0)));
    if (uid == LM) {
      EXPECT_EQ(nullptr, run().find(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0));
      continue;
    }
    expectDielectricAt23C(run(), uid, 4.5, 4.1, 0.0022, 0.016);
    for (int p : {(int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR}) {
      EXPECT_EQ(str(run().at(C3300, p, 0, 0).getEquation(0)), str(run().at(uid, p, 0, 0).getEquation(0))) << uid;
      EXPECT_EQ(str(run().at(C3300, p, 0, 0).note), str(run().at(uid, p, 0, 0).note)) << uid;
    }
  }
}

// The strength and elongation curves of 3300 (the manual's strength) and
// 3300-2 at 5 mm/min, the strength falling; each stress-strain curve
// tested to fracture, ending on its grade's strength curve at its test
// temperature and within 8 % of the elongation curve's strain (3300-2's
// 125 C curve ends at 3.6 % between curves ending at 3.8 %), each hotter
// one the softer.  FC and LM have none.
TEST(PBTsP19_Celanex3300ToCelanex3300_2LM, TensileCurvesAndStressStrainCurves) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
  const double c3300[] = {-40, 0, 23, 80, 100, 120}, c3300_2[] = {-40, 23, 85, 110, 125, 150};
  expectStressStrainAtSpeed(run(), C3300, 5, rate, c3300);
  expectStressStrainAtSpeed(run(), C3300_2, 5, rate, c3300_2);
  const std::string note = str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO, " +
                           str(ConstantsForPlasticsData::TESTED_TO_BREAK) + ", " +
                           str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE);
  const std::vector<std::pair<long, const double*>> grades = {{C3300, c3300}, {C3300_2, c3300_2}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.first);
    EXPECT_EQ(0.0, run().at(g.first, UTS, 0, 0).getRefTemperatureK());
    EXPECT_EQ(233.0, run().at(g.first, UTS, 0, 0).getTemperature(0));
    for (int o = 0; o < 6; ++o) {
      SCOPED_TRACE(g.second[o]);
      const BlockOfData& d = run().at(g.first, SS, 0, o);
      EXPECT_EQ(note, str(d.note));
      const double end = d.getTemperature(1), T = TempConversion::convertCtoK(g.second[o]);
      EXPECT_NEAR(run().value(g.first, UTS, 0, 0, T), run().value(g.first, SS, 0, o, end), 0.005 * run().value(g.first, SS, 0, o, end));
      EXPECT_NEAR(100 * end, run().value(g.first, EL, 0, 0, T), 0.08 * 100 * end);
      if (o > 0) {
        for (double e : {0.005, 0.01, 0.015, 0.02})
          EXPECT_LT(run().value(g.first, SS, 0, o, e), run().value(g.first, SS, 0, o - 1, e)) << e;
      }
    }
  }
  EXPECT_EQ(393.16, run().at(C3300, UTS, 0, 0).getTemperature(2));
  EXPECT_EQ(423.16, run().at(C3300_2, UTS, 0, 0).getTemperature(2));
  EXPECT_EQ(3, run().at(C3300_2, EL, 0, 0).getNumOfEqu());
  EXPECT_NEAR(188.48, run().value(C3300, SS, 0, 0, 0.025), 0.01);
  for (long uid : {FC, LM}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
}
