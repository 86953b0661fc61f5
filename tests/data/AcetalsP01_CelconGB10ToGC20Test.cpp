// The glass-reinforced Celcon grades GB10, GB25, GC10, GC15 and GC20
// (zDefineAcetalsP01): records and counts, sources and versions, values to
// ISO, expansion by flow direction and stress-strain curves by test
// temperature.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace AcetalsTest;

constexpr long GB10 = 13227, GB25 = 13228, GC10 = 13229, GC15 = 13230, GC20 = 13231;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(1, 7); }

// clang-format off
const Record RECORDS[] = {
    {-1,   "-----",       0, 0,      0,  0,  0},
    {GB10, "Celcon GB10", 0, 439.15, 10, 1,  5},
    {GB25, "Celcon GB25", 0, 438.15, 25, 17, 4},
    {-1,   "-----",       0, 0,      0,  0,  0},
    {GC10, "Celcon GC10", 0, 439.15, 10, 19, 3},
    {GC15, "Celcon GC15", 0, 439.15, 15, 13, 4},
    {GC20, "Celcon GC20", 0, 438.15, 20, 10, 5},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

// Each grade names its glass content and kind in its composition, and its
// other names are the composition followed by "acetal".
TEST(AcetalsP01_CelconGB10ToGC20, AppendsTwoGroupsEachBehindASeparator) {
  expectRecords(run(), RECORDS);
  for (const Record& r : RECORDS) {
    if (r.uid == -1) continue;
    const Material& m = run().byId(r.uid);
    const std::string composition = text(m.getComposition());
    EXPECT_EQ(composition + " acetal", text(m.getOtherNames())) << r.uid;
    EXPECT_EQ(0u, composition.find(std::to_string((int)r.filler) + "% glass ")) << r.uid;
    EXPECT_NE(std::string::npos, composition.find(r.uid < GC10 ? " bead " : " fiber ")) << r.uid;
  }
}

TEST(AcetalsP01_CelconGB10ToGC20, SourcesAndVersions) { expectDataSheetSources(run()); }

// GB10 has its density as a value to ISO 1183 and no expansion; the other
// grades have it only along the expansion.  GB10's elongations are at
// break and at yield, GB25's one at yield, all at 50 mm/min.
TEST(AcetalsP01_CelconGB10ToGC20, DensitiesAndElongations) {
  const BlockOfData& rho = run().at(GB10, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ(1.47, run().value(GB10, P::DENSITY, 0, -1, 293.15));
  EXPECT_EQ("ISO(1183)ISO", text(rho.note));
  EXPECT_EQ(nullptr, run().find(GB10, P::DL_L, 0, 0));
  for (long uid : {GB25, GC10, GC15, GC20}) {
    EXPECT_FALSE(run().at(uid, P::DENSITY, 0).isSinglePointData()) << uid;
  }
  const std::string phase = "ISO 527, " + text(UserLabels::getCrossHeadSpeedLabel(50)),
                    brk = text(ConstantsForPlasticsData::AT_BREAK), yield = text(ConstantsForPlasticsData::AT_YIELD);
  EXPECT_EQ(phase, run().phaseLabel(GB10, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(brk, run().orientationLabel(GB10, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(yield, run().orientationLabel(GB10, P::PERCENT_ELONGATION, 0, 1));
  EXPECT_EQ(0u, text(run().at(GB10, P::PERCENT_ELONGATION, 0, 1).note).find(yield + ", "));
  EXPECT_GT(run().value(GB10, P::PERCENT_ELONGATION, 0, 0, 293.15),
            run().value(GB10, P::PERCENT_ELONGATION, 0, 1, 293.15));
  EXPECT_EQ(yield, run().orientationLabel(GB25, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(4.0, run().value(GB25, P::PERCENT_ELONGATION, 0, 0, 293.15));
  EXPECT_EQ(nullptr, run().find(GB25, P::PERCENT_ELONGATION, 0, 1));
  for (long uid : {GB10, GB25}) {
    EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(uid, P::YIELD_STRENGTH, 0, 0));
  }
  // More beads, stiffer and weaker.
  EXPECT_LT(run().value(GB10, P::ELASTIC_MODULUS, 0, -1, 293.15), run().value(GB25, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_GT(run().value(GB10, P::YIELD_STRENGTH, 0, 0, 293.15), run().value(GB25, P::YIELD_STRENGTH, 0, 0, 293.15));
}

// The glass-fibre grades: stiffer and stronger with more fibre, GC10's
// strength and elongation as curves from 233.0 K to 393.16 K, its flexural
// strength at 3.5 % strain; the others' values at 5 mm/min.
TEST(AcetalsP01_CelconGB10ToGC20, GlassFibreValues) {
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
    const BlockOfData& d = run().at(GC10, p, 0, 0);
    EXPECT_FALSE(d.isSinglePointData()) << p;
    EXPECT_EQ(233.0, d.getTemperature(0)) << p;
    EXPECT_EQ(393.16, d.getTemperature(1)) << p;
    for (long uid : {GC15, GC20}) {
      EXPECT_TRUE(run().at(uid, p, 0, 0).isSinglePointData()) << uid << " " << p;
    }
  }
  EXPECT_EQ(text(ConstantsForPlasticsData::FS_AT_3p5_STRAIN), run().orientationLabel(GC10, P::FLEXURAL_STRENGTH, 0, 0));
  EXPECT_EQ(130.0, run().value(GC20, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
  EXPECT_EQ(nullptr, run().find(GC15, P::FLEXURAL_STRENGTH, 0));
  const long grades[] = {GC10, GC15, GC20};
  for (int i = 1; i < 3; ++i) {
    for (int p : {P::ELASTIC_MODULUS, P::FLEXURAL_MODULUS}) {
      EXPECT_LT(run().value(grades[i - 1], p, 0, -1, 293.15), run().value(grades[i], p, 0, -1, 293.15)) << p;
    }
    EXPECT_LT(run().value(grades[i - 1], P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15),
              run().value(grades[i], P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15));
    EXPECT_GT(run().value(grades[i - 1], P::PERCENT_ELONGATION, 0, 0, 293.15),
              run().value(grades[i], P::PERCENT_ELONGATION, 0, 0, 293.15));
  }
}

// GC15's listing gives a flexural modulus of 2.85 GPa, half its tensile
// modulus; the record holds 5.85 GPa, within 6 % of the tensile modulus
// as in GC10 and GC20.
TEST(AcetalsP01_CelconGB10ToGC20, MendedFlexuralModulusOfGC15) {
  EXPECT_EQ(5.85, run().value(GC15, P::FLEXURAL_MODULUS, 0, -1, 293.15));
  for (long uid : {GC10, GC15, GC20}) {
    const double e = run().value(uid, P::ELASTIC_MODULUS, 0, -1, 293.15);
    EXPECT_NEAR(e, run().value(uid, P::FLEXURAL_MODULUS, 0, -1, 293.15), 0.06 * e) << uid;
  }
}

// The expansion groups: the fibre holds the flow direction to a half or
// less of the cross-flow coefficient, the beads expand almost alike in
// both directions.
TEST(AcetalsP01_CelconGB10ToGC20, ExpansionByFlowDirection) {
  expectFlowExpansion(run(), GB25, 7e-5, 8e-5, 1.5801);
  expectFlowExpansion(run(), GC10, 5.3e-5, 1.2e-4, 1.4701);
  expectFlowExpansion(run(), GC15, 4.6e-5, 1e-4, 1.5001);
  expectFlowExpansion(run(), GC20, 4.3e-5, 1.1e-4, 1.5401);
}

// The stress-strain curves: GB10 at 50 mm/min and GC10 at 5 mm/min tested
// to fracture, GB25 and GC15 stopped before it; GB10 and GC15 converted
// from true stress and strain.
TEST(AcetalsP01_CelconGB10ToGC20, StressStrainByTemperature) {
  expectSheetStressStrain(run(), GB10, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                          {{23, {0, 0.0137, 0.049, 0.1}}});
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
  expectSheetStressStrain(run(), GB25, 5, rate,
                          {{-40, {0, 0.018, 0.034}, false},
                           {23, {0, 0.019, 0.0435}, false},
                           {40, {0, 0.0194, 0.048}, false},
                           {60, {0, 0.023, 0.058}, false},
                           {80, {0, 0.025, 0.0613}, false},
                           {100, {0, 0.021, 0.0613}, false},
                           {120, {0, 0.0267, 0.0652}, false}});
  expectSheetStressStrain(run(), GC10, 5, rate,
                          {{-40, {0, 0.035}},
                           {23, {0, 0.029}},
                           {40, {0, 0.03}},
                           {60, {0, 0.015, 0.031}},
                           {80, {0, 0.0165, 0.03}},
                           {100, {0, 0.015, 0.028}},
                           {120, {0, 0.0164, 0.031}}});
  expectSheetStressStrain(run(), GC15, 5, rate,
                          {{23, {0, 0.029}, false}, {60, {0, 0.009, 0.02}, false}, {100, {0, 0.009, 0.0205}, false}});
  const std::string converted = ", " + text(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
  const int counts[][2] = {{GB10, 1}, {GB25, 7}, {GC10, 7}, {GC15, 3}};
  for (const auto& c : counts) {
    const bool wanted = c[0] == GB10 || c[0] == GC15;
    for (int o = 0; o < c[1]; ++o) {
      const std::string note = text(run().at(c[0], SS, 0, o).note);
      EXPECT_EQ(wanted, note.size() > converted.size() && note.substr(note.size() - converted.size()) == converted)
          << c[0] << " " << o;
    }
  }
  EXPECT_EQ(nullptr, run().find(GC20, SS, 0, 0));
  // Softer the hotter, at 1 % strain.
  for (int o = 1; o < 7; ++o) {
    EXPECT_LT(run().value(GB25, SS, 0, o, 0.01), run().value(GB25, SS, 0, o - 1, 0.01)) << o;
    EXPECT_LT(run().value(GC10, SS, 0, o, 0.01), run().value(GC10, SS, 0, o - 1, 0.01)) << o;
  }
  // GC10 at 23 C ends near its tensile strength.
  const double uts = run().value(GC10, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 296.15);
  EXPECT_NEAR(uts, run().value(GC10, SS, 0, 1, 0.029), 0.1 * uts);
}

}  // namespace
