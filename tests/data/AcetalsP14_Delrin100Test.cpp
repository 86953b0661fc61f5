// Behind a separator, DuPont's Delrin 100 (zDefineAcetalsP14): records and
// counts, sources and versions, the brochure's values, the resistivity
// pair, melt values and the shared expansion, moduli, melt viscosity,
// tensile values over temperature and the families of the design guide
// (see AcetalsDelrinSupport.h).
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace AcetalsTest;
using Delrin::Key;

constexpr long D100 = 1;

const Run& run() { return classRun(14, 2); }

// clang-format off
const Record RECORDS[] = {
    {-1,   "-----",      0, 0,      0, 0,   0},
    {D100, "Delrin 100", 0, 451.15, 0, 114, 12},
};
// clang-format on

TEST(AcetalsP14_Delrin100, AppendsASeparatorAndDelrin100) {
  expectRecords(run(), RECORDS);
  const Material& m = run().byId(D100);
  EXPECT_EQ("POM polyoxymethylene", str(m.getOtherNames()));
  EXPECT_EQ(0u, str(m.getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "0.75")) + ", "));
  EXPECT_NE(std::string::npos, str(m.getMaterialNote()).find("1 g/10 min"));
}

// The brochure's sets (surface resistivity "992", the NC010 values "994",
// melt viscosity "944"), the design information's (resistivity, melt
// values, the solid's conductivity, the tensile modulus), the report on
// thermoplastics for electrical uses (dielectric lines), the master
// curves calculated from the creep data; all others the design guide's
// under the default version.
TEST(AcetalsP14_Delrin100, SourcesAndVersions) {
  const std::string sheet = str(ReferencesDupont::DUPONT_DATA_SHEET),
                    info = str(ReferencesDupont::DUPONT_DELRIN_DESIGN_ACETAL_INFO_PDF),
                    guide = str(ReferencesDupont::DUPONT_DELRIN_DESIGN_GUIDE_PDF),
                    electrical = str(ReferencesDupont::DUPONT_THERMOPLASTICS_ELECTRICAL_PDF),
                    lmp = str(ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE);
  int sets = 0;
  DataTest::forEachDataSet(run().byId(D100), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    ++sets;
    const bool nc010 = run().phaseLabel(D100, p, q) == "NC010";
    std::string ref = guide, version = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
    if (p == P::SURFACE_ELECTRICAL_RESISTIVITY) {
      ref = sheet, version = "992";
    } else if (nc010) {
      ref = p == P::FLEXURAL_STRENGTH && o == 1 ? guide : sheet, version = "994";
    } else if (p == P::APPARENT_VISCOSITY) {
      ref = sheet, version = "944";
    } else if (p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY || p == P::ELASTIC_MODULUS ||
               p == P::THERMAL_CONDUCTIVITY ||
               (q == 1 && (p == P::DENSITY || p == P::SPECIFIC_HEAT || p == P::THERMAL_DIFFUSIVITY))) {
      ref = info;
    } else if (p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR) {
      ref = electrical;
    }
    if (p == P::CREEP_STRENGTH && o == 4) ref = lmp;
    EXPECT_EQ(ref, str(d.getReference()));
    EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr()));
  });
  EXPECT_EQ(126, sets);
}

// The single values as stored: the brochure's NC010 values under their
// labels, Poisson's ratio dry as moulded and the flexural modulus at 5.1
// mm/min.
TEST(AcetalsP14_Delrin100, SingleValues) {
  const struct {
    Key key;
    double value;
  } singles[] = {{{P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1}, 3.3e13},
                 {{P::PERCENT_ELONGATION, 0, 0}, 26},
                 {{P::FLEXURAL_STRENGTH, 0, 0}, 79},
                 {{P::FLEXURAL_STRENGTH, 0, 1}, 99},
                 {{P::COMPRESSIVE_STRENGTH, 0, 0}, 110},
                 {{P::POISSONS_RATIO, 0, 0}, 0.35},
                 {{P::FLEXURAL_MODULUS, 0, 1}, 2.8}};
  for (const auto& s : singles) {
    SCOPED_TRACE(s.key.property);
    const BlockOfData& d = run().at(D100, s.key.property, s.key.phase, s.key.orientation);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_NEAR(s.value, run().value(D100, s.key.property, s.key.phase, s.key.orientation, 293.15), 1e-9 * s.value);
  }
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(D100, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::FS_AT_3p5_STRAIN), run().orientationLabel(D100, P::FLEXURAL_STRENGTH, 0, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(D100, P::FLEXURAL_STRENGTH, 0, 1));
  EXPECT_EQ("ISO 604", run().orientationLabel(D100, P::COMPRESSIVE_STRENGTH, 0, 0));
  EXPECT_EQ("DAM", run().orientationLabel(D100, P::POISSONS_RATIO, 0, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5.1)), run().orientationLabel(D100, P::FLEXURAL_MODULUS, 0, 1));
  EXPECT_NE(std::string::npos,
            str(run().at(D100, P::FLEXURAL_STRENGTH, 0, 1).note).find(str(UserLabels::getCrossHeadSpeedNote(1.3))));
}

// The volume resistivity at 2 % water stored twice at orientation 0 (the
// conductivity read as its reciprocal), the resistivity noted as the
// lowest value and the conductivity as the highest, the rest of their
// notes alike, under one reference.
TEST(AcetalsP14_Delrin100, ResistivityAtTwoPercentWater) {
  Delrin::expectMinMaxResistivityPair(run(), D100, 1e13, 0);
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
    EXPECT_EQ("at 2% water", run().orientationLabel(D100, p, 0, 0)) << p;
  }
  EXPECT_NE(std::string::npos, str(run().at(D100, P::ELECTRICAL_RESISTIVITY, 0, 0).note).find("IEC(60093)IEC"));
}

// The melt from 178 C, and the expansion that several Delrin grades share
// over the catalogue's range: its second breakpoint is 423.15 K (the
// catalogue held 233 K, its first, for it).
TEST(AcetalsP14_Delrin100, MeltAndExpansion) {
  Delrin::expectMelt(run(), D100, 451.15, 0.7409, 4.1713e-4);
  Delrin::expectBaseExpansion(run(), D100);
  EXPECT_LT(ReferencesDupont::BASE_DELRINS_EXPANSION_T0, ReferencesDupont::BASE_DELRINS_EXPANSION_T1);
}

// The tensile modulus to ISO 527 at 1 mm/min from 293 to 393.16 K, falling;
// the shear and bulk moduli calculated from its 293 K value and Poisson's
// ratio; the flexural modulus to ASTM D790 at 1.3 mm/min from 223 to
// 393.16 K, falling, about its 5.1 mm/min value at room temperature.
TEST(AcetalsP14_Delrin100, Moduli) {
  const BlockOfData& e = run().at(D100, P::ELASTIC_MODULUS, 0, 0);
  EXPECT_EQ("ISO 527", run().phaseLabel(D100, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(1)), run().orientationLabel(D100, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ(293.0, e.getTemperature(0));
  EXPECT_EQ(393.16, e.getTemperature(1));
  const double e293 = run().value(D100, P::ELASTIC_MODULUS, 0, 0, 293), nu = 0.35;
  EXPECT_NEAR(e293 / (2 * (1 + nu)), run().value(D100, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-6);
  EXPECT_NEAR(e293 / (3 * (1 - 2 * nu)), run().value(D100, P::BULK_MODULUS, 0, -1, 293.15), 1e-6);
  for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(run().at(D100, p, 0).note)) << p;
  }
  const BlockOfData& f = run().at(D100, P::FLEXURAL_MODULUS, 0, 0);
  EXPECT_EQ("ASTM D790", run().phaseLabel(D100, P::FLEXURAL_MODULUS, 0));
  EXPECT_EQ(223.0, f.getTemperature(0));
  EXPECT_EQ(393.16, f.getTemperature(1));
  EXPECT_EQ(str(run().at(D100, P::FLEXURAL_MODULUS, 0, 1).note).substr(str(f.note).find(", ASTM")),
            str(f.note).substr(str(f.note).find(", ASTM")));
  EXPECT_NEAR(2.8, run().value(D100, P::FLEXURAL_MODULUS, 0, 0, 296.15), 0.15);
}

// The brochure's melt viscosity at 200, 215 and 230 C (liquid phase,
// orientations 0 to 2) in ln-ln from 100 to 5,000 1/s, thinning with the
// shear rate and lower the hotter.
TEST(AcetalsP14_Delrin100, MeltViscosity) {
  const int V = P::APPARENT_VISCOSITY;
  const int celsius[] = {200, 215, 230};
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(D100, V, 1));
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(celsius[o]);
    const BlockOfData& d = run().at(D100, V, 1, o);
    EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$", run().orientationLabel(D100, V, 1, o));
    EXPECT_EQ(3, d.getEquationType());
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(100.0, d.getTemperature(0));
    EXPECT_EQ(5000.0, d.getTemperature(1));
    EXPECT_EQ("", str(d.note));
    for (double g = 200; g <= 5000; g *= 2) {
      EXPECT_LT(run().value(D100, V, 1, o, g), run().value(D100, V, 1, o, g / 2)) << g;
      if (o > 0) {
        EXPECT_LT(run().value(D100, V, 1, o, g), run().value(D100, V, 1, o - 1, g)) << g;
      }
    }
  }
  EXPECT_EQ(nullptr, run().find(D100, V, 1, 3));
}

// The tensile strength and yield strength at 5.1 mm/min (phase "ISO 527")
// and the elongation at break to ASTM D638 (phase 1), over their ranges:
// the strengths falling, the elongation rising with temperature.
TEST(AcetalsP14_Delrin100, TensileValuesOverTemperature) {
  const struct {
    Key key;
    const char* phase;
    double t0, t1;
    bool falling;
  } curves[] = {{{P::ULTIMATE_TENSILE_STRENGTH, 0, 0}, "ISO 527", 218, 395, true},
                {{P::YIELD_STRENGTH, 0, 0}, "ISO 527", 213, 393.16, true},
                {{P::PERCENT_ELONGATION, 1, 0}, nullptr, 218, 343.16, false}};
  for (const auto& c : curves) {
    SCOPED_TRACE(c.key.property);
    const BlockOfData& d = run().at(D100, c.key.property, c.key.phase, c.key.orientation);
    if (c.phase) {
      EXPECT_EQ(c.phase, run().phaseLabel(D100, c.key.property, c.key.phase));
      EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5.1)),
                run().orientationLabel(D100, c.key.property, c.key.phase, 0));
    }
    EXPECT_EQ(c.t0, d.getTemperature(0));
    EXPECT_EQ(c.t1, d.getTemperature(1));
    EXPECT_EQ(0u, str(d.note).find(str(UserLabels::getCrossHeadSpeedNote(5.1))));
    const double lo = run().value(D100, c.key.property, c.key.phase, 0, c.t0),
                 hi = run().value(D100, c.key.property, c.key.phase, 0, c.t1);
    EXPECT_EQ(c.falling, hi < lo) << lo << " " << hi;
  }
  EXPECT_EQ("ASTM D638, " + str(UserLabels::getCrossHeadSpeedLabel(5.1)),
            run().phaseLabel(D100, P::PERCENT_ELONGATION, 1));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(D100, P::PERCENT_ELONGATION, 1, 0));
}

TEST(AcetalsP14_Delrin100, StressStrainCurves) { Delrin::expectStressStrainCurves(run(), D100, ", "); }

// The fatigue curve's note names no samples.
TEST(AcetalsP14_Delrin100, FlexuralFatigue) {
  Delrin::expectFlexuralFatigue23C(run(), D100);
  EXPECT_EQ(0u, str(run().at(D100, P::FATIGUE_S_N_CURVE, 0, 0).note)
                    .find("flexural fatigue in air ASTM(D671)ASTM, same data given for Delrin 100, 500, and 900, "));
  EXPECT_EQ(nullptr, run().find(D100, P::FATIGUE_S_N_CURVE, 0, 1));
  EXPECT_EQ(nullptr, run().find(D100, P::FATIGUE_S_N_CURVE, 1, 0));
}

TEST(AcetalsP14_Delrin100, CreepStrengths) { Delrin::expectCreepStrengths(run(), D100); }

// The design guide's creep strength to 2 % at 23 C is its own text: 67.8
// MPa at 5,000 h, more than the 64.9 MPa that strains the grade by 2 % in
// an hour, and well above its master curve at 23 C from 5,000 to 100,000 h.
TEST(AcetalsP14_Delrin100, CreepStrengthToTwoPercentAt23CIsTheDesignGuides) {
  const int CS = P::CREEP_STRENGTH;
  const double hour = run().value(D100, P::ISOCHRONOUS_CREEP, 0, 1, 0.02);
  EXPECT_NEAR(64.86, hour, 0.01);
  EXPECT_NEAR(67.82, run().value(D100, CS, 5, 0, 5000), 0.01);
  const BlockOfData& m = run().at(D100, CS, 5, 4);
  for (double t = 5000; t <= 1e5; t *= 1.5) {
    const double v = run().value(D100, CS, 5, 0, t);
    const double master = run().value(D100, CS, 5, 4, Delrin::larsonMiller(m, 23, t));
    EXPECT_GT(v, 2 * master) << t;
  }
}

TEST(AcetalsP14_Delrin100, IsochronousCurves) { Delrin::expectIsochronousCurves(run(), D100); }

TEST(AcetalsP14_Delrin100, DielectricLinesDryAsMoulded) {
  Delrin::expectDielectricDam(run(), D100);
  EXPECT_EQ(nullptr, run().find(D100, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1, 0));
  EXPECT_EQ(nullptr, run().find(D100, P::DISSIPATION_FACTOR, 1, 0));
}

}  // namespace
