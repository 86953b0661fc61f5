// The chlorides from manganese to lead (zDefineSaltsChloridesP04): the
// records in order with their data-set counts, the record checks of every
// pure salt, the aqueous sodium chloride solutions laid out by content and
// pressure, and the class's particular sets.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "catalog/MaterialStandardsEnums.h"
#include "data/SaltsChloridesP04_Support.h"

namespace {

using namespace chlorides04;

}  // namespace

TEST(SaltsChloridesP04, RecordsInOrderWithTheirSets) {
  const Mixtures& r = run();
  ASSERT_EQ(12, r.count());
  const int sets[] = {13, 32, 36, 7, 8, 10, 3, 5, 7, 2, 4, 14};
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(uniqueIds()[i], r.record(i).getUniqueID());
    EXPECT_FALSE(isSeparator(r.record(i)));
    EXPECT_EQ(sets[i], DataTest::countDataSets(r.record(i)));
  }
  // Nothing is written past the last record.
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
}

TEST(SaltsChloridesP04, EveryPureSaltPassesTheRecordChecks) {
  for (long uid : uniqueIds())
    if (uid != SOLUTIONS) expectSaltRecord(run().byId(uid));
}

// The melting and boiling points the records give and leave out.
TEST(SaltsChloridesP04, CharacteristicTemperatures) {
  const Mixtures& r = run();
  EXPECT_DOUBLE_EQ(1073.15, r.byId(NACL).getTmp());
  EXPECT_DOUBLE_EQ(1738, r.byId(NACL).getTbp());
  for (long uid : {NICL2, NPCL3, NPCL4, PACL5}) EXPECT_EQ(0.0, r.byId(uid).getTbp()) << uid;
  for (long uid : {PACL4, SOLUTIONS}) {
    EXPECT_EQ(0.0, r.byId(uid).getTmp()) << uid;
    EXPECT_EQ(0.0, r.byId(uid).getTbp()) << uid;
  }
  // Protactinium tetrachloride has its heat capacity only.
  EXPECT_EQ(nullptr, r.find(PACL4, RHO, SOLID));
  EXPECT_EQ("7719-12-2", str(r.byId(PCL3).getMaterialStandard(MaterialStandardsEnums::CAS)));
  EXPECT_EQ("231-749-3", str(r.byId(PCL3).getMaterialStandard(MaterialStandardsEnums::EC)));
}

// The solutions: no compound name, composition or molecular weight of
// their own; six contents as phases, six pressures as orientations, each
// set carrying its phase's composition.  The conductivity falls with the
// salt content and rises with pressure at every temperature.
TEST(SaltsChloridesP04, SodiumChlorideSolutionsByContentAndPressure) {
  const Material& m = run().byId(SOLUTIONS);
  EXPECT_EQ("", str(m.getChemicalCompoundName()));
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ("H O Na Cl", str(m.getElementFamily()));
  for (int p = 0; p < 6; ++p) {
    // The mol % the weight per cent gives, as the composition prints it
    // (to three significant figures), and the weight per cent itself.
    const double mol = molPercentNaCl(SOLUTION_WT_PERCENT[p]);
    const std::string composition = str(run().at(SOLUTIONS, TC, p, 0).getComposition());
    const std::map<std::string, double> molar = SaltMix2Test::listBefore(composition, "(mol %)");
    ASSERT_EQ(1u, molar.count("NaCl")) << composition;
    EXPECT_NEAR(mol, molar.at("NaCl"), 0.006) << composition;
    EXPECT_NEAR(100 - mol, molar.at("H2O"), 0.006) << composition;
    EXPECT_NEAR(SOLUTION_WT_PERCENT[p], SaltMix2Test::listBefore(composition, "(wt %)")["NaCl"], 1e-9) << composition;
    EXPECT_NE(std::string::npos, composition.find("(at %)")) << composition;
    for (int o = 0; o < 6; ++o) {
      const BlockOfData& d = run().at(SOLUTIONS, TC, p, o);
      SCOPED_TRACE(testing::Message() << "phase " << p << ", orientation " << o);
      EXPECT_EQ(composition, str(d.getComposition()));
      EXPECT_EQ(293, low(d));
      EXPECT_EQ(473.16, high(d));
      EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
      const Orientation* orientation = run().orientation(SOLUTIONS, TC, p, o);
      ASSERT_NE(nullptr, orientation);
      const std::string label = str(orientation->getName());
      // The labels read GPa as the study's tables print them; the curves are
      // the solutions' up to 100 MPa.
      EXPECT_NE(std::string::npos, label.find(" GPa)SS")) << label;
      EXPECT_EQ(std::string::npos, label.find("MPa")) << label;
      if (o > 0) { EXPECT_EQ("at SS(" + std::to_string(SOLUTION_MPA[o]) + " GPa)SS", label); }
      EXPECT_EQ("measured " + label + ", " + str(ReferencesSalts::IJTP_1994_BASE_NOTE), str(d.getNote()));
      for (double T : {293.0, 373.0, 473.16}) {
        const double k = valueAt(d, TC, T);
        // Water's 0.0060 to 0.0068 W/cm-K, a few per cent less with the salt.
        EXPECT_GT(k, 0.0054) << T;
        EXPECT_LT(k, 0.0075) << T;
        if (o > 0) { EXPECT_GT(k, valueAt(run().at(SOLUTIONS, TC, p, o - 1), TC, T)) << T; }
        if (p > 0) { EXPECT_LT(k, valueAt(run().at(SOLUTIONS, TC, p - 1, o), TC, T)) << T; }
      }
    }
  }
}

// Manganese dichloride's solid densities lie at orientation level only,
// anhydrous and dihydrate.
TEST(SaltsChloridesP04, ManganeseDichlorideSolidDensitiesByHydrate) {
  EXPECT_EQ(nullptr, run().find(MNCL2, RHO, SOLID));
  const BlockOfData& anhydrous = run().at(MNCL2, RHO, SOLID, 0);
  const BlockOfData& dihydrate = run().at(MNCL2, RHO, SOLID, 1);
  EXPECT_TRUE(anhydrous.isSinglePointData());
  EXPECT_EQ(293.15, low(anhydrous));
  EXPECT_GT(valueAt(anhydrous, RHO, 293.15), valueAt(dihydrate, RHO, 293.15));
  EXPECT_EQ("anhydrous", str(run().orientation(MNCL2, RHO, SOLID, 0)->getName()));
  EXPECT_EQ("dihydrate", str(run().orientation(MNCL2, RHO, SOLID, 1)->getName()));
}

// Sodium chloride: data in three phases; the solid density from the room
// temperature density and the solid dL/L; the AC conductivity alone at
// orientation level; the refractive index at 20 C in seven segments.
TEST(SaltsChloridesP04, SodiumChlorideParticularSets) {
  const Mixtures& r = run();
  for (int p : {TC, HCAP, SPH}) EXPECT_NE(nullptr, r.find(NACL, p, GAS)) << p;
  EXPECT_NE(nullptr, r.find(NACL, VIS, GAS));
  EXPECT_NE(nullptr, r.find(NACL, VIS, LIQUID));
  const BlockOfData& rho = r.at(NACL, RHO, SOLID);
  const BlockOfData& dll = r.at(NACL, DLL, SOLID);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(rho.getNote()));
  for (double T : {293.0, 600.0, 1050.0})
    EXPECT_NEAR(2.16507 / std::pow(1 + valueAt(dll, DLL, T), 3), valueAt(rho, RHO, T), 1e-4 * 2.165) << T;
  EXPECT_EQ(nullptr, r.find(NACL, RES, SOLID, 0));
  const BlockOfData& ac = r.at(NACL, SIGMA, SOLID, 0);
  EXPECT_EQ("976", str(ac.getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getACConductivityLabelNote("100 kHz")),
            str(r.orientation(NACL, SIGMA, SOLID, 0)->getName()));
  const BlockOfData& ri = r.at(NACL, DefinePropNames::REFRACTIVE_INDEX_VS_WL, SOLID);
  EXPECT_EQ(7, ri.getNumOfEqu());
  EXPECT_NEAR(293.15, ri.getRefTemperatureK(), 1e-9);
  EXPECT_EQ(992, ri.getLastAddEditHistoryVersion());
  // n = 1.544 at 589 nm, about 1.49 at 20 um: the segments meet.
  EXPECT_NEAR(1.544, valueAt(ri, DefinePropNames::REFRACTIVE_INDEX_VS_WL, 589), 0.002);
  for (int i = 1; i < 7; ++i) {
    const double x = ri.getTemperature(i);
    EXPECT_NEAR(valueAt(ri, DefinePropNames::REFRACTIVE_INDEX_VS_WL, x - 1e-6),
                valueAt(ri, DefinePropNames::REFRACTIVE_INDEX_VS_WL, x + 1e-6), 2e-3)
        << x;
  }
  // The liquid's thermal diffusivity is k / (4.184 rho c) of its sets.
  const double T = 1150;
  EXPECT_NEAR(valueAt(r.at(NACL, TC, LIQUID), TC, T) /
                  (4.184 * valueAt(r.at(NACL, RHO, LIQUID), RHO, T) * valueAt(r.at(NACL, SPH, LIQUID), SPH, T)),
              valueAt(r.at(NACL, DIFFUSIVITY, LIQUID), DIFFUSIVITY, T), 1e-3 * 2.58e-3);
  // The elastic moduli: E and Poisson's ratio from the bulk and shear moduli.
  for (double t : {273.0, 700.0, 1073.16}) {
    const double B = valueAt(r.at(NACL, DefinePropNames::BULK_MODULUS, SOLID), DefinePropNames::BULK_MODULUS, t);
    const double G = valueAt(r.at(NACL, DefinePropNames::SHEAR_MODULUS, SOLID), DefinePropNames::SHEAR_MODULUS, t);
    EXPECT_NEAR(9 * B * G / (3 * B + G),
                valueAt(r.at(NACL, DefinePropNames::ELASTIC_MODULUS, SOLID), DefinePropNames::ELASTIC_MODULUS, t),
                2e-3 * 9 * B * G / (3 * B + G));
    EXPECT_NEAR((3 * B - 2 * G) / (2 * (3 * B + G)),
                valueAt(r.at(NACL, DefinePropNames::POISSONS_RATIO, SOLID), DefinePropNames::POISSONS_RATIO, t), 1e-3);
  }
}

// Phosphorus trichloride: saturated liquid and vapour densities at phases
// 1 and 3, the vapour pressure at phase 2 noted as its label, the
// expansion referred to 293 K below which it is negative.
TEST(SaltsChloridesP04, PhosphorusTrichlorideSaturationSets) {
  const Mixtures& r = run();
  EXPECT_NE(nullptr, r.find(PCL3, RHO, LIQUID));
  EXPECT_NE(nullptr, r.find(PCL3, RHO, 3));
  const BlockOfData& vp = r.at(PCL3, VP, GAS);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), str(vp.getNote()));
  EXPECT_NE(nullptr, r.find(PCL3, ST, LIQUID));
  const BlockOfData& dll = r.at(PCL3, DLL, LIQUID);
  EXPECT_EQ(293, dll.getRefTemperatureK());
  EXPECT_LT(valueAt(dll, DLL, 273), 0);
  EXPECT_NEAR(-0.00793, valueAt(dll, DLL, 273), 5e-5);
  // The saturated vapour is an ideal gas at the vapour pressure.
  const double T = 340, M = r.byId(PCL3).getMolecularWeight();
  const double ideal = valueAt(vp, VP, T) * 133.322 * M / (8.314462618 * T) / 1e6;
  EXPECT_NEAR(ideal, valueAt(r.at(PCL3, RHO, 3), RHO, T), 0.01 * ideal);
  for (const BlockOfData* d : {&vp, &dll}) EXPECT_EQ("990", str(d->getAddEditHistoryVersionStr()));
}

// The vapour pressures of nickel and lead dichloride lie in phase 0, the
// first labelled solid and the second entire range.
TEST(SaltsChloridesP04, SolidAndEntireRangeVapourPressures) {
  EXPECT_NE(nullptr, run().find(NICL2, VP, SOLID));
  EXPECT_NE(nullptr, run().find(PBCL2, VP, SOLID));
  EXPECT_EQ(nullptr, run().find(NICL2, VP, LIQUID));
  // Niobium pentachloride's pair, a quadratic in T, begins below the
  // density's range.
  EXPECT_EQ(0, run().at(NBCL5, RES, LIQUID).getEquationType());
  EXPECT_LT(low(run().at(NBCL5, RES, LIQUID)), low(run().at(NBCL5, RHO, LIQUID)));
  EXPECT_EQ("994", str(run().at(NBCL5, SIGMA, LIQUID).getAddEditHistoryVersionStr()));
}
