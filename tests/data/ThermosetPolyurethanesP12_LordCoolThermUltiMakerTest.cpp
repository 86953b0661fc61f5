// The LORD CoolTherm encapsulant and gap filler and the UltiMaker TPU 95A
// filament of zDefineThermosetPolyurethanesP12, the family's last class:
// identity, the LORD data sheet's values, resistivity pair, expansion and
// component viscosities; the filament's melting point, the maker's values
// of printed bars in three build orientations and the article's thermal
// values along the print directions with their averages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/ThermosetPolyurethanesTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermosetPolyurethanesTest;

// The records of the class.
const int RECORDS = 5;

const Urethanes& run() { return classRun(12, 77, RECORDS); }

const long UR389 = 11568, UR2000 = 11569, FILAMENT = 15593;
const int RHO = P::DENSITY, K = P::THERMAL_CONDUCTIVITY, EL = P::PERCENT_ELONGATION;
const int DIF = P::THERMAL_DIFFUSIVITY, CP = P::SPECIFIC_HEAT, ETA = P::APPARENT_VISCOSITY;

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(ThermosetPolyurethanesP12_LordCoolThermUltiMaker, RecordsAndIdentity) {
  expectRecordOrder(run(), {-1, UR389, UR2000, -1, FILAMENT});
  const struct {
    long uid;
    const char* composition;
    double tg;
    int sets;
  } lord[] = {{UR389, "flame retardant urethane", 26 + 273.15, 7}, {UR2000, "urethane", 20 + 273.15, 8}};
  for (const auto& g : lord) {
    SCOPED_TRACE(g.uid);
    const Material& m = run().byId(g.uid);
    EXPECT_EQ(0u, str(m.getFullName()).find("LORD CoolTherm UR-"));
    EXPECT_EQ("polyurethane", str(m.getOtherNames()));
    EXPECT_EQ(g.composition, str(m.getComposition()));
    EXPECT_DOUBLE_EQ(g.tg, m.getTg());
    EXPECT_EQ(0.0, m.getTmp());
    EXPECT_EQ(PUR_TYPE, (int)m.getGenericPolymerType());
    EXPECT_EQ(g.sets, DataTest::countDataSets(m));
    DataTest::forEachDataSet(m, [&](int p, int phase, int o, const BlockOfData& d) {
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << " " << phase << "/" << o;
      EXPECT_EQ(run().at(UR389, K, 0).getReference(), d.getReference()) << p << " " << phase << "/" << o;
    });
  }
  const Material& f = run().byId(FILAMENT);
  EXPECT_EQ("Thermoset Polyurethane TPU", str(f.getOtherNames()));
  EXPECT_EQ("", str(f.getComposition()));
  EXPECT_DOUBLE_EQ(216.8 + 273.15, f.getTmp());
  EXPECT_EQ(0.0, f.getTg());
  EXPECT_EQ(TPU_TYPE, (int)f.getGenericPolymerType());
  EXPECT_EQ(37, DataTest::countDataSets(f));
  EXPECT_TRUE(endsWith(str(f.getMaterialNote()), "at 1 MHz: Dk = 4.12, Df = 0.058"));
  DataTest::forEachDataSet(f, [&](int p, int phase, int o, const BlockOfData& d) {
    EXPECT_EQ("968", str(d.getAddEditHistoryVersionStr())) << p << " " << phase << "/" << o;
  });
}

// The LORD sheet's conductivity and resistivity to ASTM D257, the
// conductivity its reciprocal; UR-389's uncured density is one value,
// UR-2000's one per component.
TEST(ThermosetPolyurethanesP12_LordCoolThermUltiMaker, LordSheetValues) {
  const struct {
    long uid;
    double k, ohmM;
  } grades[] = {{UR389, 0.007, 7e12}, {UR2000, 0.02, 1e11}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    EXPECT_DOUBLE_EQ(g.k, valueOf(run(), g.uid, K, 0, -1, 293.15));
    EXPECT_EQ(singleNote(""), str(run().at(g.uid, K, 0).getNote()));
    const BlockOfData& r = run().at(g.uid, P::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& c = run().at(g.uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_TRUE(sameCurve(r, c));
    EXPECT_DOUBLE_EQ(g.ohmM, valueAt(r, P::ELECTRICAL_RESISTIVITY, 293.15));
    EXPECT_DOUBLE_EQ(1 / g.ohmM, valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293.15));
    EXPECT_EQ(singleNote("ASTM(D257)ASTM"), str(r.getNote()));
    EXPECT_EQ(singleNote("ASTM(D257)ASTM, calculated as the reciprocal of the resistivity"), str(c.getNote()));
  }
  EXPECT_NEAR(1.43e-13, valueOf(run(), UR389, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 0.01e-13);
  EXPECT_DOUBLE_EQ(1.5, valueOf(run(), UR389, RHO, 1, -1, 293.15));
  EXPECT_EQ(singleNote("uncured material"), str(run().at(UR389, RHO, 1).getNote()));
  EXPECT_EQ(nullptr, run().find(UR389, RHO, 1, 0));
  EXPECT_EQ(nullptr, run().find(UR2000, RHO, 1, -1));
  const struct {
    const char* what;
    double v;
  } components[] = {{"resin", 2.3}, {"hardener", 2.8}};
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = run().at(UR2000, RHO, 1, o);
    EXPECT_TRUE(d.isSinglePointData()) << o;
    EXPECT_DOUBLE_EQ(components[o].v, valueAt(d, RHO, 293.15)) << o;
    EXPECT_EQ(components[o].what, run().orientationLabel(UR2000, RHO, 1, o));
    EXPECT_EQ(singleNote(std::string("uncured ") + components[o].what), str(d.getNote()));
  }
  EXPECT_EQ("liquid", run().phaseLabel(UR2000, RHO, 1));
}

// UR-389's cured expansion split at its glass transition, the mean
// coefficient below it the slope of dL/L.
TEST(ThermosetPolyurethanesP12_LordCoolThermUltiMaker, Ur389Expansion) {
  expectCuredExpansion(run(), UR389, true, true);
  EXPECT_EQ(4, run().at(UR389, P::MTE, 0).getNumOfEqu());
  const double slope = (valueOf(run(), UR389, P::DL_L, 0, -1, 295) - valueOf(run(), UR389, P::DL_L, 0, -1, 275)) / 20;
  EXPECT_NEAR(slope, valueOf(run(), UR389, P::MTE, 0, -1, 280), 1e-12);
  EXPECT_DOUBLE_EQ(7e-5, valueOf(run(), UR389, P::MTE, 0, -1, 290));
}

// UR-2000's resin, hardener and mixture thin with the shear rate at 25 C.
TEST(ThermosetPolyurethanesP12_LordCoolThermUltiMaker, Ur2000ComponentViscosities) {
  const char* what[] = {"resin", "hardener", "mixed"};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(what[o]);
    const BlockOfData& d = run().at(UR2000, ETA, 1, o);
    EXPECT_EQ(std::string("tested at $$25C$$, ") + what[o], run().orientationLabel(UR2000, ETA, 1, o));
    EXPECT_DOUBLE_EQ(298.15, d.getRefTemperatureK());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType());
    EXPECT_EQ(0.5, d.getTemperature(0));
    EXPECT_EQ(5, d.getTemperature(1));
    EXPECT_EQ(0u, str(d.getNote()).find(std::string("uncured ") + what[o] + ", "));
    const std::string note = str(d.getNote()), first = str(run().at(UR2000, ETA, 1, 0).getNote());
    EXPECT_EQ(first.substr(first.find(", ")), note.substr(note.find(", "))) << "the same shear rates";
    for (double rate = 0.5; rate < 5; rate += 0.5) {
      EXPECT_GT(valueOf(run(), UR2000, ETA, 1, o, rate), valueOf(run(), UR2000, ETA, 1, o, rate + 0.5)) << rate;
    }
  }
  EXPECT_EQ(nullptr, run().find(UR2000, ETA, 1, 3));
}

// The maker's values of bars printed flat (XY), on their side (YZ) and
// upright (Z), labelled with the build orientation and the cross-head
// speed; only the upright bars' elongation is not a minimum value.
TEST(ThermosetPolyurethanesP12_LordCoolThermUltiMaker, FilamentSheetValuesByBuildOrientation) {
  const struct {
    int property, speed;
    double xy, yz, z;
  } rows[] = {{P::ELASTIC_MODULUS, 1, 0.067, 0.067, 0.056},
              {P::ULTIMATE_TENSILE_STRENGTH, 50, 23.7, 37.9, 6.4},
              {EL, 50, 560, 700, 82.3},
              {P::FLEXURAL_MODULUS, 1, 0.0626, 0.0551, 0.0626},
              {P::FLEXURAL_STRENGTH, 5, 4.1, 3.8, 4.3}};
  const char* builds[] = {"XY (flat)", "YZ (side)", "Z (up)"};
  const FXString sheet = run().at(FILAMENT, P::ELASTIC_MODULUS, 0, 0).getReference();
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  for (const auto& r : rows) {
    EXPECT_EQ(str(PhaseOrientationNames::FILAMENT_FUSION_PLASTICS), run().phaseLabel(FILAMENT, r.property, 0));
    const double values[] = {r.xy, r.yz, r.z};
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << r.property << " " << builds[o]);
      const BlockOfData& d = run().at(FILAMENT, r.property, 0, o);
      EXPECT_TRUE(d.isSinglePointData());
      EXPECT_DOUBLE_EQ(values[o], valueAt(d, r.property, 293.15));
      EXPECT_EQ(sheet, d.getReference());
      const std::string label = run().orientationLabel(FILAMENT, r.property, 0, o);
      const std::string speed = str(UserLabels::getCrossHeadSpeedLabel(r.speed));
      EXPECT_EQ(std::string(builds[o]) + ", " + speed +
                    (r.property == EL ? ", " + str(ConstantsForPlasticsData::AT_BREAK) : std::string()),
                label);
      const std::string note = str(d.getNote());
      EXPECT_EQ(0u, note.find(str(UserLabels::getCrossHeadSpeedNote(r.speed)) + ", " + builds[o] + " orientation, "));
      EXPECT_EQ(r.property == EL && o < 2, note.find(minimum) != std::string::npos);
    }
    EXPECT_EQ(nullptr, run().find(FILAMENT, r.property, 0, 3));
  }
}

// The article's conductivity and diffusivity along the print direction,
// normal to it in the plane and along the build direction, and their
// averages; the diffusivities are k / (4.184 cp rho) of one printed
// density, below the density of the solid polymer.
TEST(ThermosetPolyurethanesP12_LordCoolThermUltiMaker, FilamentThermalValuesByDirection) {
  const char* directions[] = {"X : print direction", "Y : in-plane normal to print direction", "Z : build direction",
                              "average of all directions"};
  for (int p : {K, DIF}) {
    double sum = 0;
    for (int o = 0; o < 4; ++o) {
      EXPECT_EQ(directions[o], run().orientationLabel(FILAMENT, p, 0, o)) << p;
      if (o < 3) sum += valueOf(run(), FILAMENT, p, 0, o, 293.15);
    }
    EXPECT_NEAR(sum / 3, valueOf(run(), FILAMENT, p, 0, 3, 293.15), 1e-9) << p;
  }
  EXPECT_DOUBLE_EQ(0.00246, valueOf(run(), FILAMENT, K, 0, 0, 293.15));
  EXPECT_NEAR(0.002286667, valueOf(run(), FILAMENT, K, 0, 3, 293.15), 1e-12);
  const double cp = valueOf(run(), FILAMENT, CP, 0, 0, 293.15);
  EXPECT_DOUBLE_EQ(0.4254302, cp);
  EXPECT_EQ("solid", run().phaseLabel(FILAMENT, CP, 0));
  EXPECT_EQ(str(PhaseOrientationNames::FILAMENT_FUSION_PLASTICS), run().orientationLabel(FILAMENT, CP, 0, 0));
  const double printed =
      valueOf(run(), FILAMENT, K, 0, 0, 293.15) / (4.184 * cp * valueOf(run(), FILAMENT, DIF, 0, 0, 293.15));
  for (int o = 1; o < 3; ++o) {
    EXPECT_NEAR(printed,
                valueOf(run(), FILAMENT, K, 0, o, 293.15) / (4.184 * cp * valueOf(run(), FILAMENT, DIF, 0, o, 293.15)),
                1e-5)
        << o;
  }
  EXPECT_LT(printed, valueOf(run(), FILAMENT, RHO, 0, 0, 293));
  const std::string tc = str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY);
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(o < 3, str(run().at(FILAMENT, DIF, 0, o).getNote()).find(tc) != std::string::npos) << o;
  }
}

// The expansion along each direction and averaged: dL/L zero at 293 K, the
// coefficient its slope and the mean coefficient dL/L / (T - 293); only Y's
// mean coefficient words the direction unlike its dL/L.
TEST(ThermosetPolyurethanesP12_LordCoolThermUltiMaker, FilamentExpansionByDirection) {
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    EXPECT_NEAR(0.0, valueOf(run(), FILAMENT, P::DL_L, 0, o, 293), 2e-5);
    for (double t = 320; t <= 410; t += 30) {
      const double e = valueOf(run(), FILAMENT, P::DL_L, 0, o, t) - valueOf(run(), FILAMENT, P::DL_L, 0, o, 293);
      EXPECT_NEAR(e / (t - 293), valueOf(run(), FILAMENT, P::MTE, 0, o, t),
                  0.03 * valueOf(run(), FILAMENT, P::MTE, 0, o, t))
          << t;
      const double slope =
          (valueOf(run(), FILAMENT, P::DL_L, 0, o, t + 0.5) - valueOf(run(), FILAMENT, P::DL_L, 0, o, t - 0.5));
      EXPECT_NEAR(slope, valueOf(run(), FILAMENT, P::CTE, 0, o, t), 0.01 * slope) << t;
    }
    for (int p : {(int)P::DL_L, (int)P::CTE, (int)P::MTE}) {
      const BlockOfData& d = run().at(FILAMENT, p, 0, o);
      EXPECT_EQ(293, d.getTemperature(0)) << p;
      EXPECT_EQ(413.16, d.getTemperature(1)) << p;
      EXPECT_EQ(p == P::CTE ? 0 : 293, d.getRefTemperatureK()) << p;
    }
    const bool sameNotes = run().at(FILAMENT, P::MTE, 0, o).getNote() == run().at(FILAMENT, P::DL_L, 0, o).getNote();
    EXPECT_EQ(o != 1, sameNotes);
    EXPECT_EQ(run().at(FILAMENT, P::CTE, 0, o).getNote(), run().at(FILAMENT, P::DL_L, 0, o).getNote());
  }
  // The density of the printed material falls from 1.212 g/cm3 at 293 K.
  EXPECT_NEAR(1.212, valueOf(run(), FILAMENT, RHO, 0, 0, 293), 1e-6);
  EXPECT_GT(valueOf(run(), FILAMENT, RHO, 0, 0, 300), valueOf(run(), FILAMENT, RHO, 0, 0, 410));
}

}  // namespace
