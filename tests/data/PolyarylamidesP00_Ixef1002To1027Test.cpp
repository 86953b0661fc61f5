// The glass-fibre Ixef grades 1002, 1022, 1025 and 1027
// (zDefinePolyarylamidesP00): records and counts, the expansion lines and
// their relations, the resistivity pairs, the tensile curves' test
// conditions converted at load, and Ixef 1022's design-guide sets: fatigue
// metadata, creep strength against the isochronous curves, melt viscosity
// and specific volume.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/FunctionsForDataInput.h"
#include "data/PolyarylamidesTestSupport.h"

namespace {

using namespace PolyarylamidesTest;

constexpr long IXEF1002 = 12802, IXEF1022 = 3115, IXEF1025 = 12803, IXEF1027 = 12804;

const Polyarylamides& run() { return classRun(0, 4); }

const Record RECORDS[] = {
    {IXEF1002, "Ixef 1002", 0, 510.4, 30, 7, 8},
    {IXEF1022, "Ixef 1022", 0, 510.4, 50, 36, 4},
    {IXEF1025, "Ixef 1025", 0, 0, 50, 4, 6},
    {IXEF1027, "Ixef 1027", 0, 0, 50, 7, 8},
};

TEST(PolyarylamidesP00_Ixef1002To1027, AppendsFourRecords) {
  expectRecords(run(), RECORDS);
  // The three 50 % grades share one composition and one list of other names.
  for (long uid : {IXEF1025, IXEF1027}) {
    EXPECT_EQ(str(run().byId(IXEF1022).getComposition()), str(run().byId(uid).getComposition())) << uid;
    EXPECT_EQ(str(run().byId(IXEF1022).getOtherNames()), str(run().byId(uid).getOtherNames())) << uid;
  }
  EXPECT_EQ(str(UserLabels::getULFlammability("HB")), str(run().byId(IXEF1025).getMaterialNote()));
}

// The data sheets' one-coefficient lines along the flow, 243 to 373.16 K,
// and Ixef 1022's design-guide lines by direction, 211 K to 377 (416 across
// the flow); the weighted average is (parallel + 2 transverse) / 3 and the
// density line is 1.64 g/cm3 at 293 K carried along it.
TEST(PolyarylamidesP00_Ixef1002To1027, ExpansionLinesKeepTheirRelations) {
  const struct {
    long uid;
    double a;
  } limited[] = {{IXEF1002, 1.8e-5}, {IXEF1025, 1.5e-5}, {IXEF1027, 1.7e-5}};
  for (const auto& l : limited) {
    expectExpansionRelations(run(), l.uid, 0, 243, 373.16, 1e-12);
    EXPECT_NEAR(l.a, run().value(l.uid, P::MTE, 0, 0, 350), 1e-12) << l.uid;
  }
  expectExpansionRelations(run(), IXEF1022, 0, 211, 377, 1e-12);
  expectExpansionRelations(run(), IXEF1022, 1, 211, 416, 1e-11);
  expectExpansionRelations(run(), IXEF1022, 2, 211, 377, 1e-11);
  for (int k = 0; k <= 40; ++k) {
    const double t = 211 + (377 - 211) * k / 40.0, w = run().value(IXEF1022, P::DL_L, 0, 2, t);
    const double average = (run().value(IXEF1022, P::DL_L, 0, 0, t) + 2 * run().value(IXEF1022, P::DL_L, 0, 1, t)) / 3;
    EXPECT_NEAR(average, w, 1e-9) << t;
    EXPECT_NEAR(1.64 / std::pow(1 + w, 3), run().value(IXEF1022, P::DENSITY, 0, -1, t), 2e-5) << t;
  }
  EXPECT_EQ("weighted average", run().orientationLabel(IXEF1022, P::DL_L, 0, 2));
}

// Ixef 1022's expansion and density sets carry the release 988 after the
// default history, every other set of the class the default alone.
TEST(PolyarylamidesP00_Ixef1002To1027, VersionHistories) {
  for (int i = 0; i < 4; ++i)
    expectVersions(run(), i, [&](int p) {
      return run().record(i).getUniqueID() == IXEF1022 &&
             (p == P::DL_L || p == P::CTE || p == P::MTE || p == P::DENSITY);
    });
}

TEST(PolyarylamidesP00_Ixef1002To1027, ResistivityStoredAlikeAsConductivity) {
  expectResistivityPair(run(), IXEF1002, 1e11);
  expectResistivityPair(run(), IXEF1022, 2e13);
  expectResistivityPair(run(), IXEF1027, 1e11);
  EXPECT_EQ(nullptr, run().find(IXEF1025, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(IXEF1025, P::ELECTRICAL_CONDUCTIVITY, 0));
}

// The tensile curves at 5 mm/min: the test temperatures are Celsius values
// converted at load into the orientation, each curve runs from zero strain
// with the ISO 11403 strain rate; Ixef 1022's cite its data sheet by name,
// the others the shared data-sheet reference, as every elongation of
// Ixef 1022 does, while the other grades' elongations cite the fluoropolymer
// guide.
TEST(PolyarylamidesP00_Ixef1002To1027, TensileCurvesTestConditions) {
  const std::string sheet = str(run().at(IXEF1002, P::DENSITY, 0).getReference());
  for (long uid : {IXEF1002, IXEF1022, IXEF1025, IXEF1027}) {
    const std::vector<double> celsius =
        uid == IXEF1025 ? std::vector<double>{23} : std::vector<double>{23, 70, 100, 130};
    const int curves = (int)celsius.size();
    expectTensileConditions(run(), uid, str(UserLabels::getCrossHeadSpeedLabel(5)), 0.0017, celsius);
    for (int o = 0; o < curves; ++o)
      EXPECT_EQ(uid == IXEF1022, str(run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o).getReference()) != sheet)
          << uid << " " << o;
    const int elongations = uid == IXEF1022 ? 2 : 1;
    for (int o = 0; o < elongations; ++o)
      EXPECT_EQ(uid == IXEF1022, str(run().at(uid, P::PERCENT_ELONGATION, 0, o).getReference()) == sheet) << uid;
  }
}

// The flexural fatigue line at 23 C with R = -1, no e-N rate and Kt 1, over
// cycles on a logarithmic axis.
TEST(PolyarylamidesP00_Ixef1002To1027, FatigueConditions) {
  const BlockOfData& d = run().at(IXEF1022, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_NEAR(296.15, d.getRefTemperatureK(), 1e-9);
  FeAlloysTest::expectExtras(d, -1, 1e10, 1.0);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
  EXPECT_EQ("DAM", run().phaseLabel(IXEF1022, P::FATIGUE_S_N_CURVE, 0));
}

// The isochronous curves at 50 C carry their time as the extra value, the
// label and note writing it with a thousands separator from 1000 h on; the
// creep strength of the 1 % and 1.5 % strain levels is the isochronous
// stress at that strain, wherever the curve reaches it.
TEST(PolyarylamidesP00_Ixef1002To1027, CreepStrengthMeetsTheIsochronousCurves) {
  const double hours[] = {1, 10, 100, 500, 1000, 2000, 5000, 10000};
  for (int o = 0; o < 8; ++o) {
    const BlockOfData& d = run().at(IXEF1022, P::ISOCHRONOUS_CREEP, 0, o);
    const FXString h = hours[o] < 1000 ? FXString(std::to_string((int)hours[o]).c_str())
                                       : FunctionsForDataInput::getValueAsStringWithCommas(hours[o]);
    EXPECT_EQ(str(h + " h"), run().orientationLabel(IXEF1022, P::ISOCHRONOUS_CREEP, 0, o)) << o;
    EXPECT_NE(std::string::npos, str(d.getNote()).find(str("data for " + h + " h"))) << o;
    FeAlloysTest::expectExtras(d, hours[o], 1e10, 1.0);
    EXPECT_NEAR(323.15, d.getRefTemperatureK(), 1e-9) << o;
    const double top = d.getTemperature(d.getNumOfEqu());
    const struct {
      int phase;
      double strain, from;
    } levels[] = {{0, 0.01, 1}, {1, 0.015, 10}};
    for (const auto& l : levels) {
      if (top < l.strain || hours[o] < l.from) continue;
      EXPECT_NEAR(run().value(IXEF1022, P::ISOCHRONOUS_CREEP, 0, o, l.strain),
                  run().value(IXEF1022, P::CREEP_STRENGTH, l.phase, 0, hours[o]), 0.05)
          << o << " " << l.strain;
    }
  }
  for (int q = 0; q < 2; ++q) {
    FeAlloysTest::expectExtras(run().at(IXEF1022, P::CREEP_STRENGTH, q, 0), q == 0 ? 1 : 1.5, 1e10, 1.0);
    EXPECT_EQ(1e6, run().at(IXEF1022, P::CREEP_STRENGTH, q, 0).getTemperature(1)) << q;
  }
}

// The melt viscosity lines at 260 C (stored from 500 F), 270 and 290 C, each
// lower than the one before over their common shear rates; the specific
// volume isobars at 0.1 to 150 MPa carry their pressure as the extra value
// and in the label, each higher pressure giving a smaller volume.
TEST(PolyarylamidesP00_Ixef1002To1027, MeltViscosityAndSpecificVolume) {
  expectMeltLinesFall(run(), IXEF1022, {120.0, 1000.0, 4700.0});
  const double pressures[] = {0.1, 50, 100, 150};
  for (int q = 0; q < 4; ++q) {
    const BlockOfData& d = run().at(IXEF1022, P::SPECIFIC_VOLUME, q);
    FeAlloysTest::expectExtras(d, pressures[q], 1e10, 1e10);
    EXPECT_EQ(str("tested at " + UserLabels::getSpecificVolumeLabel(pressures[q])),
              run().phaseLabel(IXEF1022, P::SPECIFIC_VOLUME, q));
    for (double t : {300.0, 400.0, 480.0, 562.0}) {
      if (q > 0) {
        EXPECT_LT(run().value(IXEF1022, P::SPECIFIC_VOLUME, q, -1, t),
                  run().value(IXEF1022, P::SPECIFIC_VOLUME, q - 1, -1, t))
            << q << " " << t;
      }
    }
  }
  // 0.1 MPa at room temperature is the inverse of the solid's density.
  EXPECT_NEAR(1 / 1.64, run().value(IXEF1022, P::SPECIFIC_VOLUME, 0, -1, 300), 0.01);
}

}  // namespace
