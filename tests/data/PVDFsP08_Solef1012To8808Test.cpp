// Solef 1012, 6008, 6010, 6012 and 8808/0902 (zDefinePVDFsP08): the five
// records and their counts, the 6000 series' one pattern of data sheet
// values, the resistivity pairs, the expansion from the mean coefficient,
// the thermal curves shared with Solef 1008 and 1010, and the carbon-fibre
// grade's moduli.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PVDFsTestSupport.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace PVDFsTest;

constexpr long S1012 = 3184, S6008 = 12862, S6010 = 12863, S6012 = 12864, S8808 = 3189;

const PVDFs& run() { return classRun(8, 5); }

const Record RECORDS[] = {
    {S1012, "Solef 1012", -30 + 273.15, 172 + 273.15, 0, 4, 9},
    {S6008, "Solef 6008", -40 + 273.15, 172.5 + 273.15, 0, 5, 7},
    {S6010, "Solef 6010", -40 + 273.15, 172.5 + 273.15, 0, 5, 7},
    {S6012, "Solef 6012", -40 + 273.15, 172.5 + 273.15, 0, 5, 7},
    {S8808, "Solef 8808/0902", -35 + 273.15, 172 + 273.15, 0, 3, 4},
};

// The guide's grades cite the guide, the 6000 series its data sheets; the
// four surface resistivities alone carry the version "992"; the
// carbon-fibre grade names its fibres but gives no filler content.
TEST(PVDFsP08_Solef1012To8808, AppendsTheFiveRecords) {
  expectRecords(run(), RECORDS);
  int versions992 = 0;
  for (const Record& r : RECORDS) {
    expectPolymerNamed(
        run(), r.uid,
        r.uid == S8808 ? "carbon fiber reinforced polyvinylidene fluoride (PVDF)" : "polyvinylidene fluoride (PVDF)",
        PVDF_TYPE);
    const bool sheet = r.uid != S1012 && r.uid != S8808;
    DataTest::forEachDataSet(run().byId(r.uid), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(str(sheet ? ReferencesSolvay::SOLVAY_DATA_SHEET : ReferencesSolvay::SOLVAY_SOLEF_PVDF_DESIGN_GUIDE_V26),
                str(d.getReference()))
          << r.uid << "|" << p << "|" << q << "|" << o;
      const bool surface = p == P::SURFACE_ELECTRICAL_RESISTIVITY;
      EXPECT_EQ(surface ? "992" : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(d.getAddEditHistoryVersionStr()))
          << r.uid << "|" << p;
      if (surface) ++versions992;
    });
  }
  EXPECT_EQ(4, versions992);
  EXPECT_EQ(nullptr, run().find(S8808, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(S8808, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(str(run().byId(S6008).getMaterialNote()), str(run().byId(S6010).getMaterialNote()));
  EXPECT_NE(str(run().byId(S6010).getMaterialNote()), str(run().byId(S6012).getMaterialNote()));
}

// Solef 6008 and 6010 differ only in their tensile modulus; 6012 differs
// from 6010 in its resistivity pair, phase-level under the other wording.
TEST(PVDFsP08_Solef1012To8808, TheSixThousandSeriesSharesOnePattern) {
  const auto same = [&](long a, long b, int skipped) {
    SCOPED_TRACE(testing::Message() << a << " and " << b);
    int sets = 0;
    DataTest::forEachDataSet(run().byId(a), [&](int p, int q, int o, const BlockOfData& d) {
      ++sets;
      if (p == skipped || p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY) return;
      const BlockOfData& e = run().at(b, p, q, o);
      EXPECT_EQ(str(d.note), str(e.note)) << p;
      EXPECT_EQ(d.getNumOfEqu(), e.getNumOfEqu()) << p;
      for (int k = 0; k < d.getNumOfEqu(); ++k) EXPECT_EQ(str(d.getEquation(k)), str(e.getEquation(k))) << p;
      EXPECT_EQ(run().phaseLabel(a, p, q), run().phaseLabel(b, p, q)) << p;
      if (o >= 0) {
        EXPECT_EQ(run().orientationLabel(a, p, q, o), run().orientationLabel(b, p, q, o)) << p;
      }
    });
    EXPECT_EQ(12, sets);
  };
  same(S6008, S6010, P::ELASTIC_MODULUS);
  same(S6010, S6012, -1);
  EXPECT_EQ(2.15, run().value(S6008, P::ELASTIC_MODULUS, 0, 0, 293));
  EXPECT_EQ(2.1, run().value(S6010, P::ELASTIC_MODULUS, 0, 0, 293));
  for (long uid : {S6008, S6010}) {
    EXPECT_EQ(str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0).note),
              str(run().at(S6008, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
    EXPECT_EQ("50% RH", run().orientationLabel(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
    EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0));
  }
  EXPECT_EQ(nullptr, run().find(S6012, P::ELECTRICAL_RESISTIVITY, 0, 0));
}

// Every pair stores 1e12 twice, the conductivity reading 1e-12; the 1000
// grade and 6012 note the resistivity as the minimum, 6008 and 6010 as the
// maximum, each conductivity the other way round.
TEST(PVDFsP08_Solef1012To8808, ResistivityPairs) {
  const struct {
    long uid;
    int orientation;
    bool maximum;
  } pairs[] = {{S1012, -1, false}, {S6008, 0, true}, {S6010, 0, true}, {S6012, -1, false}};
  for (const auto& c : pairs) {
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
      const BlockOfData& d = run().at(c.uid, p, 0, c.orientation);
      const FXString wording = c.maximum ? ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(p) + ", ASTM(D257)ASTM"
                                         : ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(p, "ASTM(D257)ASTM");
      EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(p, wording)), str(d.note))
          << c.uid << "|" << p;
    }
    EXPECT_EQ(1e12, run().value(c.uid, P::ELECTRICAL_RESISTIVITY, 0, c.orientation, 293)) << c.uid;
    EXPECT_NEAR(1e-12, run().value(c.uid, P::ELECTRICAL_CONDUCTIVITY, 0, c.orientation, 293), 1e-24) << c.uid;
  }
}

// The 6000 series' expansion parallel to the flow: dL/L zero at 293 K and
// 1.4e-4 x 20.16 at 313.16 K, its slope the coefficient, the mean
// coefficient the same constant; the density 1.78 / (1 + dL/L)^3; the
// diffusivity single value k / (4.184 cp rho) of the record's own
// conductivity, specific heat and density at 293 K.
TEST(PVDFsP08_Solef1012To8808, SixThousandSeriesExpansion) {
  for (long uid : {S6008, S6010, S6012}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION), run().orientationLabel(uid, P::DL_L, 0, 0));
    EXPECT_NEAR(0.0, run().value(uid, P::DL_L, 0, 0, 293), 1e-15);
    EXPECT_NEAR(1.4e-4 * 20.16, run().value(uid, P::DL_L, 0, 0, 313.16), 1e-15);
    for (double t = 275; t <= 313; t += 4) {
      const double d = run().value(uid, P::DL_L, 0, 0, t);
      EXPECT_NEAR((run().value(uid, P::DL_L, 0, 0, t + 0.01) - run().value(uid, P::DL_L, 0, 0, t - 0.01)) / 0.02,
                  run().value(uid, P::CTE, 0, 0, t), 1e-12);
      EXPECT_EQ(1.4e-4, run().value(uid, P::MTE, 0, 0, t));
      EXPECT_NEAR(1.78 / std::pow(1 + d, 3), run().value(uid, P::DENSITY, 0, -1, t), 1e-6) << t;
    }
    const double a =
        run().value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293) /
        (4.184 * run().value(uid, P::SPECIFIC_HEAT, 0, -1, 293) * run().value(uid, P::DENSITY, 0, -1, 293));
    EXPECT_NEAR(a, run().value(uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293), 1e-4 * a);
  }
}

// Solef 1012's conductivity, specific heat and diffusivity are Solef
// 1008's, the conductivity Solef 1010's too; its elongation is an
// orientation beside phase-level values; its melt at 200 C.
TEST(PVDFsP08_Solef1012To8808, SolefTenTwelveSharesTheGuidesCurves) {
  const PVDFs &p06 = classRun(6, 2), &p07 = classRun(7, 1);
  for (int p : {P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
    const BlockOfData &d = run().at(S1012, p, 0), &e = p06.at(3182, p, 0);
    EXPECT_EQ(str(d.note), str(e.note)) << p;
    EXPECT_EQ(d.getTemperature(1), e.getTemperature(1)) << p;
    EXPECT_EQ(str(d.getEquation(0)), str(e.getEquation(0))) << p;
  }
  const BlockOfData& k = p07.at(3183, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(str(k.getEquation(0)), str(run().at(S1012, P::THERMAL_CONDUCTIVITY, 0).getEquation(0)));
  EXPECT_EQ(k.getTemperature(1), run().at(S1012, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(S1012, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(nullptr, run().find(S1012, P::PERCENT_ELONGATION, 0, -1));
  EXPECT_EQ(35.0, run().value(S1012, P::PERCENT_ELONGATION, 0, 0, 293));
  EXPECT_EQ(TempConversion::convertCtoK(200), run().at(S1012, P::APPARENT_VISCOSITY, 1, 0).getRefTemperatureK());
}

// The carbon-fibre grade in tension near its flexural modulus at 20 C and
// stiffer than in compression, both falling with temperature; its tensile
// strength, without a yield point, from 293 to 423.16 K.
TEST(PVDFsP08_Solef1012To8808, CarbonFibreGradeModuli) {
  const double fm = run().value(S8808, P::FLEXURAL_MODULUS, 0, -1, 293);
  EXPECT_NEAR(fm, run().value(S8808, P::ELASTIC_MODULUS, 0, 0, 293), 0.1 * fm);
  for (double t = 293; t <= 384; t += 7) {
    EXPECT_GT(run().value(S8808, P::ELASTIC_MODULUS, 0, 0, t), run().value(S8808, P::ELASTIC_MODULUS, 0, 1, t)) << t;
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_TENSION) + ", " + str(UserLabels::getCrossHeadSpeedLabel(1)),
            run().orientationLabel(S8808, P::ELASTIC_MODULUS, 0, 0));
  const BlockOfData& uts = run().at(S8808, P::ULTIMATE_TENSILE_STRENGTH, 0, 0);
  EXPECT_EQ(293.0, uts.getTemperature(0));
  EXPECT_EQ(423.16, uts.getTemperature(1));
  EXPECT_EQ(0.0, run().byId(S8808).getFillerContentWtPct());
}

}  // namespace
