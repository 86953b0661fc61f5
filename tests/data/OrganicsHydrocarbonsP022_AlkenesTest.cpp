// The C7 to C14 alkenes (zDefineOrganicsHydrocarbonsP022): identity, the
// single densities with their references and versions, the vapour
// pressures of the saturated liquid, the conductivity and surface tension
// of the heavier 1-alkenes, the refractive-index runs (the curves between
// the given ones consistent with them) and the branched ones' sodium line,
// 2,3-dimethyl-3-octene's mended.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP020_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Liquids::LIQUID_PHASE;

// The 12 has to match the number of records in this run, which the first test checks as start() +
// 12 == end(). Each call returns a reference, so the tests read the records in place.
const Fluids& run() { return classRun(22, 40, 12); }

// These two depart from the common pattern below. 1-Heptene alone carries a material note, and
// 2,3-dimethyl-3-octene has its own slope for the sodium line.
constexpr long HEPTENE = 18461, DIMETHYLOCTENE = 18504;

// The 1-alkenes with the full index runs and a vapour pressure.
const long RUNS[] = {18461, 18462, 18463, 17592, 17788, 18464};
// The branched ones of the 1950 syntheses, with the sodium line alone.
const long BRANCHED[] = {18501, 18502, 18503, 18504};

// Each row is compared with the record at the same position, so the table fixes the order of the
// records as well as their contents. A record moved within the run fails here even if its data are
// unchanged.
TEST(OrganicsHydrocarbonsP022_Alkenes, IdentityDensitiesAndCounts) {
  EXPECT_EQ(run().start() + 12, run().end());
  struct Row {
    long uid;
    const char* name;
    const char* otherNames;
    const char* cas;
    const char* ec;
    double carbons;
    double Tmp, Tbp;
    double rho;
    const char* rhoVersion;
    int curves;
  };
  // Temperatures are in kelvin and densities in g/cm^3. An empty string or a Tmp of 0 is itself an
  // expectation: the three branched C10 records must hold 0 as their melting point, and
  // 2,3-dimethyl-3-octene must have neither a CAS nor an EC number.
  const Row ROWS[] = {
      {18461, "CC(C7H14)CC (1-heptene)", "", "592-76-7", "209-767-8", 7, 154.15, 366.8, 0.697, "992", 11},
      {18462, "CC(C8H16)CC (1-octene)", "Oct-1-ene", "111-66-0", "203-893-7", 8, 171.5, 394.5, 0.715, "992", 11},
      {18501, "CC(C9H18)CC (2-methyl-1-octene)", "2-methyloct-1-ene", "4588-18-5", "678-600-2", 9, 195.25, 417.95, 0.734, "992", 1},
      {18463, "CC(C9H18)CC (1-nonene)", "", "124-11-8", "271-212-0", 9, 192, 420, 0.729, "992", 11},
      {18502, "CC(C10H20)CC (2-methyl-2-nonene)", "2-methylnon-2-ene", "2129-95-5", "", 10, 0, 444.15, 0.749, "992", 1},
      {18503, "CC(C10H20)CC (2-methyl-3-nonene)", "2-methylnon-3-ene", "53966-53-3", "", 10, 0, 434.15, 0.734, "992", 1},
      {18504, "CC(C10H20)CC (2,3-dimethyl-3-octene)", "(E)-2,3-dimethyloct-3-ene", "", "", 10, 0, 434.65, 0.769, "992", 1},
      {17592, "CC(C10H20)CC (1-decene)", "", "872-05-9", "212-819-2", 10, 207, 443.7, 0.741, "988", 13},
      {17788, "CC(C11H22)CC (1-undecene)", "N-nonylethylene", "821-95-4", "212-483-7", 11, 224, 465.9, 0.75, "990", 13},
      {18464, "CC(C12H24)CC (1-dodecene)", "", "112-41-4", "203-968-4", 12, 238.15, 486.5, 0.758, "990", 11},
      {17776, "CC(C13H26)CC (1-tridecene)", "", "2437-56-1", "219-443-8", 13, 249, 506, 0.765, "990", 2},
      {17769, "CC(C14H28)CC (1-tetradecene)", "dodecylethylene", "1120-36-1", "214-306-9", 14, 260, 524, 0.771, "990", 2},
  };
  for (int k = 0; k < 12; ++k) {
    const Row& r = ROWS[k];
    SCOPED_TRACE(r.name);
    const Material& m = run().record(k);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
    // The standards are read by number: 11 must return the CAS number and 12, on the next check,
    // the EC number. Renumbering MaterialStandardsTypes would break both casts without a compile
    // error.
    EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ("C H", str(m.getElementFamily()));
    // The elements are given by an index one below the atomic number, so 5 is carbon and 0 is
    // hydrogen. An alkene is CnH2n, hence 2 * carbons: 1-heptene gives 7 and 14.
    EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, r.carbons}, {0, 2 * r.carbons}}),
              str(m.getComposition()));
    // Celsius converted at load where the record gives it.
    EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
    EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
    // The counts follow from the sets tested further down. A 1-alkene of RUNS has 10 index sets
    // and a vapour pressure, making 11; 1-decene and 1-undecene add conductivity and surface
    // tension for 13; 1-tridecene and 1-tetradecene have only those last two, and a branched one
    // only its sodium line.
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(1, countSets(m).singles);
    const BlockOfData& d = run().at(r.uid, P::DENSITY, LIQUID_PHASE);
    EXPECT_TRUE(d.isSinglePointData());
    // The density is a single point and not a curve, so it is read only at 293.15 K, and the
    // tolerance leaves room for nothing but rounding.
    EXPECT_NEAR(r.rho, valueAt(d, P::DENSITY, 293.15), 1e-12);
    EXPECT_EQ(r.rhoVersion, str(d.getAddEditHistoryVersionStr()));
    if (r.uid != HEPTENE) {
      EXPECT_EQ("", str(m.getMaterialNote()));
    }
  }
  EXPECT_EQ("critical point: $$540.1K$$ and SS(2.74 MPa)SS", str(run().record(0).getMaterialNote()));
  // The identifier reads record, property, phase, orientation. Here 24 is the density and 1 the
  // liquid phase, while -1 marks a set held by the phase itself with no orientation.
  EXPECT_EQ("18461|24|1|-1", str(run().at(HEPTENE, P::DENSITY, LIQUID_PHASE).getDatasetUniqueIdentifierStr()));
  for (long uid : BRANCHED)
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_1950), str(run().at(uid, P::DENSITY, LIQUID_PHASE).getReference())) << uid;
  // The branched records and the 1-alkenes cite two different 1950 references. With the two
  // records of the next loop, the three loops cover the density reference of all twelve.
  for (long uid : RUNS)
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_V45_1950), str(run().at(uid, P::DENSITY, LIQUID_PHASE).getReference())) << uid;
  for (auto up : {std::make_pair(17776L, "/chemical/9143"), std::make_pair(17769L, "/chemical/9109")}) {
    const std::string ref = str(run().at(up.first, P::DENSITY, LIQUID_PHASE).getReference());
    // A result of 0 from find means that the reference begins with the database name, not merely
    // that it contains it.
    EXPECT_EQ(0u, ref.find(str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP))) << up.first;
    // The 14 is the length of a path such as /chemical/9143. A path with more or fewer digits
    // needs another number here, and a reference shorter than 14 characters would make substr
    // throw.
    EXPECT_EQ(up.second, ref.substr(ref.size() - 14)) << up.first;
  }
}

// The vapour pressures of the saturated liquid (ln of mm Hg) near one
// atmosphere at the boiling points; the conductivity and surface tension
// of 1-decene to 1-tetradecene.
TEST(OrganicsHydrocarbonsP022_Alkenes, VapourPressureConductivityAndSurfaceTension) {
  for (long uid : RUNS) {
    SCOPED_TRACE(uid);
    const BlockOfData& vp = run().at(uid, P::VAPOR_PRESSURE, LIQUID_PHASE);
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(uid, P::VAPOR_PRESSURE, LIQUID_PHASE));
    EXPECT_EQ(8, (int)vp.getEquationType());
    EXPECT_EQ("", str(vp.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_V45_1950), str(vp.getReference()));
    EXPECT_EQ("992", str(vp.getAddEditHistoryVersionStr()));
    // The value comes back in mm Hg, not as its logarithm. The boiling points are rounded, so the
    // band of 759 to 762 takes in one atmosphere for all six; 1-heptene is then held to 1e-3 after
    // the loop.
    EXPECT_NEAR(760.5, valueAt(vp, P::VAPOR_PRESSURE, run().byId(uid).getTbp()), 1.5);
  }
  EXPECT_NEAR(760.137, valueAt(run().at(HEPTENE, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE, 366.8), 1e-3);
  const std::string rise = str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_CAP_RISE_METHOD) + " in CC(N2)CC";
  for (long uid : {17592L, 17788L, 17776L, 17769L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& k = run().at(uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
    // 1-Decene is the exception among the four: its conductivity has no extrapolation note, an
    // earlier version code and a curve that starts at 273 K.
    EXPECT_EQ(uid == 17592 ? "" : str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C), str(k.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
    EXPECT_EQ(uid == 17592 ? "988" : "990", str(k.getAddEditHistoryVersionStr()));
    // The start depends on the record: 273 K for 1-decene, 248 K for 1-undecene and 293 K for the
    // other two. All four end at 373.16 K.
    expectBreakpoints(k, {uid == 17592 ? 273.0 : uid == 17788 ? 248.0 : 293.0, 373.16});
    const BlockOfData& st = run().at(uid, P::SURFACE_TENSION, LIQUID_PHASE);
    EXPECT_EQ(rise, str(st.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), str(st.getReference()));
    EXPECT_EQ("990", str(st.getAddEditHistoryVersionStr()));
    expectBreakpoints(st, {283, 373.16});
  }
}

// The 1-alkenes' full index runs of the 1950 measurements, the lines
// consistent with the wavelength curves; the branched ones' sodium line
// of the 1950 syntheses.
TEST(OrganicsHydrocarbonsP022_Alkenes, RefractiveIndexRuns) {
  int sets = 0;
  for (long uid : RUNS) {
    sets += Alkenes::expectIndexRuns(run(), uid, 3, 7, 303.15, str(ReferencesGovernment::JRNBS_V45_1950));
    Alkenes::expectLinesAgreeWithCurves(run(), uid, 3);
  }
  // Six records with 3 + 7 = 10 sets each give 60. The total would expose a record that
  // contributed fewer sets than the others.
  EXPECT_EQ(60, sets);
  for (long uid : BRANCHED) {
    SCOPED_TRACE(uid);
    const BlockOfData& nD = run().at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0));
    // The label shows the wavelength rounded to 589.3 nm, while the set keeps 589.26 nm as its
    // extra value.
    EXPECT_DOUBLE_EQ(589.26, nD.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_1950), str(nD.getReference()));
    EXPECT_EQ("992", str(nD.getAddEditHistoryVersionStr()));
    expectBreakpoints(nD, {293, 298.16});
    // Neither a second line nor a curve against wavelength may exist. These absences go through
    // find, whose result can be compared with null, where at gives a reference.
    EXPECT_EQ(nullptr, run().find(uid, P::REFRACTIVE_INDEX_VS_T, 0, 1));
    EXPECT_EQ(nullptr, run().find(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0));
    // Every line falls by 4.8e-4 per K, but 2,3-dimethyl-3-octene's, which
    // keeps its source's 2.5e-3.
    const double slope = (valueAt(nD, P::REFRACTIVE_INDEX_VS_T, 298.16) - valueAt(nD, P::REFRACTIVE_INDEX_VS_T, 293)) / 5.16;
    // The slope is taken between the two ends of the curve, 298.16 - 293 = 5.16 K apart. At
    // -2.5e-3 per K the index of 2,3-dimethyl-3-octene drops by 0.0129 over that span, against
    // about 0.0025 for the others.
    EXPECT_NEAR(uid == DIMETHYLOCTENE ? -2.5e-3 : -4.8e-4, slope, 1e-9);
  }
  // The slope says nothing of the level of the line, so its starting value is checked separately.
  EXPECT_NEAR(1.43670, valueAt(run().at(DIMETHYLOCTENE, P::REFRACTIVE_INDEX_VS_T, 0, 0), P::REFRACTIVE_INDEX_VS_T, 293),
              1e-9);
  // Orientation 6 is the last of the seven lines, counted from 0, and 46 is the index against
  // temperature.
  EXPECT_EQ("18461|46|0|6", str(run().at(HEPTENE, P::REFRACTIVE_INDEX_VS_T, 0, 6).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("18501|46|0|0", str(run().at(18501, P::REFRACTIVE_INDEX_VS_T, 0, 0).getDatasetUniqueIdentifierStr()));
  // The sodium line at 293.15 K and, in the next check, the wavelength curve at 589.26 nm must
  // give the same 1.39980, because they cross at that point.
  EXPECT_NEAR(1.39980, valueAt(run().at(HEPTENE, P::REFRACTIVE_INDEX_VS_T, 0, 2), P::REFRACTIVE_INDEX_VS_T, 293.15), 1e-5);
  EXPECT_NEAR(1.39980, valueAt(run().at(HEPTENE, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, 589.26), 1e-5);
}

}  // namespace
