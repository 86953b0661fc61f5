// The fibre-filled Iupilon grades (zDefinePolycarbonatesP043): counts, the
// filler contents their compositions state, the nine properties of their
// data sheet, their expansion and density lines, and stiffer, denser and
// less expanding grades with more carbon fibre.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

// A grade: its unique ID and its room-temperature density (g/cm3).
struct FilledGrade {
  long uid;
  double density;
};
const FilledGrade CARBON[] = {{11987, 1.24}, {11988, 1.28}, {11989, 1.31}};
const FilledGrade HYBRID[] = {{11990, 1.31}, {11991, 1.38}, {11992, 1.35}};

const Polycarbonates& run() {
  static const Polycarbonates n(43, 43, 8, 8);
  return n;
}

// The per cents a composition names, added up ("10% glass fiber, 10% carbon
// fiber filled, ..." gives 20).
double statedFiller(const std::string& composition) {
  double sum = 0;
  for (size_t at = composition.find('%'); at != std::string::npos; at = composition.find('%', at + 1)) {
    size_t from = at;
    while (from > 0 && (isdigit((unsigned char)composition[from - 1]) || composition[from - 1] == '.')) --from;
    sum += std::atof(composition.substr(from, at - from).c_str());
  }
  return sum;
}

// Two separators, tagged "C" and without filler, open the carbon-fibre and
// the hybrid groups; each grade holds five single values and ten curves of
// the nine properties of its data sheet only, and the filler content its
// composition states.
TEST(PolycarbonatesP043_IupilonFibreFilled, TwoGroupsOfFilledGrades) {
  expectRecordCounts(run(), {{-1, 0, 0},
                             {11987, 10, 5},
                             {11988, 10, 5},
                             {11989, 10, 5},
                             {-1, 0, 0},
                             {11990, 10, 5},
                             {11991, 10, 5},
                             {11992, 10, 5}});
  for (int i : {0, 4}) {
    EXPECT_EQ("C", str(run().record(i).getElementFamily()));
    EXPECT_EQ(0.0, run().record(i).getFillerContentWtPct());
  }
  for (const auto* group : {CARBON, HYBRID})
    for (int k = 0; k < 3; ++k) {
      const Material& m = run().byId(group[k].uid);
      SCOPED_TRACE(m.getUniqueID());
      EXPECT_EQ(9u, propertyCount(m));
      expectNoSets(m, {P::YIELD_STRENGTH, P::POISSONS_RATIO, P::ELECTRICAL_RESISTIVITY,
                       P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY});
      EXPECT_EQ(statedFiller(str(m.getComposition())), m.getFillerContentWtPct());
      EXPECT_EQ(418.15, m.getTg());
    }
}

// In each orientation dL/L = a (T - 293) with the mean coefficient and the
// coefficient a, the weighted average (a0 + 2 a1) / 3, and the density line
// density / (1 + dL/L)^3 of the weighted average to 1e-6 g/cm3; the flexural
// modulus lies within 15 % of the tensile one.
TEST(PolycarbonatesP043_IupilonFibreFilled, ExpansionDensityAndModuli) {
  for (const auto* group : {CARBON, HYBRID})
    for (int k = 0; k < 3; ++k) {
      const long uid = group[k].uid;
      expectExpansionTriple(run(), uid, group[k].density, 1e-6, 248, 373.16);
      const double e = valueOf(run(), uid, P::ELASTIC_MODULUS, 0, -1, 293.15);
      EXPECT_NEAR(e, valueOf(run(), uid, P::FLEXURAL_MODULUS, 0, -1, 293.15), 0.15 * e) << uid;
    }
}

// More carbon fibre makes a grade stiffer, stronger and denser, expanding
// less along the flow; it stretches less than at 10 %.
TEST(PolycarbonatesP043_IupilonFibreFilled, MoreCarbonFibreStiffens) {
  for (int k = 1; k < 3; ++k) {
    const long a = CARBON[k - 1].uid, b = CARBON[k].uid;
    SCOPED_TRACE(b);
    for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH})
      EXPECT_LT(valueOf(run(), a, p, 0, -1, 293.15), valueOf(run(), b, p, 0, -1, 293.15)) << p;
    EXPECT_LT(CARBON[k - 1].density, CARBON[k].density);
    EXPECT_GT(valueOf(run(), a, P::MTE, 0, 0, 300), valueOf(run(), b, P::MTE, 0, 0, 300));
    EXPECT_GT(valueOf(run(), CARBON[0].uid, P::PERCENT_ELONGATION, 0, 0, 293.15),
              valueOf(run(), b, P::PERCENT_ELONGATION, 0, 0, 293.15));
  }
}

}  // namespace
