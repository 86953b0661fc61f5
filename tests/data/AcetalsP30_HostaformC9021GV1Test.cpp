// The glass-reinforced Hostaform grades C 9021 GV1/20 XGM and C 9021 GV1/30
// (zDefineAcetalsP30): records and counts, sources and versions, values to
// ISO, melt values, resistivities, expansion by flow direction, the
// dielectric pair, melt viscosity, stress-strain curves by test
// temperature and GV1/30's tensile creep at 85 C in plastic strain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AcetalsP30_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace AcetalsTest;
using namespace AcetalsTest::Hostaform;

constexpr long GV20 = 13482, GV30 = 13483;

const Run& run() { return classRun(30, 2); }

// clang-format off
const Record RECORDS[] = {
    {GV20, "Hostaform C 9021 GV1/20 XGM", 0, 439.15, 20, 10, 4},
    {GV30, "Hostaform C 9021 GV1/30", 0, 439.15, 26, 44, 6},
};
// clang-format on

// The durations of GV1/30's isochronous curves at 85 C, each from 15 MPa
// at its minimum strain to 20 MPa at its end.
const std::vector<PlasticDuration>& durations() {
  static const std::vector<PlasticDuration> d = {
      {"1", 1, 0.00155, 0.00276},         {"3", 3, 0.00173, 0.00297},        {"10", 10, 0.00192, 0.00319},
      {"30", 30, 0.00209, 0.0034},        {"100", 100, 0.00229, 0.00362},    {"300", 300, 0.00246, 0.00383},
      {"1,000", 1000, 0.00265, 0.00405},  {"3,000", 3000, 0.00283, 0.00426}, {"10,000", 10000, 0.00302, 0.00448},
      {"30,000", 30000, 0.00319, 0.00469}};
  return d;
}

// The stress-strain curves of GV1/30, -20 to 140 C, all tested to fracture.
const std::vector<SheetCurve>& stressStrain() {
  static const std::vector<SheetCurve> c = {{-20, {0, 0.0186}}, {0, {0, 0.0187}},   {23, {0, 0.0207}},
                                            {40, {0, 0.0194}},  {60, {0, 0.0227}},  {80, {0, 0.0247}},
                                            {100, {0, 0.0277}}, {120, {0, 0.0308}}, {140, {0, 0.0226, 0.0358}}};
  return c;
}

// Both grades POM copolymer with glass, its content in wt % heading the
// composition and the other names; GV1/30's note its flammability and
// breakdown strength.
TEST(AcetalsP30_HostaformC9021GV1, AppendsTwoGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  for (long uid : {GV20, GV30}) {
    const Material& m = run().byId(uid);
    const std::string pct = std::to_string((int)m.getFillerContentWtPct()) + "% glass ";
    EXPECT_EQ(0u, str(m.getComposition()).find(pct)) << uid;
    EXPECT_EQ(0u, str(m.getOtherNames()).find(pct)) << uid;
    EXPECT_NE(std::string::npos, str(m.getOtherNames()).find("acetal copolymer")) << uid;
  }
  const std::string note = str(run().byId(GV30).getMaterialNote());
  EXPECT_EQ(0u, note.find(str(UserLabels::getULFlammability("HB", "1.6-3.18")) + ", ")) << note;
  EXPECT_NE(std::string::npos, note.find("DS(40 kV/mm)DS")) << note;
}

TEST(AcetalsP30_HostaformC9021GV1, SourcesAndVersions) { expectHostaformSources(run()); }

// GV1/20 gives its tensile values as single values, GV1/30 as curves over
// temperature under the same labels and notes; GV1/30 the stiffer.
TEST(AcetalsP30_HostaformC9021GV1, IsoValues) {
  const struct {
    int p, o;
    double gv20, gv30;
  } values[] = {{P::ELASTIC_MODULUS, -1, 7.7, 9.2}, {P::FLEXURAL_MODULUS, -1, 7.4, 7.8}};
  for (const auto& v : values) {
    EXPECT_EQ(v.gv20, run().value(GV20, v.p, 0, v.o, 293.15)) << v.p;
    EXPECT_EQ(v.gv30, run().value(GV30, v.p, 0, v.o, 293.15)) << v.p;
    EXPECT_EQ(run().phaseLabel(GV20, v.p, 0), run().phaseLabel(GV30, v.p, 0)) << v.p;
  }
  EXPECT_EQ(100.0, run().value(GV20, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ(2.5, run().value(GV20, P::PERCENT_ELONGATION, 0, 0, 293.15));
  EXPECT_EQ(165.0, run().value(GV30, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
  EXPECT_EQ(nullptr, run().find(GV20, P::FLEXURAL_STRENGTH, 0, -1));
  EXPECT_EQ(1e14, run().value(GV30, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
    SCOPED_TRACE(p);
    const BlockOfData &single = run().at(GV20, p, 0, 0), &curve = run().at(GV30, p, 0, 0);
    EXPECT_TRUE(single.isSinglePointData());
    EXPECT_FALSE(curve.isSinglePointData());
    EXPECT_EQ(str(single.note), str(curve.note));
    EXPECT_EQ(run().phaseLabel(GV20, p, 0), run().phaseLabel(GV30, p, 0));
    EXPECT_EQ(run().orientationLabel(GV20, p, 0, 0), run().orientationLabel(GV30, p, 0, 0));
    EXPECT_EQ(253.0, curve.getTemperature(0));
    EXPECT_EQ(413.16, curve.getTemperature(1));
  }
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(GV30, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(GV30, P::PERCENT_ELONGATION, 0));
}

// The tensile strength and elongation over temperature agree with the end
// of each stress-strain curve: the stress within 5 % and the strain within
// 0.15 %-points.
TEST(AcetalsP30_HostaformC9021GV1, TensileCurvesMatchTheStressStrainEnds) {
  for (std::size_t i = 0; i < stressStrain().size(); ++i) {
    const SheetCurve& c = stressStrain()[i];
    const double t = TempConversion::convertCtoK(c.celsius), end = c.x.back();
    const double stress = run().value(GV30, P::ENG_STRESS_ENG_STRAIN, 0, (int)i, end);
    EXPECT_NEAR(stress, run().value(GV30, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, t), 0.05 * stress) << c.celsius;
    EXPECT_NEAR(100 * end, run().value(GV30, P::PERCENT_ELONGATION, 0, 0, t), 0.15) << c.celsius;
  }
}

// Only GV1/30 has melt values and resistivities.
TEST(AcetalsP30_HostaformC9021GV1, MeltAndResistivities) {
  expectMelt(run(), GV30, 1.35, 0.4326004, 2.15e-3, str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
             6.51e-4);
  expectVolumeResistivity(run(), GV30, 1e12);
  for (int p : {P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY}) {
    EXPECT_EQ(nullptr, run().find(GV20, p, 1, -1)) << p;
  }
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ(nullptr, run().find(GV20, p, 0, 0)) << p;
  }
}

TEST(AcetalsP30_HostaformC9021GV1, ExpansionByFlowDirection) {
  expectFlowExpansion(run(), GV20, 3e-5, 9e-5, 1.5701);
  expectFlowExpansion(run(), GV30, 4e-5, 8e-5, 1.6001);
}

TEST(AcetalsP30_HostaformC9021GV1, DielectricAndMeltViscosity) {
  expectDielectric(run(), GV30, 4.3, 4.3, 3e-3, 6e-3);
  expectMeltViscosity(run(), GV30, {180, 200, 220}, 100, 10000);
  EXPECT_EQ(nullptr, run().find(GV20, P::APPARENT_VISCOSITY, 1, 0));
}

// Nine test temperatures to fracture, one segment but at 140 C; the stress
// at 0.5 % strain falls with temperature.
TEST(AcetalsP30_HostaformC9021GV1, StressStrainByTemperature) {
  expectSheetStressStrain(run(), GV30, 5, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN,
                          stressStrain());
  for (int o = 1; o < 9; ++o) {
    EXPECT_LT(run().value(GV30, P::ENG_STRESS_ENG_STRAIN, 0, o, 0.005),
              run().value(GV30, P::ENG_STRESS_ENG_STRAIN, 0, o - 1, 0.005))
        << o;
  }
  EXPECT_EQ(nullptr, run().find(GV20, P::ENG_STRESS_ENG_STRAIN, 0, 0));
}

// GV1/30's tensile creep at 85 C: the creep moduli under 15 and 20 MPa are
// the stress over the strain at which each isochronous curve reaches it,
// and the creep strength to 0.3 % plastic strain is the isochronous
// stress at that strain.
TEST(AcetalsP30_HostaformC9021GV1, TensileCreepAt85C) {
  expectPlasticCreep(run(), GV30, 85, {15, 20}, 1, 57000, durations());
  for (std::size_t o = 0; o < durations().size(); ++o) {
    const PlasticDuration& d = durations()[o];
    SCOPED_TRACE(d.shown);
    EXPECT_NEAR(15 / d.minStrain / 1000, run().value(GV30, P::CREEP_MODULUS_PLASTICS, 0, 0, d.hours),
                0.005 * 15 / d.minStrain / 1000);
    EXPECT_NEAR(20 / d.end / 1000, run().value(GV30, P::CREEP_MODULUS_PLASTICS, 0, 1, d.hours),
                0.005 * 20 / d.end / 1000);
    if (d.hours >= 10) {
      EXPECT_NEAR(run().value(GV30, P::ISOCHRONOUS_CREEP, 0, (int)o, 0.003),
                  run().value(GV30, P::CREEP_STRENGTH, 0, 0, d.hours), 0.1);
    }
  }
  const BlockOfData& cs = run().at(GV30, P::CREEP_STRENGTH, 0, 0);
  EXPECT_EQ("0.3% " + str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL),
            run().phaseLabel(GV30, P::CREEP_STRENGTH, 0));
  EXPECT_EQ("tested at $$85C$$", run().orientationLabel(GV30, P::CREEP_STRENGTH, 0, 0));
  EXPECT_EQ(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE), str(cs.note));
  EXPECT_EQ(0.3, cs.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(TempConversion::convertCtoK(85), cs.getRefTemperatureK());
  EXPECT_EQ(7, cs.getEquationType());
  EXPECT_EQ(10.0, cs.getTemperature(0));
  EXPECT_EQ(30000.0, cs.getTemperature(1));
  EXPECT_EQ(nullptr, run().find(GV30, P::CREEP_STRENGTH, 1, 0));
  EXPECT_EQ(nullptr, run().find(GV30, P::CREEP_STRENGTH, 0, 1));
  for (int p : {P::CREEP_MODULUS_PLASTICS, P::ISOCHRONOUS_CREEP, P::CREEP_STRENGTH}) {
    EXPECT_EQ(nullptr, run().find(GV20, p, 0, 0)) << p;
  }
}

}  // namespace
