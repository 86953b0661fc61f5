// DuPont's Delrin 577 and Delrin 900, the grades of zDefineAcetalsP20:
// records and counts, sources and versions, single values with the elastic
// constants derived from them, 577's expansion as Delrin 570's and its
// supplied curves, 900's flexural and tensile curves beside Delrin 500's,
// and the families 900 holds as Delrin 100 and 500 do (fatigue, creep
// strengths and master curves, isochronous creep, stress-strain curves).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/AcetalsDelrinSupport.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace AcetalsTest;
using Delrin::Key;

constexpr long D577 = 16, D900 = 17, D100 = 1, D500 = 7, D570 = 15;

const Run& run() { return classRun(20, 2); }
const Run& delrin100() { return classRun(14, 2); }
const Run& delrin500() { return classRun(17, 1); }
const Run& delrin570() { return classRun(19, 10); }

const Record RECORDS[] = {
    {D577, "Delrin 577", 0, 448.15, 20, 7, 4},
    {D900, "Delrin 900", 0, 451.15, 0, 104, 8},
};

// The remark on moisture that the design guide's flexural and tensile
// modulus notes end with, as Delrin 500's flexural-modulus curve carries it.
const std::string& moisture() {
  static const std::string head = str(UserLabels::getCrossHeadSpeedNote(1.3)) + ", ASTM(D790)ASTM, ",
                           remark = str(delrin500().at(D500, P::FLEXURAL_MODULUS, 0, 0).note).substr(head.size());
  return remark;
}

// Two grades, no separator; only 577 is filled.  Both notes give the melt
// flow rate and end in the dielectric values at 1 MHz; 577's composition
// is Delrin 570's with the UV stabiliser named.
TEST(AcetalsP20_Delrin577AndDelrin900, AppendsTwoGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  const struct {
    long uid;
    const char *flow, *dk, *df;
  } notes[] = {{D577, "= 6 g/10 min, ", "3.9", "0.005"}, {D900, "= 11 g/10 min, ", "3.7", "0.005"}};
  for (const auto& n : notes) {
    SCOPED_TRACE(n.uid);
    const std::string note = str(run().byId(n.uid).getMaterialNote()),
                      end = "at 50% relative humidity = " + str(UserLabels::DC_DF_single_value("1 MHz", n.dk, n.df));
    EXPECT_EQ(0u, note.find(std::string("melt flow rate at 1.05 kg and $$190C$$ ") + n.flow)) << note;
    EXPECT_EQ(note.size() - end.size(), note.rfind(end)) << note;
  }
  const std::string composition = str(run().byId(D577).getComposition()),
                    without = str(delrin570().byId(D570).getComposition());
  EXPECT_EQ("20% glass filled, UV stabilized, " + without.substr(std::string("20% glass filled, ").size()),
            composition);
  EXPECT_EQ(str(delrin570().byId(D570).getOtherNames()), str(run().byId(D577).getOtherNames()));
}

// The design guide's under the default version but for the design
// information's resistivities and conductivity and the master curves
// calculated from the creep data.
TEST(AcetalsP20_Delrin577AndDelrin900, SourcesAndVersions) {
  const std::string v948 = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const FXString guide = ReferencesDupont::DUPONT_DELRIN_DESIGN_GUIDE_PDF,
                 info = ReferencesDupont::DUPONT_DELRIN_DESIGN_ACETAL_INFO_PDF;
  const std::vector<Delrin::SourceRule> rules = {
      {P::ELECTRICAL_RESISTIVITY, -1, -2, info, v948},
      {P::ELECTRICAL_CONDUCTIVITY, -1, -2, info, v948},
      {P::THERMAL_CONDUCTIVITY, -1, -2, info, v948},
      {P::CREEP_STRENGTH, -1, 4, ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE, v948}};
  EXPECT_EQ(11, Delrin::expectSources(run(), D577, rules, {-1, -1, -2, guide, v948}));
  EXPECT_EQ(112, Delrin::expectSources(run(), D900, rules, {-1, -1, -2, guide, v948}));
}

// The resistivity at 2 % water stored twice at phase level; Poisson's
// ratio dry as moulded (577's under the natural grade NC010); 900's
// tensile modulus dry as moulded with the shear and bulk moduli from it
// (K = 3 G at v = 0.35), its solid conductivity without a note; the
// flexural modulus at 5.1 mm/min beside each curve, 900's single value
// without the melt flow rate its curve's note names.
TEST(AcetalsP20_Delrin577AndDelrin900, SingleValues) {
  const int FM = P::FLEXURAL_MODULUS;
  PolymerGradesTest::expectResistivityPairOf(run(), D577, 1e12, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), D900, 1e13, -1);
  for (long uid : {D577, D900}) {
    EXPECT_EQ(0u, str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).note).find("at 2% water, IEC(60093)IEC")) << uid;
    EXPECT_EQ("DAM", run().orientationLabel(uid, P::POISSONS_RATIO, 0, 0)) << uid;
    EXPECT_EQ("dry as molded (DAM)", str(run().at(uid, P::POISSONS_RATIO, 0, 0).note)) << uid;
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5.1)), run().orientationLabel(uid, FM, 0, 1)) << uid;
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5.1)) + ", ASTM(D790)ASTM, " + moisture(),
              str(run().at(uid, FM, 0, 1).note))
        << uid;
  }
  EXPECT_EQ("NC010", run().phaseLabel(D577, P::POISSONS_RATIO, 0));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(D900, P::POISSONS_RATIO, 0));
  Delrin::expectSingles(run(), {{D577, {P::POISSONS_RATIO, 0, 0}, nullptr, 0.35},
                                {D577, {FM, 0, 1}, "ASTM D790", 6.2},
                                {D900, {P::POISSONS_RATIO, 0, 0}, nullptr, 0.35},
                                {D900, {P::ELASTIC_MODULUS, 0, 0}, nullptr, 3.1},
                                {D900, {P::THERMAL_CONDUCTIVITY, 0, -1}, nullptr, 0.004},
                                {D900, {FM, 0, 1}, "ASTM D790", 3.1}});
  EXPECT_EQ("DAM, " + str(UserLabels::getCrossHeadSpeedLabel(5.1)),
            run().orientationLabel(D900, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5.1)) + ", dry as molded (DAM), ASTM(D638)ASTM",
            str(run().at(D900, P::ELASTIC_MODULUS, 0, 0).note));
  EXPECT_EQ("", str(run().at(D900, P::THERMAL_CONDUCTIVITY, 0).note));
  const double e = 3.1, nu = 0.35, g = run().value(D900, P::SHEAR_MODULUS, 0, -1, 293.15),
               k = run().value(D900, P::BULK_MODULUS, 0, -1, 293.15);
  EXPECT_NEAR(e / (2 * (1 + nu)), g, 1e-8 * e);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), k, 1e-8 * e);
  EXPECT_NEAR(3 * g, k, 1e-8);
  for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(run().at(D900, p, 0).note)) << p;
  }
  for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS, P::ELASTIC_MODULUS, P::THERMAL_CONDUCTIVITY}) {
    EXPECT_EQ(nullptr, run().find(D577, p, 0)) << p;
  }
  for (int p : {P::SURFACE_ELECTRICAL_RESISTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ(nullptr, run().find(D900, p, 0)) << p;
    EXPECT_EQ(nullptr, run().find(D900, p, 1)) << p;
  }
}

// 577's expansion from 233 to 333.16 K is Delrin 570's in every argument:
// dL/L the mean coefficient times (T - 293), the coefficient its slope,
// the density 1.56 g/cm3 at 293 K along it.  900's is the expansion
// several Delrin grades share.
TEST(AcetalsP20_Delrin577AndDelrin900, Expansion) {
  Delrin::expectExpansionAt(run(), D577, -1, 233, 333.16);
  Delrin::expectDensityFromExpansion(run(), D577, -1, 233, 333.16, 1.56);
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    Delrin::expectSameSet(delrin570(), D570, run(), D577, {p, 0, -1});
  }
  EXPECT_EQ("", str(run().at(D577, P::MTE, 0).note));
  Delrin::expectBaseExpansion(run(), D900);
}

// 577: the flexural modulus in two segments meeting at 373 K, within 1 %
// of Delrin 570's curve over its range; the tensile strength and the
// elongation at break Delrin 570's.  900: the flexural modulus, tensile
// and yield strength Delrin 500's texts, the elongation at break Delrin
// 500's scaled to 25 % at 23 C; the notes name the base resin's melt flow
// rate after the speed.
TEST(AcetalsP20_Delrin577AndDelrin900, FlexuralAndTensileCurves) {
  const int FM = P::FLEXURAL_MODULUS, UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH,
            EL = P::PERCENT_ELONGATION;
  const BlockOfData& fm = run().at(D577, FM, 0, 0);
  const double breaks[] = {218, 373, 395};
  ASSERT_EQ(2, fm.getNumOfEqu());
  for (int k = 0; k < 3; ++k) EXPECT_EQ(breaks[k], fm.getTemperature(k)) << k;
  const double join = DataTest::polynomialValue(fm.getEquation(0), 373);
  EXPECT_NEAR(join, DataTest::polynomialValue(fm.getEquation(1), 373), 1e-6 * join);
  for (double t = 223; t <= 393.16; t += 10) {
    const double want = delrin570().value(D570, FM, 0, 0, t);
    EXPECT_NEAR(want, run().value(D577, FM, 0, 0, t), 0.01 * want) << t;
  }
  for (int p : {UTS, EL}) {
    Delrin::expectSameSet(delrin570(), D570, run(), D577, {p, 0, 0});
  }
  const struct {
    int p;
    double t0, t1;
  } curves[] = {{FM, 223, 393.16}, {UTS, 218, 395}, {YS, 213, 393.16}};
  for (const auto& c : curves) {
    SCOPED_TRACE(c.p);
    ElementTest::expectSameSegments(delrin500().at(D500, c.p, 0, 0), run().at(D900, c.p, 0, 0));
    EXPECT_EQ(c.t0, run().at(D900, c.p, 0, 0).getTemperature(0));
    EXPECT_EQ(c.t1, run().at(D900, c.p, 0, 0).getTemperature(1));
  }
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(1.3)) + ", 900 melt flow rate, ASTM(D790)ASTM, " + moisture(),
            str(run().at(D900, FM, 0, 0).note));
  for (int p : {UTS, YS}) {
    EXPECT_EQ("ASTM D638", run().phaseLabel(D900, p, 0)) << p;
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5.1)) + ", 900 melt flow rate, ASTM(D638)ASTM",
              str(run().at(D900, p, 0, 0).note))
        << p;
  }
  const BlockOfData& el = run().at(D900, EL, 0, 0);
  EXPECT_EQ("ASTM D638, " + str(UserLabels::getCrossHeadSpeedLabel(5.1)), run().phaseLabel(D900, EL, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(D900, EL, 0, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5.1)) + ", 900 melt flow rate, ASTM(D638)ASTM, " +
                str(ConstantsForPlasticsData::AT_BREAK),
            str(el.note));
  EXPECT_EQ(218.0, el.getTemperature(0));
  EXPECT_EQ(343.16, el.getTemperature(1));
  EXPECT_NEAR(25.0, run().value(D900, EL, 0, 0, 296.15), 0.01);
  for (double t = 218; t <= 343.16; t += 12.5) {
    const double scaled = 0.62185 * delrin500().value(D500, EL, 0, 0, t);
    EXPECT_NEAR(scaled, run().value(D900, EL, 0, 0, t), 1e-6 * scaled) << t;
  }
}

// Delrin 900 holds the data sets that its notes declare shared with
// Delrin 100 and 500 as they hold them, in every argument: Delrin 100's
// flexural fatigue curve (Delrin 500's names its samples), and Delrin
// 500's creep strengths with their master curves and isochronous curves.
// Its stress-strain curves are Delrin 500's but for the note, which ends
// with the end of the test, without the remark on the strain rate.
TEST(AcetalsP20_Delrin577AndDelrin900, HoldsTheSharedFamilies) {
  Delrin::expectSameSet(delrin100(), D100, run(), D900, {P::FATIGUE_S_N_CURVE, 0, 0});
  int shared = 0, curves = 0;
  for (const Key& k : Delrin::sharedWithDelrin500())
    if (k.property == P::CREEP_STRENGTH || k.property == P::ISOCHRONOUS_CREEP) {
      Delrin::expectSameSet(delrin500(), D500, run(), D900, k);
      ++shared;
    }
  EXPECT_EQ(30 + 57, shared);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const std::string rate = ", " + str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE);
  for (int q = 0; q < 2; ++q)
    for (int o = 0; run().find(D900, SS, q, o); ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData &a = delrin500().at(D500, SS, q, o), &b = run().at(D900, SS, q, o);
      ElementTest::expectSameSegments(a, b);
      EXPECT_EQ(delrin500().orientationLabel(D500, SS, q, o), run().orientationLabel(D900, SS, q, o));
      EXPECT_EQ(a.getRefTemperatureK(), b.getRefTemperatureK());
      EXPECT_EQ(a.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
                b.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(str(a.getReference()), str(b.getReference()));
      EXPECT_EQ(str(a.getAddEditHistoryVersionStr()), str(b.getAddEditHistoryVersionStr()));
      EXPECT_EQ(str(a.note), str(b.note) + rate);
      ++curves;
    }
  EXPECT_EQ(8, curves);
  EXPECT_EQ(delrin500().phaseLabel(D500, SS, 0), run().phaseLabel(D900, SS, 0));
  EXPECT_EQ(delrin500().phaseLabel(D500, SS, 1), run().phaseLabel(D900, SS, 1));
  EXPECT_EQ(nullptr, run().find(D900, SS, 2, 0));
}

// The fatigue curve at 23 C alone; the creep strengths with their master
// curves and the isochronous curves as the design guide lays them out;
// the stress-strain curves at 5.1 mm/min stopped before fracture and the
// one at 51 mm/min to fracture, their notes ending with the end of the test.
TEST(AcetalsP20_Delrin577AndDelrin900, FatigueCreepAndStressStrain) {
  Delrin::expectFlexuralFatigue23C(run(), D900);
  EXPECT_EQ(nullptr, run().find(D900, P::FATIGUE_S_N_CURVE, 0, 1));
  Delrin::expectCreepStrengths(run(), D900);
  Delrin::expectIsochronousCurves(run(), D900);
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const std::string given = ", ASTM(D638)ASTM, same data given for Delrin 100, 500, 500CL and 900, ";
  for (int o = 0; o < 7; ++o) {
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5.1)) + given + str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK),
              str(run().at(D900, SS, 0, o).note))
        << o;
  }
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(51)) + given + str(ConstantsForPlasticsData::TESTED_TO_BREAK),
            str(run().at(D900, SS, 1, 0).note));
}

// The creep strength to 2 % at 23 C is the design guide's text, as Delrin
// 100's: 67.8 MPa at 5,000 h, above the stress that strains the grade by
// 2 % within one hour and well above the 2 % master curve at 23 C.
TEST(AcetalsP20_Delrin577AndDelrin900, CreepStrengthTo2PercentAt23CIsTheDesignGuides) {
  const int CS = P::CREEP_STRENGTH, IC = P::ISOCHRONOUS_CREEP;
  const BlockOfData& m = run().at(D900, CS, 5, 4);
  const double oneHour = run().value(D900, IC, 0, 1, 0.02);
  EXPECT_GT(run().value(D900, CS, 5, 0, 5000), oneHour);
  for (double t : {5000.0, 10000.0, 30000.0, 100000.0}) {
    const double v = run().value(D900, CS, 5, 0, t),
                 master = run().value(D900, CS, 5, 4, Delrin::larsonMiller(m, 23, t));
    EXPECT_GT(v, 2 * master) << t;
  }
}

}  // namespace
