// The Nikon (Hikari) special short flints and lanthanum flints from zDefineGlassesP082 on, each class loaded on its
// own: the counts, every record keeping the rules of a J-series glass from its own data, the glass pairs sharing
// their expansion curvature, J-LAK13's melt opening upwards, and the high-transmission melts J-LAF016HS, J-LAFH3HS
// and J-LASF015HS as their glasses but for their transmission.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "data/GlassesNikonIds.h"
#include "data/GlassesNikonRules.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP036_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

using namespace GlassesNikonIds;

const int PARTS[] = {82,  83,  84,  85,  86,  87,  88,  89,  90,  91,  92,  93,  94,  95,  96,  97,  98, 99,
                     100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116};
const int CLASSES = sizeof(PARTS) / sizeof(PARTS[0]);

// clang-format off
const CountRow ROWS[][3] = {
    {{KZFH6, "Nikon J-KZFH6", 21, 7}, {KZFH7, "Nikon J-KZFH7", 21, 7}, {KZFH9, "Nikon J-KZFH9", 21, 7}},
    {{KZFH10, "Nikon J-KZFH10", 21, 7}, {LAF01, "Nikon J-LAF01", 21, 7}, {LAF02, "Nikon J-LAF02", 21, 7}},
    {{LAF04, "Nikon J-LAF04", 20, 7}, {LAF05, "Nikon J-LAF05", 21, 7}, {LAF09, "Nikon J-LAF09", 20, 7}},
    {{LAF010, "Nikon J-LAF010", 21, 7}, {LAF016, "Nikon J-LAF016", 21, 7}, {LAF016HS, "Nikon J-LAF016HS", 21, 7}},
    {{LAF2, "Nikon J-LAF2", 21, 7}, {LAF3, "Nikon J-LAF3", 21, 7}, {LAF7, "Nikon J-LAF7", 20, 7}},
    {{LAFH3, "Nikon J-LAFH3", 21, 7}, {LAFH3HS, "Nikon J-LAFH3HS", 21, 7}, {LAK01, "Nikon J-LAK01", 21, 7}},
    {{LAK011, "Nikon J-LAK011", 21, 7}, {LAK02, "Nikon J-LAK02", 21, 7}, {LAK04, "Nikon J-LAK04", 20, 7}},
    {{LAK06, "Nikon J-LAK06", 20, 7}, {LAK09, "Nikon J-LAK09", 21, 7}, {LAK10, "Nikon J-LAK10", 21, 7}},
    {{LAK12, "Nikon J-LAK12", 21, 7}, {LAK13, "Nikon J-LAK13", 21, 7}, {LAK14, "Nikon J-LAK14", 21, 7}},
    {{LAK18, "Nikon J-LAK18", 21, 7}, {LAK7, "Nikon J-LAK7", 21, 7}, {LAK7R, "Nikon J-LAK7R", 21, 7}},
    {{LAK8, "Nikon J-LAK8", 21, 7}, {LAK9, "Nikon J-LAK9", 20, 7}, {LASF01, "Nikon J-LASF01", 21, 7}},
    {{LASF010, "Nikon J-LASF010", 21, 7}, {LASF013, "Nikon J-LASF013", 21, 7}, {LASF014, "Nikon J-LASF014", 21, 7}},
    {{LASF015, "Nikon J-LASF015", 21, 7}, {LASF015HS, "Nikon J-LASF015HS", 21, 7}, {LASF016, "Nikon J-LASF016", 21, 7}},
    {{LASF017, "Nikon J-LASF017", 21, 7}, {LASF02, "Nikon J-LASF02", 21, 7}, {LASF021, "Nikon J-LASF021", 21, 7}},
    {{LASF021HS, "Nikon J-LASF021HS", 21, 7}, {LASF03, "Nikon J-LASF03", 21, 7}, {LASF05, "Nikon J-LASF05", 21, 7}},
    {{LASF05HS, "Nikon J-LASF05HS", 21, 7}, {LASF08A, "Nikon J-LASF08A", 21, 7}, {LASF09A, "Nikon J-LASF09A", 21, 7}},
    {{LASFH13, "Nikon J-LASFH13", 21, 7}, {LASFH13HS, "Nikon J-LASFH13HS", 21, 7}, {LASFH15, "Nikon J-LASFH15", 21, 7}},
    {{LASFH15HS, "Nikon J-LASFH15HS", 21, 7}, {LASFH16, "Nikon J-LASFH16", 21, 7}, {LASFH17, "Nikon J-LASFH17", 21, 7}},
    {{LASFH17HS, "Nikon J-LASFH17HS", 21, 7}, {LASFH2, "Nikon J-LASFH2", 21, 7}, {LASFH21, "Nikon J-LASFH21", 21, 7}},
    {{LASFH22, "Nikon J-LASFH22", 21, 7}, {LASFH23, "Nikon J-LASFH23", 21, 7}, {LASFH24, "Nikon J-LASFH24", 21, 7}},
    {{LASFH24HS, "Nikon J-LASFH24HS", 21, 7}, {LASFH6, "Nikon J-LASFH6", 21, 7}, {LASFH9A, "Nikon J-LASFH9A", 21, 7}},
    {{LASKH2, "Nikon J-LASKH2", 21, 7}, {LF5, "Nikon J-LF5", 21, 7}, {LF6, "Nikon J-LF6", 21, 7}},
    {{LF7, "Nikon J-LF7", 21, 7}, {LLF1, "Nikon J-LLF1", 21, 7}, {LLF2, "Nikon J-LLF2", 21, 7}},
    {{LLF6, "Nikon J-LLF6", 21, 7}, {PKH1, "Nikon J-PKH1", 21, 7}, {PSK02, "Nikon J-PSK02", 21, 7}},
    {{PSK03, "Nikon J-PSK03", 21, 7}, {PSKH1, "Nikon J-PSKH1", 21, 7}, {PSKH4, "Nikon J-PSKH4", 21, 7}},
    {{PSKH8, "Nikon J-PSKH8", 21, 7}, {SF03, "Nikon J-SF03", 20, 7}, {SF03HS, "Nikon J-SF03HS", 20, 7}},
    {{SF1, "Nikon J-SF1", 21, 7}, {SF2, "Nikon J-SF2", 21, 7}, {SF4, "Nikon J-SF4", 21, 7}},
    {{SF5, "Nikon J-SF5", 21, 7}, {SF6, "Nikon J-SF6", 21, 7}, {SF6HS, "Nikon J-SF6HS", 21, 7}},
    {{SF7, "Nikon J-SF7", 21, 7}, {SF8, "Nikon J-SF8", 21, 7}, {SF10, "Nikon J-SF10", 21, 7}},
    {{SF11, "Nikon J-SF11", 21, 7}, {SF13, "Nikon J-SF13", 21, 7}, {SF14, "Nikon J-SF14", 21, 7}},
    {{SF15, "Nikon J-SF15", 21, 7}, {SFH1, "Nikon J-SFH1", 21, 7}, {SFH1HS, "Nikon J-SFH1HS", 21, 7}},
    {{SFH2, "Nikon J-SFH2", 21, 7}, {SFH4, "Nikon J-SFH4", 21, 7}, {SFH5, "Nikon J-SFH5", 21, 7}},
    {{SFH6, "Nikon J-SFH6", 21, 7}, {SFH8, "Nikon J-SFH8", 21, 7}, {SFS3, "Nikon J-SFS3", 21, 7}},
    {{SK2, "Nikon J-SK2", 21, 7}, {SK4, "Nikon J-SK4", 21, 7}, {SK5, "Nikon J-SK5", 21, 7}},
    {{SK10, "Nikon J-SK10", 21, 7}, {SK11, "Nikon J-SK11", 21, 7}, {SK12, "Nikon J-SK12", 21, 7}},
};

// How closely each glass keeps the rules where its catalogue curves keep
// them less closely: up to zDefineGlassesP090 the lines' curves at 293.15 K
// miss the d code's Abbe number (J-KZFH6's excepted), which the test
// temperatures' curves give, and J-KZFH7's to J-KZFH10's meet the test temperatures' curves at the d
// line within 8E-05; the dense flints' lines stand up to 1.2E-03 off their
// 20 C curves at 293.15 K (J-SF6's); the codes of J-KZFH10, J-LASFH6, J-LF6,
// J-SF14, J-SFH2 and J-SFH4 read one off their n_e rounded and J-LF5's d
// code, for n_d 1.5815, one below; J-PSKH8's index falls with the
// temperature and its density is given to four decimals; J-LASF05's and
// J-SF15's melts were edited in 9.52 and J-LASFH17's ends 273 K above its
// softening point in C.
const NikonRules RULES[][3] = {
    {{KZFH6}, NikonRules{KZFH7}.noAbbeByLines().dLineWithin(8e-5), NikonRules{KZFH9}.noAbbeByLines().dLineWithin(8e-5)},
    {NikonRules{KZFH10}.noAbbeByLines().dLineWithin(8e-5).codeSteps(0, -1),
     NikonRules{LAF01}.noAbbeByLines(),
     NikonRules{LAF02}.noAbbeByLines()},
    {NikonRules{LAF04}.noAbbeByLines(), NikonRules{LAF05}.noAbbeByLines(), NikonRules{LAF09}.noAbbeByLines()},
    {NikonRules{LAF010}.noAbbeByLines(), NikonRules{LAF016}.noAbbeByLines(), NikonRules{LAF016HS}.noAbbeByLines()},
    {NikonRules{LAF2}.noAbbeByLines(), NikonRules{LAF3}.noAbbeByLines(), NikonRules{LAF7}.noAbbeByLines()},
    {NikonRules{LAFH3}.noAbbeByLines(), NikonRules{LAFH3HS}.noAbbeByLines(), NikonRules{LAK01}.noAbbeByLines()},
    {NikonRules{LAK011}.noAbbeByLines(), NikonRules{LAK02}.noAbbeByLines(), NikonRules{LAK04}.noAbbeByLines()},
    {NikonRules{LAK06}.noAbbeByLines(), NikonRules{LAK09}.noAbbeByLines(), NikonRules{LAK10}.noAbbeByLines()},
    {NikonRules{LAK12}.noAbbeByLines(), NikonRules{LAK13}.noAbbeByLines(), NikonRules{LAK14}.noAbbeByLines()},
    {{LAK18}, {LAK7}, {LAK7R}},
    {{LAK8}, {LAK9}, {LASF01}},
    {{LASF010}, {LASF013}, {LASF014}},
    {{LASF015}, {LASF015HS}, {LASF016}},
    {{LASF017}, {LASF02}, {LASF021}},
    {{LASF021HS}, {LASF03}, NikonRules{LASF05}.meltEditedLater()},
    {{LASF05HS}, {LASF08A}, {LASF09A}},
    {{LASFH13}, {LASFH13HS}, {LASFH15}},
    {{LASFH15HS}, {LASFH16}, NikonRules{LASFH17}.meltEnd(273)},
    {{LASFH17HS}, {LASFH2}, {LASFH21}},
    {{LASFH22}, {LASFH23}, {LASFH24}},
    {{LASFH24HS}, NikonRules{LASFH6}.codeSteps(0, -1), {LASFH9A}},
    {{LASKH2}, NikonRules{LF5}.codeSteps(-1, 0), NikonRules{LF6}.codeSteps(0, -1)},
    {{LF7}, {LLF1}, {LLF2}},
    {{LLF6}, {PKH1}, {PSK02}},
    {{PSK03}, {PSKH1}, {PSKH4}},
    {NikonRules{PSKH8}.fallingIndex().density(1.6e-5, 4e-6, 4),
     NikonRules{SF03}.twentyWithin(7e-4),
     NikonRules{SF03HS}.twentyWithin(7e-4)},
    {NikonRules{SF1}.twentyWithin(7e-4), {SF2}, {SF4}},
    {NikonRules{SF5}.twentyWithin(5e-4), NikonRules{SF6}.twentyWithin(1.2e-3), NikonRules{SF6HS}.twentyWithin(1.2e-3)},
    {{SF7}, NikonRules{SF8}.twentyWithin(5.5e-4), {SF10}},
    {NikonRules{SF11}.twentyWithin(6e-4), {SF13}, NikonRules{SF14}.codeSteps(0, 1)},
    {NikonRules{SF15}.meltEditedLater(), NikonRules{SFH1}.twentyWithin(6e-4), NikonRules{SFH1HS}.twentyWithin(6e-4)},
    {NikonRules{SFH2}.twentyWithin(7.5e-4).codeSteps(0, 1),
     NikonRules{SFH4}.twentyWithin(6e-4).codeSteps(0, 1),
     NikonRules{SFH5}.twentyWithin(5e-4)},
    {{SFH6}, {SFH8}, {SFS3}},
    {{SK2}, {SK4}, {SK5}},
    {{SK10}, {SK11}, {SK12}},
};

// Curve sets of each class (seven single values per glass besides).
const int CURVES[] = {63, 63, 61, 63, 62, 63, 62, 62, 63, 63, 62, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 61, 63, 63, 63, 63, 63, 63, 63, 63, 63};
// clang-format on

/// The class of PARTS[k], loaded on its own when first asked for.
const Glasses& g(int k) {
  static std::unique_ptr<Glasses> loaded[CLASSES];
  if (!loaded[k]) loaded[k].reset(new Glasses(PARTS[k], PARTS[k], 40, 3));
  return *loaded[k];
}

TEST(GlassesP082_Nikon, EachClassAppendsThreeGlasses) {
  for (int k = 0; k < CLASSES; ++k) {
    SCOPED_TRACE(PARTS[k]);
    const SetCounts total = expectCounts(g(k), ROWS[k]);
    EXPECT_EQ(CURVES[k], total.curves);
    EXPECT_EQ(21, total.singles);
  }
}

// Every glass keeps the rules of a J-series record from its own data: its
// codes against its note and index, its critical temperatures against its
// melt, its expansion group, index families and transmission.
TEST(GlassesP082_Nikon, EveryRecordKeepsTheRules) {
  for (int k = 0; k < CLASSES; ++k) {
    SCOPED_TRACE(PARTS[k]);
    expectNikonRules(g(k), RULES[k]);
  }
}

// J-KZFH7 and J-KZFH9, J-LF5 and J-LF6, J-SK2 and J-SK5, and J-SK11 and
// J-SK12 share the catalogue's quadratic term of dL/L, and so the slopes of
// their mean and instantaneous coefficients; their linear terms differ by
// 5E-07/K, 1.6E-06/K, -2E-07/K and -4E-07/K.
TEST(GlassesP082_Nikon, GlassPairsShareTheirExpansionCurvature) {
  const struct {
    int part;
    long a, b;
    double apart;
  } PAIRS[] = {{82, KZFH7, KZFH9, 5e-7}, {103, LF5, LF6, 1.6e-6}, {115, SK2, SK5, -2e-7}, {116, SK11, SK12, -4e-7}};
  for (const auto& p : PAIRS) {
    SCOPED_TRACE(p.b);
    const Glasses& c = g(p.part - PARTS[0]);
    for (int property : {P::MTE, P::CTE}) {
      const double slopeA = nikonValue(c, p.a, property, 0, -1, 573) - nikonValue(c, p.a, property, 0, -1, 243);
      const double slopeB = nikonValue(c, p.b, property, 0, -1, 573) - nikonValue(c, p.b, property, 0, -1, 243);
      EXPECT_NEAR(slopeA, slopeB, 1e-18) << property;
    }
    EXPECT_NEAR(p.apart, nikonValue(c, p.b, P::CTE, 0, -1, 293) - nikonValue(c, p.a, P::CTE, 0, -1, 293), 1e-15);
  }
}

// J-LAF016HS, J-LAFH3HS and J-LASF015HS are J-LAF016, J-LAFH3 and J-LASF015
// melted for the blue: the same record in every data set but the
// transmission, which is higher at the short wavelengths.
TEST(GlassesP082_Nikon, HighTransmissionMeltsDifferOnlyInTheirTransmission) {
  const struct {
    int part;
    long base, hs;
    std::vector<double> higherAt;
  } MELTS[] = {{85, LAF016, LAF016HS, {350, 360, 380, 400}},
               {87, LAFH3, LAFH3HS, {360, 380, 400, 440}},
               {94, LASF015, LASF015HS, {310, 330, 350, 380}}};
  for (const auto& m : MELTS) {
    SCOPED_TRACE(m.hs);
    const Glasses& c = g(m.part - PARTS[0]);
    EXPECT_EQ(28, expectSetsSameWhere(c, m.base, m.hs,
                                      [](int property, int, int) { return property != P::TRANSMISSION_VS_WL; }));
    const Material &base = c.byId(m.base), &hs = c.byId(m.hs);
    EXPECT_EQ(str(base.getOtherNames()), str(hs.getOtherNames()));
    EXPECT_EQ(str(base.getMaterialNote()), str(hs.getMaterialNote()));
    EXPECT_EQ(base.getTg(), hs.getTg());
    for (double x : m.higherAt)
      EXPECT_GT(nikonValue(c, m.hs, P::TRANSMISSION_VS_WL, 0, 0, x),
                nikonValue(c, m.base, P::TRANSMISSION_VS_WL, 0, 0, x) + 0.005)
          << x;
  }
}

// J-LAK13's strain and annealing points lie 22 C apart: its melt, a
// quadratic in 1/T through the three points, opens upwards, and the
// viscosity still falls all the way from the strain to the softening point.
TEST(GlassesP082_Nikon, MeltOpeningUpwardsFallsWithTemperature) {
  const BlockOfData& melt = g(90 - PARTS[0]).at(LAK13, P::VISCOSITY, 1);
  EXPECT_NE('-', str(melt.getEquation(0))[0]);  // the x2 coefficient is positive
  double last = DataChecker::value(melt, P::VISCOSITY, 862);
  for (double T = 866; T <= 984; T += 4) {
    const double v = DataChecker::value(melt, P::VISCOSITY, T);
    EXPECT_LT(v, last) << T;
    last = v;
  }
}

}  // namespace
