// zDefineSemiCondOpticalMatsP09, its twenty-one records: EuSe, the iron
// selenides FeSe, FeSe2, Fe3Se4 and Fe7Se8, GaSe, Ga2Se3, GeSe2, HgSe, InSe,
// In2Se3, La2Se3, LiInSe2, MnSe, MoSe2, Mo3Se4, NiSe2, PbSe, RuSe2, Sb2Se3
// and SnSe:
// records, heat pairs, the twins, GaSe's transmission, the indium selenide
// films, MoSe2's axes, PbSe's crystal, film and polycrystal and SnSe's
// sputtered films.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/SemiCondOpticalMatsTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace SemiCondOpticalMatsTest;
using P = DefinePropNames;

const Mats& selenides() {
  static const Mats run(9, 9, 40, 21);
  return run;
}

const long EUSE = 15880, FESE = 14637, FESE2 = 15890, GASE = 15895, GA2SE3 = 15896, GESE2 = 15900, HGSE = 2504,
           INSE = 15906, IN2SE3 = 2511, LA2SE3 = 15922, LIINSE2 = 18572, MNSE = 15957, MOSE2 = 2526, MO3SE4 = 15962,
           NISE2 = 16008, PBSE = 2513, RUSE2 = 16036, SB2SE3 = 15555, SNSE = 2518;

TEST(SemiCondOpticalMatsP09_Selenides, AppendsTheTwentyOneRecords) {
  expectRecordIdsAndSets(selenides(),
                         {EUSE,   FESE,    FESE2, 2576,  2577,   GASE,  GA2SE3, GESE2, HGSE,   INSE, IN2SE3,
                          LA2SE3, LIINSE2, MNSE,  MOSE2, MO3SE4, NISE2, PBSE,   RUSE2, SB2SE3, SNSE},
                         {3, 2, 4, 2, 2, 4, 3, 2, 3, 8, 9, 5, 7, 2, 16, 2, 2, 17, 2, 8, 27});
  EXPECT_EQ(1135.0, selenides().byId(SNSE).getTmp());
  EXPECT_EQ(1359.0, selenides().byId(PBSE).getTmp());
  EXPECT_EQ(888.0, selenides().byId(SB2SE3).getTmp());
  EXPECT_EQ("chalcogenides", str(selenides().byId(SB2SE3).getOtherNames()));
  EXPECT_DOUBLE_EQ(2553.15, selenides().byId(EUSE).getTmp());
  EXPECT_EQ(1280.0, selenides().byId(GA2SE3).getTmp());
  EXPECT_EQ("superconducting transition near $$8K$$", str(selenides().byId(FESE).getMaterialNote()));
  EXPECT_EQ("superconducting superconductor", str(selenides().byId(FESE).getOtherNames()));
}

// The Bureau of Mines pairs; FeSe2's solid in two segments and its melt.
TEST(SemiCondOpticalMatsP09_Selenides, HeatCapacityPairs) {
  for (long uid : {EUSE, GASE, GA2SE3, GESE2, HGSE, LA2SE3, MNSE, MOSE2, MO3SE4, NISE2, RUSE2})
    expectSpecificHeatFromHeatCapacity(selenides(), uid, 0);
  for (long uid : {FESE2, INSE, PBSE, SB2SE3}) expectSpecificHeatFromHeatCapacity(selenides(), uid, 1);
  const BlockOfData& hc = selenides().at(FESE2, P::HEAT_CAPACITY, 0);
  const BlockOfData& sh = selenides().at(FESE2, P::SPECIFIC_HEAT, 0);
  ASSERT_EQ(2, hc.getNumOfEqu());
  ASSERT_EQ(2, sh.getNumOfEqu());
  for (int k = 0; k < 2; ++k)
    EXPECT_EQ(str(hc.getEquation(k)) + str(selenides().byId(FESE2).getMolecularWeightStr()), str(sh.getEquation(k)));
  EXPECT_EQ(856.7, selenides().at(FESE2, P::HEAT_CAPACITY, 1).getTemperature(0));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 970",
            str(selenides().at(HGSE, P::HEAT_CAPACITY, 0).getAddEditHistoryVersionStr()));
  for (long uid : {GASE, RUSE2}) EXPECT_EQ("estimated", str(selenides().at(uid, P::SPECIFIC_HEAT, 0).getNote())) << uid;
}

// FeSe's sample: its conductivity is its resistivity curve, with the
// sample's measured composition.
TEST(SemiCondOpticalMatsP09_Selenides, IronSelenideSample) {
  expectConductivityTwins(selenides(), FESE, 0, {0});
  const std::string compo = HighEntropyAlloysTest::compositionOf({{25, 1.06}, {33, 0.94}});
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
    EXPECT_EQ(compo, str(selenides().at(FESE, p, 0, 0).getComposition())) << p;
  EXPECT_NE(std::string::npos, selenides()
                                   .orientationLabel(FESE, P::ELECTRICAL_RESISTIVITY, 0, 0)
                                   .find(str(PhaseOrientationNames::NON_STOICHIOMETRIC)));
}

// GaSe's plate at 20 C in fifteen segments to 25 um, citing the supplier's
// datasheet as its density does; Ga2Se3's index at 300 K.
TEST(SemiCondOpticalMatsP09_Selenides, GalliumSelenideOptics) {
  const BlockOfData& t = selenides().at(GASE, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ(15, t.getNumOfEqu());
  EXPECT_EQ(25000.0, t.getTemperature(15));
  EXPECT_EQ(ConstantsForRefractiveIndexData::TREF_20C_TRANSMISSION, t.getRefTemperatureK());
  EXPECT_EQ(str(selenides().at(GASE, P::DENSITY, 0).getReference()), str(t.getReference()));
  EXPECT_NE(std::string::npos, str(t.getReference()).find("DIEN-TECH-GaSe.pdf"));
  EXPECT_EQ(300.0, selenides().at(GA2SE3, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getRefTemperatureK());
  EXPECT_EQ("monoclinic", selenides().orientationLabel(2576, P::DENSITY, 0, 0));
}

// The indium selenides: InSe's films, undoped and with three manganese
// contents carrying their composition; In2Se3's films whose resistivity is
// stored from the measured conductivity; La2Se3's single-value twins.
TEST(SemiCondOpticalMatsP09_Selenides, IndiumSelenideFilmsAndTwins) {
  EXPECT_EQ("undoped amorphous thin film", selenides().phaseLabel(INSE, P::REFRACTIVE_INDEX_VS_WL, 0));
  EXPECT_EQ("Mn doped amorphous thin film", selenides().phaseLabel(INSE, P::REFRACTIVE_INDEX_VS_WL, 1));
  const double mn[] = {0.05, 0.1, 0.15};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& n = selenides().at(INSE, P::REFRACTIVE_INDEX_VS_WL, 1, o);
    EXPECT_EQ(HighEntropyAlloysTest::compositionOf({{48, 1 - mn[o]}, {24, mn[o]}, {33, 1}}), str(n.getComposition()))
        << o;
    EXPECT_DOUBLE_EQ(296.15, n.getRefTemperatureK());
  }
  EXPECT_EQ("", str(selenides().at(INSE, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getComposition()));
  const std::string mark = ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY);
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& rho = selenides().at(IN2SE3, P::ELECTRICAL_RESISTIVITY, 0, o);
    const BlockOfData& sigma = selenides().at(IN2SE3, P::ELECTRICAL_CONDUCTIVITY, 0, o);
    expectSameCurve(rho, sigma);
    EXPECT_EQ(str(sigma.getNote()) + mark, str(rho.getNote())) << o;
    EXPECT_EQ(str(sigma.getComposition()), str(rho.getComposition())) << o;
  }
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
    EXPECT_TRUE(selenides().at(LA2SE3, p, 0).isSinglePointData()) << p;
  EXPECT_NEAR(1.0,
              valueAt(selenides().at(LA2SE3, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 293.15) *
                  valueAt(selenides().at(LA2SE3, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15),
              1e-9);
  // LiInSe2: the polycrystal's conductivity the average of its axes'.
  double sum = 0;
  for (int o = 1; o <= 3; ++o)
    sum += valueAt(selenides().at(LIINSE2, P::THERMAL_CONDUCTIVITY, 0, o), P::THERMAL_CONDUCTIVITY, 293.15);
  EXPECT_NEAR(sum / 3, valueAt(selenides().at(LIINSE2, P::THERMAL_CONDUCTIVITY, 0, 0), P::THERMAL_CONDUCTIVITY, 293.15),
              1e-6);
  EXPECT_EQ(300.0, selenides().at(LIINSE2, P::TRANSMISSION_VS_WL, 1, 0).getRefTemperatureK());
}

// MoSe2's 2H crystal: the polycrystal the average of its axes; its
// conductivities across and along the c axis are its resistivity curves.
TEST(SemiCondOpticalMatsP09_Selenides, MolybdenumSelenideAxes) {
  expectPolycrystalAveragesAxes(selenides(), MOSE2, {300.0, 600.0, 900.0});
  expectConductivityTwins(selenides(), MOSE2, 0, {0, 1});
  EXPECT_EQ("perpendicular to the " + str(PhaseOrientationNames::C_AXIS()),
            selenides().orientationLabel(MOSE2, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ(316.0, selenides().at(MOSE2, P::ELECTRICAL_RESISTIVITY, 0, 1).getTemperature(1));
}

// PbSe keeps its own phases per property: crystal, film and polycrystal for
// the thermal conductivity and diffusivity, the solid's orientations for the
// resistivity; the diffusivity follows from the conductivity, the specific
// heat and the constant density 8.27 g/cm3.
TEST(SemiCondOpticalMatsP09_Selenides, LeadSelenidePhases) {
  const Mats& run = selenides();
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ("single crystal", run.phaseLabel(PBSE, p, 0)) << p;
    EXPECT_EQ("thin film", run.phaseLabel(PBSE, p, 1)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), run.phaseLabel(PBSE, p, 2)) << p;
  }
  EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), run.orientationLabel(PBSE, P::ELECTRICAL_RESISTIVITY, 0, 1));
  const double rho = valueAt(run.at(PBSE, P::DENSITY, 0), P::DENSITY, 293.15);
  EXPECT_EQ(8.27, rho);
  EXPECT_EQ("", str(run.at(PBSE, P::DENSITY, 0).getReference()));
  const BlockOfData& sh = run.at(PBSE, P::SPECIFIC_HEAT, 0);
  struct Pair {
    const BlockOfData& k;
    const BlockOfData& a;
  };
  const Pair pairs[] = {{run.at(PBSE, P::THERMAL_CONDUCTIVITY, 0, 0), run.at(PBSE, P::THERMAL_DIFFUSIVITY, 0, 0)},
                        {run.at(PBSE, P::THERMAL_CONDUCTIVITY, 1, 0), run.at(PBSE, P::THERMAL_DIFFUSIVITY, 1, 0)},
                        {run.at(PBSE, P::THERMAL_CONDUCTIVITY, 2), run.at(PBSE, P::THERMAL_DIFFUSIVITY, 2)}};
  for (const Pair& pr : pairs) {
    EXPECT_EQ(pr.k.getTemperature(0), pr.a.getTemperature(0));
    EXPECT_EQ(pr.k.getTemperature(pr.k.getNumOfEqu()), pr.a.getTemperature(pr.a.getNumOfEqu()));
    for (int i = 0; i <= 10; ++i) {
      const double x =
          pr.k.getTemperature(0) + (pr.k.getTemperature(pr.k.getNumOfEqu()) - pr.k.getTemperature(0)) * i / 10;
      const double a = valueAt(pr.k, P::THERMAL_CONDUCTIVITY, x) / (4.184 * valueAt(sh, P::SPECIFIC_HEAT, x) * rho);
      EXPECT_NEAR(a, valueAt(pr.a, P::THERMAL_DIFFUSIVITY, x), 0.04 * a) << x;
    }
  }
  // The crystal's and the polycrystal's conductivity fall (umklapp), the
  // boundary-limited film's rises with its heat capacity.
  struct Trend {
    int property, phase, orientation, direction;
  };
  const Trend trends[] = {{P::THERMAL_CONDUCTIVITY, 0, 0, -1},
                          {P::THERMAL_CONDUCTIVITY, 1, 0, +1},
                          {P::THERMAL_CONDUCTIVITY, 2, -1, -1},
                          {P::THERMAL_DIFFUSIVITY, 0, 0, -1},
                          {P::THERMAL_DIFFUSIVITY, 2, -1, -1}};
  for (const Trend& t : trends) {
    const BlockOfData& d =
        t.orientation < 0 ? run.at(PBSE, t.property, t.phase) : run.at(PBSE, t.property, t.phase, t.orientation);
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int i = 1; i <= 100; ++i) {
      const double x0 = lo + (hi - lo) * (i - 1) / 100, x1 = lo + (hi - lo) * i / 100;
      EXPECT_GT(t.direction * (valueAt(d, t.property, x1) - valueAt(d, t.property, x0)), 0.0)
          << t.property << " " << t.phase << " at " << x1;
    }
  }
}

// PbSe's solid heat capacity from 10 K and its specific heat: separate
// polynomials under the three joined citations, one over the other the
// molecular weight; the crystal's and polycrystal's conductivities are
// their resistivity curves, the polycrystal's measured as conductivity.
TEST(SemiCondOpticalMatsP09_Selenides, LeadSelenideHeatAndTwins) {
  const Mats& run = selenides();
  const BlockOfData& hc = run.at(PBSE, P::HEAT_CAPACITY, 0);
  const BlockOfData& sh = run.at(PBSE, P::SPECIFIC_HEAT, 0);
  const std::string sep = str(NoteAndReference::getReferenceSeparator());
  EXPECT_EQ(str(References::INORG_MATS_1994) + sep + str(ReferencesThermo::BULL_696_CP_REF_1994) + sep +
                str(References::INORG_MATS_2009),
            str(hc.getReference()));
  EXPECT_EQ(str(hc.getReference()), str(sh.getReference()));
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 970 974", str(hc.getAddEditHistoryVersionStr()));
  ASSERT_EQ(3, hc.getNumOfEqu());
  for (double x : {10.0, 50.0, 105.0, 298.15, 800.0, 1359.0}) {
    const double c = valueAt(hc, P::HEAT_CAPACITY, x) / run.byId(PBSE).getMolecularWeight();
    EXPECT_NEAR(c, valueAt(sh, P::SPECIFIC_HEAT, x), 1e-6 * c) << x;
  }
  EXPECT_EQ(hc.getTemperature(3), run.at(PBSE, P::HEAT_CAPACITY, 1).getTemperature(0));
  EXPECT_EQ(1, static_cast<int>(run.at(PBSE, P::VAPOR_PRESSURE, 0).getEquationType()));
  expectConductivityTwins(run, PBSE, 0, {0});
  const BlockOfData& rho = run.at(PBSE, P::ELECTRICAL_RESISTIVITY, 0, 1);
  const BlockOfData& sigma = run.at(PBSE, P::ELECTRICAL_CONDUCTIVITY, 0, 1);
  expectSameCurve(rho, sigma);
  EXPECT_EQ("", str(sigma.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY), str(rho.getNote()));
  EXPECT_EQ(str(run.at(PBSE, P::ELECTRICAL_RESISTIVITY, 0, 0).getReference()),
            str(run.at(PBSE, P::SEEBECK_COEFF, 0).getReference()));
}

// Sb2Se3: the crystal's heat pair on the solid's orientation "crystalline"
// beside the amorphous film's own specific heat; the films' indices at
// 20 C on phases of their own.
TEST(SemiCondOpticalMatsP09_Selenides, AntimonySelenideFilmsAndCrystal) {
  const Mats& run = selenides();
  const BlockOfData& hc = run.at(SB2SE3, P::HEAT_CAPACITY, 0, 0);
  const BlockOfData& sh = run.at(SB2SE3, P::SPECIFIC_HEAT, 0, 0);
  ASSERT_EQ(1, hc.getNumOfEqu());
  ASSERT_EQ(1, sh.getNumOfEqu());
  EXPECT_EQ(str(hc.getEquation(0)) + str(run.byId(SB2SE3).getMolecularWeightStr()), str(sh.getEquation(0)));
  EXPECT_EQ("crystalline", run.orientationLabel(SB2SE3, P::SPECIFIC_HEAT, 0, 0));
  EXPECT_EQ("900 nm thick film (amorphous)", run.orientationLabel(SB2SE3, P::SPECIFIC_HEAT, 0, 1));
  EXPECT_EQ(888.0, hc.getTemperature(1));
  EXPECT_EQ(888.0, run.at(SB2SE3, P::HEAT_CAPACITY, 1).getTemperature(0));
  const BlockOfData& film = run.at(SB2SE3, P::SPECIFIC_HEAT, 0, 1);
  EXPECT_EQ(2, film.getNumOfEqu());
  EXPECT_EQ(str(film.getReference()), str(run.at(SB2SE3, P::REFRACTIVE_INDEX_VS_WL, 1, 0).getReference()));
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& n = run.at(SB2SE3, P::REFRACTIVE_INDEX_VS_WL, q, 0);
    EXPECT_DOUBLE_EQ(293.15, n.getRefTemperatureK()) << q;
    EXPECT_NE(std::string::npos, run.phaseLabel(SB2SE3, P::REFRACTIVE_INDEX_VS_WL, q)
                                     .find(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR)))
        << q;
  }
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(SB2SE3, P::HEAT_CAPACITY, 1));
}

// SnSe: its solid's heat pair in two segments about the phase change near
// 800 K, the melt from the melting point; the density the crystals' own
// measured value (kept: 88% of the X-ray density of the orthorhombic cell);
// the bulk sample and six sputtered films, each a Seebeck set whose note is
// the resistivity note with the extrapolation, and its resistivity twins.
TEST(SemiCondOpticalMatsP09_Selenides, TinSelenideHeatAndFilms) {
  const Mats& run = selenides();
  expectSpecificHeatFromHeatCapacity(run, SNSE, 1);
  const BlockOfData& hc = run.at(SNSE, P::HEAT_CAPACITY, 0);
  const BlockOfData& sh = run.at(SNSE, P::SPECIFIC_HEAT, 0);
  ASSERT_EQ(2, hc.getNumOfEqu());
  ASSERT_EQ(2, sh.getNumOfEqu());
  for (int k = 0; k < 2; ++k)
    EXPECT_EQ(str(hc.getEquation(k)) + str(run.byId(SNSE).getMolecularWeightStr()), str(sh.getEquation(k))) << k;
  EXPECT_EQ(800.0, hc.getTemperature(1));
  EXPECT_EQ(run.byId(SNSE).getTmp(), hc.getTemperature(2));
  EXPECT_EQ(run.byId(SNSE).getTmp(), run.at(SNSE, P::HEAT_CAPACITY, 1).getTemperature(0));
  EXPECT_EQ(str(hc.getNote()), str(sh.getNote()));
  EXPECT_EQ("", str(run.at(SNSE, P::HEAT_CAPACITY, 1).getNote()));
  // Pnma cell 11.50 x 4.15 x 4.44 Angstrom holding four formula units.
  const double xray = 4 * run.byId(SNSE).getMolecularWeight() / 6.02214e23 / (11.50 * 4.15 * 4.44e-24);
  const double rho = valueAt(run.at(SNSE, P::DENSITY, 0), P::DENSITY, 293.15);
  EXPECT_EQ(5.43, rho);
  EXPECT_NEAR(0.88, rho / xray, 0.01);
  expectConductivityTwins(run, SNSE, 0, {-1});
  expectConductivityTwins(run, SNSE, 1, {0, 1, 2, 3, 4, 5});
  const std::string extrap = ", " + str(ConstantsForEstimatedFrom::EXTRAP_40C_TO_20C);
  struct Sample {
    int phase, orientation;
  };
  const Sample samples[] = {{0, -1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}};
  for (const Sample& s : samples) {
    SCOPED_TRACE(testing::Message() << "phase " << s.phase << " orientation " << s.orientation);
    const BlockOfData& seebeck = run.at(SNSE, P::SEEBECK_COEFF, s.phase, s.orientation);
    const BlockOfData& res = run.at(SNSE, P::ELECTRICAL_RESISTIVITY, s.phase, s.orientation);
    EXPECT_EQ(str(res.getNote()) + extrap, str(seebeck.getNote()));
    EXPECT_EQ(str(res.getReference()), str(seebeck.getReference()));
    EXPECT_EQ(293.0, seebeck.getTemperature(0));
    // The film deposited at room temperature was measured to 773 K only.
    EXPECT_EQ(s.orientation == 0 ? 773.16 : 783.16, seebeck.getTemperature(seebeck.getNumOfEqu()));
    EXPECT_EQ(773.16, res.getTemperature(res.getNumOfEqu()));
    EXPECT_NE("", str(res.getComposition()));
    // The film deposited at 300 C has no composition on its Seebeck set.
    if (s.orientation == 3) {
      EXPECT_EQ("", str(seebeck.getComposition()));
    } else {
      EXPECT_EQ(str(res.getComposition()), str(seebeck.getComposition()));
    }
  }
  EXPECT_EQ(str(run.at(SNSE, P::SEEBECK_COEFF, 0).getReference()),
            str(run.at(SNSE, P::SEEBECK_COEFF, 1, 3).getReference()));
  EXPECT_EQ(HighEntropyAlloysTest::compositionOf({{49, 52.51}, {33, 47.49}}),
            str(run.at(SNSE, P::SEEBECK_COEFF, 0).getComposition()));
  EXPECT_EQ(HighEntropyAlloysTest::compositionOf({{49, 47.1}, {33, 52.9}}),
            str(run.at(SNSE, P::ELECTRICAL_RESISTIVITY, 1, 3).getComposition()));
  EXPECT_EQ("deposited at room temperature", run.orientationLabel(SNSE, P::SEEBECK_COEFF, 1, 0));
  EXPECT_EQ("bulk material", run.phaseLabel(SNSE, P::ELECTRICAL_CONDUCTIVITY, 0));
  // Bipolar conduction: the bulk sample's and the heated films' Seebeck
  // coefficients fall above 730 K.
  for (const Sample& s : samples) {
    if (s.orientation == 0) continue;
    const BlockOfData& seebeck = run.at(SNSE, P::SEEBECK_COEFF, s.phase, s.orientation);
    for (double x = 730; x < 780; x += 5) {
      EXPECT_GT(valueAt(seebeck, P::SEEBECK_COEFF, x), valueAt(seebeck, P::SEEBECK_COEFF, x + 5)) << s.orientation;
    }
  }
}

}  // namespace
