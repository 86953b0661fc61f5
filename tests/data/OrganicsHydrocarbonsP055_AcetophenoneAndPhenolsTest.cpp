// Acetophenone and the phenols (zDefineOrganicsHydrocarbonsP055): the
// separator that opens their group and their identities; the densities'
// references, the vapour pressures' labels, notes and fit, one atmosphere
// at each boiling point, 3-ethylphenol's zones meeting at 361 K and the
// dimethylphenols' zones up to the critical point.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP053_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p053;

/// The class loaded alone at index 40.
const Fluids& run() { return classRun(55, 40, 36); }

constexpr double C = 273.15;
constexpr long ACETOPHENONE = 1736, ETHYLPHENOL_2 = 18176, ETHYLPHENOL_3 = 18177;

TEST(OrganicsHydrocarbonsP055_AcetophenoneAndPhenols, TheEntries) {
  expectEntry(run().record(14), {-1, "", "", "", "", 0, 0, 0, 0, 0});
  const struct {
    Row row;
    double hydrogens;
  } rows[] = {
      {{ACETOPHENONE, "CC(C8H8O)CC (acetophenone)", "98-86-2", "202-708-7", "Phenylethanone C6H5C(O)CH3 C6H5COCH3", 8,
        293, 475, 2, 1},
       8},
      {{ETHYLPHENOL_2, "CC(C8H10O)CC (2-ethylphenol)", "90-00-6", "201-958-4", "o-Ethylphenol", 8, 18 + C, 207 + C, 1,
        1},
       10},
      {{ETHYLPHENOL_3, "CC(C8H10O)CC (3-ethylphenol)", "620-17-7", "210-627-3", "m-Ethylphenol", 8, -4 + C, 218 + C, 1,
        1},
       10},
      {{18178, "CC(C8H10O)CC (2,3-dimethylphenol)", "526-75-0", "208-395-3", "2,3-Xylenol", 8, 0, 490, 1, 1}, 10},
      {{18179, "CC(C8H10O)CC (2,4-dimethylphenol)", "105-67-9", "203-321-6", "2,4-Xylenol Gallex", 8, 295, 485, 1, 1},
       10},
      {{18180, "CC(C8H10O)CC (2,5-dimethylphenol)", "95-87-4", "202-461-5", "2,5-Xylenol", 8, 345, 485, 1, 1}, 10},
      {{18181, "CC(C8H10O)CC (2,6-dimethylphenol)", "576-26-1", "209-400-1", "2,6-Xylenol Vic-m-xylenol", 8, 322, 476,
        1, 1},
       10},
      {{18182, "CC(C8H10O)CC (3,4-dimethylphenol)", "95-65-8", "202-439-5", "3,4-Xylenol 4,5-Dimethylphenol", 8, 319,
        498, 1, 1},
       10},
      {{18183, "CC(C8H10O)CC (3,5-dimethylphenol)", "108-68-9", "203-606-5", "3,5-Xylenol 5-Hydroxy-m-xylene", 8, 337,
        493, 1, 1},
       10},
  };
  for (int i = 0; i < 9; ++i) expectCompoundEntry(run().record(15 + i), rows[i].row, rows[i].hydrogens, 1);
  // The dimethylphenols' densities are the solid's; 2,4-xylenol's cites
  // the CAMEO record's address alone.
  for (long uid = 18178; uid <= 18183; ++uid)
    EXPECT_NEAR(1.0, valueAt(run().at(uid, P::DENSITY, 0), P::DENSITY, 298.15), 0.05) << uid;
  EXPECT_EQ("https://cameochemicals.noaa.gov/chemical/16091", str(run().at(18179, P::DENSITY, 0).getReference()));
  // From the ethylanisoles on no element family; the ethylanisoles' and
  // 4-isopropylphenol's densities cite nothing, 3-methyl-5-ethylphenol has
  // none.
  const Row anisoles[] = {
      {18184, "CC(C9H12O)CC (2-ethylanisole)", "14804-32-1", "",
       "1-Ethyl-2-methoxybenzene 2-Ethylphenyl methyl ether 2-Ethylmethoxybenzene", 9, 0, 187 + C, 1, 1},
      {18185, "CC(C9H12O)CC (3-ethylanisole)", "10568-38-4", "",
       "1-Ethyl-3-methoxybenzene 3-Ethylphenyl methyl ether 3-Ethylmethoxybenzene", 9, 0, 190 + C, 1, 1},
      {18186, "CC(C9H12O)CC (4-ethylanisole)", "1515-95-3", "",
       "1-Ethyl-4-methoxybenzene 4-Ethylphenyl methyl ether 4-Ethylmethoxybenzene", 9, 0, 195 + C, 1, 1},
      {18187, "CC(C9H12O)CC (3-methyl-5-ethylphenol)", "698-71-5", "211-818-4", "3-Methyl-5-ethylphenol", 9, 54 + C,
       236 + C, 1, 0},
      {18188, "CC(C9H12O)CC (2-isopropylphenol)", "88-69-7", "201-852-8",
       "o-isopropylphenol o-Hydroxycumene 2-(1-Methylethyl)phenol", 9, 15 + C, 214 + C, 1, 1},
      {18189, "CC(C9H12O)CC (3-isopropylphenol)", "618-45-1", "210-551-0",
       "m-isopropylphenol m-Cumenol 3-propan-2-ylphenol", 9, 25 + C, 228 + C, 1, 1},
      {18190, "CC(C9H12O)CC (4-isopropylphenol)", "99-89-8", "202-798-8", "p-isopropylphenol p-Cumenol Australol", 9,
       62.3 + C, 223 + C, 1, 1},
      {18191, "CC(C9H12O)CC (3-phenyl-1-propanol)", "122-97-4", "204-587-6",
       "3-phenylpropan-1-ol Benzenepropanol Hydrocinnamyl alcohol", 9, -18 + C, 241 + C, 1, 1},
      {18192, "CC(C9H12O)CC (2-propylphenol)", "644-35-9", "211-415-3", "2-n-Propylphenol o-Propylphenol", 9, 7 + C,
       225 + C, 1, 1},
      {18193, "CC(C9H12O)CC (4-propylphenol)", "645-56-7", "211-446-2", "4-n-Propylphenol p-Propylphenol Dihydrochavicol",
       9, 21 + C, 233 + C, 1, 1},
      {18194, "CC(C9H12O)CC (2,3,5-trimethylphenol)", "697-82-5", "211-806-9",
       "Isopseudocumenol 1-Hydroxy-2,3,5-trimethylbenzene", 9, 93 + C, 231 + C, 1, 0},
  };
  for (int i = 0; i < 11; ++i) expectCompoundEntry(run().record(24 + i), anisoles[i], 12, 1, "");
  for (long uid : {18184L, 18185L, 18186L, 18190L})
    EXPECT_EQ("", str(run().at(uid, P::DENSITY, LIQUID_PHASE).getReference())) << uid;
  // The last entry, 1-naphthol C10H8O: 368 K to 552 K, the solid's density.
  expectCompoundEntry(run().record(35), {18195, "CC(C10H8O)CC (1-naphthol)", "90-15-3", "201-969-4",
                                         "1-hydroxynaphthalene naphthalen-1-ol alpha-naphthol", 10, 368, 552, 1, 1},
                      8, 1, "");
  EXPECT_NEAR(1.1, valueAt(run().at(18195, P::DENSITY, 0), P::DENSITY, 298.15), 1e-12);
  // 2- and 3-isopropylphenol cite the one compound page.
  EXPECT_EQ("https://pubchem.ncbi.nlm.nih.gov/compound/2-Isopropylphenol",
            str(run().at(18188, P::DENSITY, LIQUID_PHASE).getReference()));
  EXPECT_EQ(str(run().at(18188, P::DENSITY, LIQUID_PHASE).getReference()),
            str(run().at(18189, P::DENSITY, LIQUID_PHASE).getReference()));
  EXPECT_NEAR(269.15, run().record(17).getTmp(), 1e-9);
  EXPECT_EQ(str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) +
                "https://cameochemicals.noaa.gov/chemical/7421",
            str(run().at(ACETOPHENONE, P::DENSITY, LIQUID_PHASE).getReference()));
  EXPECT_EQ("988", str(run().at(ACETOPHENONE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE).getAddEditHistoryVersionStr()));
  EXPECT_NEAR(1.04, valueAt(run().at(ETHYLPHENOL_2, P::DENSITY, LIQUID_PHASE), P::DENSITY, 298.15), 1e-12);
}

// ln p polynomials in T of the 1993 work: the liquid's for acetophenone,
// 2-ethylphenol, the ethylanisoles, the isopropylphenols and 1-naphthol,
// the saturated liquid's (so noted) for 2,3,5-trimethylphenol and for
// 3-ethylphenol on two zones that meet at 361 K; some 760 mm Hg at each
// boiling point.
TEST(OrganicsHydrocarbonsP055_AcetophenoneAndPhenols, VapourPressures) {
  const std::string saturated = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const struct {
    long uid;
    std::string label, note;
    double Tb;
  } cases[] = {{ACETOPHENONE, str(PhaseOrientationNames::LIQUID_PHASE), "", 475},
               {ETHYLPHENOL_2, str(PhaseOrientationNames::LIQUID_PHASE), "", 207 + C},
               {18184, str(PhaseOrientationNames::LIQUID_PHASE), "", 187 + C},
               {18185, str(PhaseOrientationNames::LIQUID_PHASE), "", 190 + C},
               {18186, str(PhaseOrientationNames::LIQUID_PHASE), "", 195 + C},
               {18188, str(PhaseOrientationNames::LIQUID_PHASE), "", 214 + C},
               {18189, str(PhaseOrientationNames::LIQUID_PHASE), "", 228 + C},
               {18190, str(PhaseOrientationNames::LIQUID_PHASE), "", 223 + C},
               {18194, saturated, saturated, 231 + C},
               {18195, str(PhaseOrientationNames::LIQUID_PHASE), "", 552},
               {ETHYLPHENOL_3, saturated, saturated, 218 + C}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uid);
    const BlockOfData& vp = run().at(c.uid, P::VAPOR_PRESSURE, LIQUID_PHASE);
    EXPECT_EQ(c.label, run().phaseLabel(c.uid, P::VAPOR_PRESSURE, LIQUID_PHASE));
    EXPECT_EQ(c.note, str(vp.getNote()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
    EXPECT_EQ(str(ReferencesThermo::NITROGEN_COMPOUNDS_II_PHYS_CHEM_REF_DATA_1993), str(vp.getReference()));
    EXPECT_NEAR(760, valueAt(vp, P::VAPOR_PRESSURE, c.Tb), 15);
  }
  const BlockOfData& vp3 = run().at(ETHYLPHENOL_3, P::VAPOR_PRESSURE, LIQUID_PHASE);
  expectBreakpoints(vp3, {278, 361, 503});
  EXPECT_NEAR(valueAt(vp3, P::VAPOR_PRESSURE, 360.999), valueAt(vp3, P::VAPOR_PRESSURE, 361.001), 1e-3);
}

// The dimethylphenols' vapour pressures on two zones up to the critical
// point: the saturated liquid's (so noted) or, for 2,6- and 3,5-xylenol,
// the entire range's without a note; the zones meet within 1 %, one
// atmosphere at the boiling point and the critical pressure at the top.
TEST(OrganicsHydrocarbonsP055_AcetophenoneAndPhenols, DimethylphenolVapourPressures) {
  const std::string saturated = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string entire = str(PhaseOrientationNames::ENTIRE_RANGE_VP);
  const struct {
    long uid;
    bool entireRange;
    double Tb, lo, mid, Tc, PcMPa;
  } cases[] = {{18178, false, 490, 343, 485, 723, 4.87},   {18179, false, 485, 298, 499, 708, 4.86},
               {18180, false, 485, 345, 479, 708, 4.86},   {18181, true, 476, 313, 503, 701, 4.36},
               {18182, false, 498, 353, 493, 730, 4.99},   {18183, true, 493, 333, 476, 715.6, 4.94}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uid);
    const BlockOfData& vp = run().at(c.uid, P::VAPOR_PRESSURE, LIQUID_PHASE);
    EXPECT_EQ(c.entireRange ? entire : saturated, run().phaseLabel(c.uid, P::VAPOR_PRESSURE, LIQUID_PHASE));
    EXPECT_EQ(c.entireRange ? "" : saturated, str(vp.getNote()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
    expectBreakpoints(vp, {c.lo, c.mid, c.Tc});
    const double below = valueAt(vp, P::VAPOR_PRESSURE, c.mid - 1e-3), above = valueAt(vp, P::VAPOR_PRESSURE, c.mid + 1e-3);
    EXPECT_NEAR(below, above, 0.01 * below);
    EXPECT_NEAR(760, valueAt(vp, P::VAPOR_PRESSURE, c.Tb), 8);
    EXPECT_NEAR(c.PcMPa * 1e6 / 133.322, valueAt(vp, P::VAPOR_PRESSURE, c.Tc), 0.01 * c.PcMPa * 1e6 / 133.322);
  }
}

}  // namespace
