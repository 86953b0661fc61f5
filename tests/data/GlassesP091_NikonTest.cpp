// The Nikon (Hikari) lanthanum crowns and flints from zDefineGlassesP091 on, each class loaded on its own, against
// what their records state beyond the checks of the glasses from zDefineGlassesP082 on: the index at 20 C at the d
// and e lines and against temperature at the d line to the printed digits, the Abbe number read both ways giving the
// d code, the two index families meeting within 2E-05 at the nine other test temperatures, the room-temperature
// values tied together by their rounding, one reference and version code for all, and the data-set identifiers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "catalog/UserLabels.h"
#include "data/GlassesNikonIds.h"
#include "data/GlassesP036_Support.h"
#include "data/GlassesP072_Support.h"
#include "notes/ReferencesGlasses.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

using namespace GlassesNikonIds;

const int PARTS[] = {91,  92,  93,  94,  95,  96,  97,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107,
                     108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123};
const int CLASSES = sizeof(PARTS) / sizeof(PARTS[0]);

const Glasses& g(int part) {
  static std::unique_ptr<Glasses> loaded[CLASSES];
  const int k = part - PARTS[0];
  if (!loaded[k]) loaded[k].reset(new Glasses(part, part, 40, 4));
  return *loaded[k];
}

/// How closely a class's curves meet: the lines against temperature and the
/// test temperatures' curves at the nine temperatures other than 20 C (at
/// 587.6 nm on its own), the
/// lines and the 20 C curve at 293.15 K (at 587.6 and 546.1 nm on their own
/// where the class says so), and neighbouring transmission zones; the
/// lowest and highest transmission of the class.
struct Closeness {
  double atTemperatures, atTemperaturesD, atTwenty, atTwentyD, atTwentyE, zones, lowest, highest;
};

/// What a record states of its index: the 20 C curve at 587.6 and 546.1 nm,
/// the curve against temperature at 587.6 nm at 293.15 K, to `digits`
/// decimals, and the Abbe number to `abbeDigits`, from the mean of the 10 C
/// and 30 C curves or from the lines at 293.15 K; its d code and data sets;
/// where it states them (0: not), the e line's Abbe number from the mean of
/// the 10 C and 30 C curves, to `abbeDigits`, and how closely the lines at
/// 435.8, 587.6 and 656.3 nm meet the 20 C curve at 293.15 K.
struct IndexRow {
  int part;
  long uid;
  double nd, ne, ndByT, abbe;
  int digits, abbeDigits;
  bool abbeFromLines;
  unsigned long d;
  int sets;
  double abbeE, atLines;
};

// clang-format off
const Closeness CLOSENESS[] = {
    {2e-5,   2e-5,   3e-4,   3e-4,   3e-4,   3e-7, 0.02, 0.9998},
    {1.1e-5, 1.1e-5, 1.5e-4, 3e-5,   3e-5,   1e-8, 0.02, 0.9998},
    {1.4e-5, 1.4e-5, 2.3e-4, 7.8e-5, 7.8e-5, 1e-8, 0.02, 0.9998},
    {1.5e-5, 1.5e-5, 1.5e-4, 2e-5,   2e-5,   1e-8, 0.02, 0.9998},
    {2e-5,   2e-5,   2.4e-4, 5e-5,   5e-5,   1e-8, 0.02, 0.9998},
    {2e-5,   2e-5,   2.5e-4, 5e-5,   5e-5,   2e-8, 0.02, 0.9998},
    {2e-5,   2e-5,   2e-4,   3.5e-5, 3.5e-5, 1e-8, 0.02, 0.9998},
    {2e-5,   2e-5,   3e-4,   7e-5,   1.5e-4, 1e-8, 0.02, 0.9998},
    {3e-5,   3e-5,   4e-4,   1.3e-4, 4e-4,   5e-7, 0.02, 0.9998},
    {3e-5,   3e-5,   4e-4,   5e-5,   4e-4,   2e-8, 0.01, 0.9998},
    {3e-5,   3e-5,   4e-4,   2e-5,   4e-4,   1e-7, 0.01, 0.9998},
    {3e-5,   3e-5,   4e-4,   1.3e-4, 4e-4,   4e-8, 0.01, 0.9998},
    {3e-5,   6e-6,   4e-4,   6e-5,   4e-4,   1e-7, 0.01, 0.9998},
    {3e-5,   3e-5,   4e-4,   6e-5,   4e-4,   4e-8, 0.01, 0.99992},
    {3e-5,   3e-5,   4e-4,   2.5e-5, 4e-4,   1e-7, 0.01, 0.9998},
    {3e-5,   3e-5,   4e-4,   2.5e-5, 4e-4,   5e-7, 0.02, 0.9998},
    {1e-5,   1e-5,   7e-4,   2.5e-5, 1e-5,   5e-8, 0.08, 0.9994},
    {5e-6,   5e-6,   7e-4,   1e-6,   5e-6,   1e-8, 0.01, 0.999},
    {5e-6,   5e-6,   1.3e-3, 1e-6,   5e-6,   1e-8, 0.04, 0.9999},
    {5e-6,   5e-6,   6e-4,   1e-6,   5e-6,   1e-8, 0.02, 0.999},
    {5e-6,   5e-6,   6e-4,   1e-6,   5e-6,   1e-7, 0.02, 0.9995},
    {5e-6,   5e-6,   6e-4,   1e-6,   5e-6,   1e-7, 0.04, 0.9991},
    {5e-6,   5e-6,   7.5e-4, 1e-6,   5e-6,   1e-7, 0.01, 0.9993},
    {5e-6,   5e-6,   4e-4,   1e-6,   5e-6,   1e-7, 0.02, 0.9997},
    {1e-5,   1e-5,   1e-4,   5e-6,   2e-5,   1e-7, 0.02, 0.9991},
    {5e-6,   5e-6,   1e-4,   1e-6,   5e-6,   1e-7, 0.0299, 0.9987},
    {5e-6,   5e-6,   1e-4,   1e-6,   5e-6,   1e-7, 0.0499, 0.9991},
    {5e-6,   5e-6,   1e-4,   1e-6,   5e-6,   1e-7, 0.0299, 0.998},
    {5e-6,   5e-6,   1e-4,   1e-6,   5e-6,   1e-7, 0.0099, 0.9982},
    {5e-6,   5e-6,   1e-4,   2e-6,   5e-6,   1e-7, 0.0299, 0.9988},
    {2e-5,   2e-5,   2e-4,   1e-4,   1e-4,   5e-6, 0.02,   0.9991},
    {2e-5,   2e-5,   1.8e-4, 5e-5,   1e-4,   1e-7, 0.01,   0.9994},
    {2e-5,   2e-5,   1.5e-4, 2e-5,   3e-5,   1e-6, 0.01,   0.9997},
};

const IndexRow INDEX[] = {
    {91, LAK18,   1.729161, 1.732324, 1.729161, 54.61,  6, 2, false, 729546, 28, 0,     0},
    {91, LAK7,    1.651601, 1.654237, 1.651600, 58.57,  6, 2, false, 652586, 28, 0,     0},
    {91, LAK7R,   1.651601, 1.654236, 1.651601, 58.61,  6, 2, false, 652586, 28, 0,     0},
    {92, LAK8,    1.71300,  1.71613,  1.71300,  53.96,  5, 2, true,  713540, 28, 0,     0},
    {92, LAK9,    1.69100,  1.69398,  1.69100,  54.93,  5, 2, true,  691549, 27, 0,     0},
    {92, LASF01,  1.78593,  1.79012,  1.78590,  44.17,  5, 2, true,  786442, 28, 0,     0},
    {93, LASF010, 1.83408,  1.83934,  1.83400,  37.184, 5, 3, true,  834372, 28, 0,     0},
    {93, LASF013, 1.80445,  1.80923,  1.80440,  39.607, 5, 3, true,  804396, 28, 0,     0},
    {93, LASF014, 1.78802,  1.79195,  1.78800,  47.353, 5, 3, true,  788474, 28, 0,     0},
    {94, LASF015,   1.80401, 1.80809, 1.80400, 46.60, 5, 2, true, 804466, 28, 0,     0},
    {94, LASF015HS, 1.80401, 1.80809, 1.80400, 46.60, 5, 2, true, 804466, 28, 0,     0},
    {94, LASF016,   1.77251, 1.77619, 1.77250, 49.62, 5, 2, true, 773496, 28, 0,     0},
    {95, LASF017,   1.79502, 1.79916, 1.79500, 45.310, 5, 3, true, 795453, 28, 0,     0},
    {95, LASF02,    1.79955, 1.80403, 1.79952, 42.086, 5, 3, true, 800421, 28, 0,     0},
    {95, LASF021,   1.85023, 1.85636, 1.85026, 32.352, 5, 3, true, 850324, 28, 0,     0},
    {96, LASF021HS, 1.85023, 1.85636, 1.85026, 32.35,  5, 2, true, 850324, 28, 0,     0},
    {96, LASF03,    1.80615, 1.81078, 1.80610, 40.98,  5, 2, true, 806410, 28, 0,     0},
    {96, LASF05,    1.83484, 1.83945, 1.83481, 42.73,  5, 2, true, 835427, 28, 0,     0},
    {97, LASF05HS,  1.83484, 1.83945, 1.83481, 42.73,  5, 2, true, 835427, 28, 0,     0},
    {97, LASF08A,   1.88303, 1.88815, 1.88300, 40.69,  5, 2, true, 883407, 28, 0,     0},
    {97, LASF09A,   1.81601, 1.82015, 1.81600, 46.60,  5, 2, true, 816466, 28, 0,     0},
    {98, LASFH13,   1.903625, 1.910364, 1.903661, 31.27, 6, 2, true, 904313, 28, 31.01, 4e-5},
    {98, LASFH13HS, 1.903625, 1.910364, 1.903661, 31.27, 6, 2, true, 904313, 28, 31.01, 4e-5},
    {98, LASFH15,   1.949969, 1.957501, 1.950001, 29.37, 6, 2, true, 950294, 28, 29.11, 4e-5},
    {99, LASFH15HS, 1.949969, 1.957501, 1.950001, 29.37, 6, 2, true, 950294, 28, 29.11, 4e-5},
    {99, LASFH16,   2.001,    2.009,    2.001,    29.1,  3, 1, true,   1291, 28, 28.9,  0},
    {99, LASFH17,   2.001,    2.010,    2.001,    25.5,  3, 1, true,   1255, 28, 25.3,  0},
    {100, LASFH17HS, 2.001,   2.010,    2.001,    25.5,  3, 1, true,   1255, 28, 25.3,  0},
    {100, LASFH2,   1.767,    1.771,    1.767,    46.8,  3, 1, true, 767468, 28, 46.5,  0},
    {100, LASFH21,  1.954,    1.961,    1.954,    32.3,  3, 1, true, 954323, 28, 32.1,  0},
    {101, LASFH22,  1.849,    1.853,    1.849,    43.8,  3, 1, true, 849438, 28, 43.5,  0},
    {101, LASFH23,  1.850,    1.857,    1.850,    27.0,  3, 1, true, 850270, 28, 26.8,  0},
    {101, LASFH24,  1.902,    1.910,    1.902,    25.3,  3, 1, true, 902253, 28, 25.1,  0},
    {102, LASFH24HS, 1.902,   1.910,    1.902,    25.3,  3, 1, true, 902253, 28, 25.1,  0},
    // J-LASFH6's n_e rounds to 1.812, its e code reads 811; J-LASFH9A's v_e
    // stays above its e code's 35.5.
    {102, LASFH6,   1.806,    1.812,    1.806,    33.3,  3, 1, true, 806333, 28, 33.1,  0},
    {102, LASFH9A,  1.903,    1.909,    1.903,    35.8,  3, 1, true, 903358, 28, 0,     0},
    {103, LASKH2,   1.7550,   1.7584,   1.7550,   52.3,  4, 1, true, 755523, 28, 52.1,  0},
    {103, LF5,      1.5815,   1.5848,   1.5815,   41.0,  4, 1, true, 581410, 28, 40.7,  0},
    {103, LF6,      1.5674,   1.5705,   1.5674,   42.6,  4, 1, true, 567426, 28, 42.3,  0},
    {104, LF7,      1.5751,   1.5783,   1.5751,   41.5,  4, 1, true, 575415, 28, 41.2,  0},
    {104, LLF1,     1.5482,   1.5510,   1.5482,   45.5,  4, 1, true, 548455, 28, 45.2,  0},
    {104, LLF2,     1.541,    1.543,    1.541,    47.0,  3, 1, true, 541470, 28, 46.7,  0},
    {105, LLF6,     1.5317,   1.5343,   1.5317,   48.8,  4, 1, true, 532488, 28, 48.5,  0},
    {105, PKH1,     1.5186,   1.5204,   1.5186,   69.9,  4, 1, true, 519699, 28, 69.7,  0},
    {105, PSK02,    1.6180,   1.6203,   1.6180,   63.3,  4, 1, true, 618633, 28, 63.1,  0},
    {106, PSK03,    1.6030,   1.6052,   1.6030,   65.4,  4, 1, true, 603654, 28, 65.2,  0},
    {106, PSKH1,    1.5932,   1.5952,   1.5932,   67.9,  4, 1, true, 593679, 28, 67.5,  0},
    {106, PSKH4,    1.5935,   1.5956,   1.5935,   67.0,  4, 1, true, 593670, 28, 66.8,  0},
    {107, PSKH8,    1.6285,   1.6310,   1.6285,   59.2,  4, 1, true, 628592, 28, 58.8,  0},
    {107, SF03,     1.8467,   1.8549,   1.8467,   23.8,  4, 1, true, 847238, 27, 23.6,  0},
    {107, SF03HS,   1.8467,   1.8549,   1.8467,   23.8,  4, 1, true, 847238, 27, 23.6,  0},
    {108, SF1,      1.717345, 1.722982, 1.717345, 29.6,  6, 1, true, 717296, 28, 29.3,  0},
    {108, SF2,      1.647670, 1.652149, 1.647670, 33.7,  6, 1, true, 648337, 28, 33.5,  0},
    {108, SF4,      1.755189, 1.761541, 1.755189, 27.6,  6, 1, true, 755276, 28, 27.4,  0},
    {109, SF5,      1.672683, 1.677549, 1.672682, 32.2,  6, 1, true, 673322, 28, 31.9,  0},
    {109, SF6,      1.805175, 1.812497, 1.805175, 25.5,  6, 1, true, 805255, 28, 25.2,  0},
    {109, SF6HS,    1.805175, 1.812497, 1.805175, 25.5,  6, 1, true, 805255, 28, 25.2,  0},
    {110, SF7,      1.639779, 1.644099, 1.639779, 34.6,  6, 1, true, 640346, 28, 34.3,  0},
    {110, SF8,      1.688911, 1.694056, 1.688911, 31.2,  6, 1, true, 689312, 28, 30.9,  0},
    {110, SF10,     1.728236, 1.734192, 1.728235, 28.4,  6, 1, true, 728284, 28, 28.2,  0},
    {111, SF11,     1.784717, 1.791798, 1.784716, 25.6,  6, 1, true, 785256, 28, 25.4,  0},
    {111, SF13,     1.740760, 1.746954, 1.740760, 27.7,  6, 1, true, 741277, 28, 27.5,  0},
    {111, SF14,     1.761812, 1.768449, 1.761812, 26.6,  6, 1, true, 762266, 28, 26.4,  0},
    {112, SF15,     1.698932, 1.704325, 1.698932, 30.1,  6, 1, true, 699301, 28, 29.9,  0},
    {112, SFH1,     1.808114, 1.816295, 1.808114, 22.7,  6, 1, true, 808227, 28, 22.6,  0},
    {112, SFH1HS,   1.808114, 1.816295, 1.808114, 22.7,  6, 1, true, 808227, 28, 22.6,  0},
    {113, SFH2,     1.860756, 1.869353, 1.860756, 23.1,  6, 1, true, 861231, 28, 22.9,  0},
    {113, SFH4,     1.663859, 1.669430, 1.663859, 27.4,  6, 1, true, 664274, 28, 27.1,  0},
    {113, SFH5,     1.755784, 1.762816, 1.755784, 24.7,  6, 1, true, 756247, 28, 24.5,  0},
    {114, SFH6,     1.713411, 1.719708, 1.713411, 26.0,  6, 1, true, 713260, 28, 25.8,  0},
    {114, SFH8,     1.622022, 1.626691, 1.622022, 30.7,  6, 1, true, 622307, 28, 30.4,  0},
    {114, SFS3,     1.784691, 1.791610, 1.784691, 26.3,  6, 1, true, 785263, 28, 26.1,  0},
    {115, SK2,      1.607384, 1.609919, 1.607380, 56.7,  6, 1, true, 607567, 28, 56.4,  0},
    {115, SK4,      1.612720, 1.615200, 1.612719, 58.5,  6, 1, true, 613585, 28, 58.3,  0},
    {115, SK5,      1.589129, 1.591410, 1.589128, 61.2,  6, 1, true, 589612, 28, 61.0,  0},
    // J-SK10's v_e stays above its e code's 56.8.
    {116, SK10,     1.622801, 1.625384, 1.622800, 57.1,  6, 1, true, 623571, 28, 57.0,  0},
    {116, SK11,     1.563842, 1.566044, 1.563841, 60.7,  6, 1, true, 564607, 28, 60.5,  0},
    {116, SK12,     1.583131, 1.585457, 1.583130, 59.4,  6, 1, true, 583594, 28, 59.2,  0},
    {117, SK14,     1.603111, 1.605467, 1.603110, 60.7,  6, 1, true, 603607, 28, 60.5,  0},
    {117, SK15,     1.622990, 1.625529, 1.622989, 58.1,  6, 1, true, 623581, 28, 57.9,  0},
    // J-SK16's v_e stays above its e code's 60.0.
    {118, SK16,     1.620409, 1.622851, 1.620408, 60.3,  6, 1, true, 620603, 28, 60.2,  0},
    {118, SK18,     1.638547, 1.641277, 1.638546, 55.3,  6, 1, true, 639553, 28, 55.1,  0},
    // The v_e of J-SSK1, J-SSK5 and J-SSK8 stay above their e codes' 53.7,
    // 50.5 and 49.5 (Q-FK01AS, without moduli, is checked on its own).
    {119, SSK1,     1.617212, 1.619917, 1.617211, 54.0,  6, 1, true, 617540, 28, 53.9,  0},
    {119, SSK5,     1.658457, 1.661517, 1.658456, 50.8,  6, 1, true, 658508, 28, 50.6,  0},
    {119, SSK8,     1.617743, 1.620669, 1.617742, 49.8,  6, 1, true, 618498, 28, 49.6,  0},
    // The Q series without a melt; the v_e of Q-LAF010S and Q-LAFPH1S stay
    // above their e codes' 49.0 and 49.2.
    {120, QFKH1S,   1.497307, 1.498738, 1.497306, 82.5,  6, 1, true, 497825, 27, 82.1,  0},
    {120, QFKH2S,   1.455617, 1.456802, 1.455616, 91.3,  6, 1, true, 456913, 27, 90.9,  0},
    {120, QLAF010S, 1.743008, 1.746576, 1.743006, 49.3,  6, 1, true, 743493, 27, 49.1,  0},
    {120, QLAFPH1S, 1.743113, 1.746668, 1.743111, 49.4,  6, 1, true, 743494, 27, 49.2,  0},
    // The e line's Abbe number is not checked: the codes' v_e stand 0.1 to
    // 0.3 below the curves'.
    {121, QLAK52S,  1.677981, 1.680907, 1.677980, 54.9,  6, 1, true, 678549, 27, 0,     0},
    {121, QLAK53S,  1.693436, 1.696516, 1.693436, 53.3,  6, 1, true, 693533, 27, 0,     0},
    {121, QLASF03S, 1.806079, 1.810740, 1.806030, 40.7,  6, 1, true, 806407, 27, 0,     0},
    {121, QLASFH11S, 1.773826, 1.777694, 1.773817, 47.3, 6, 1, true, 774473, 27, 0,     0},
    // The catalogue gives the index to four decimals.
    {122, QLASFH12S, 1.7906,  1.7947,   1.7906,   45.0,  4, 1, true, 791450, 27, 0,     0},
    {122, QLASFH58S, 1.8511,  1.8561,   1.8511,   40.1,  4, 1, true, 851401, 27, 0,     0},
    {122, QLASFH59S, 1.8210,  1.8256,   1.8210,   42.5,  4, 1, true, 821425, 27, 0,     0},
    {122, QLASFPH2S, 1.7655,  1.7693,   1.7655,   46.8,  4, 1, true, 765468, 27, 0,     0},
    // Q-LASFPH3S, whose 10 C and 30 C curves give v_d 45.2497 against its d
    // code's 45.3, is checked with its class alone.
    {123, QPSKH1S,  1.592526, 1.594595, 1.592526, 67.860, 6, 3, true, 593679, 27, 0,     0},
    // The lines of Q-PSKH2S and Q-PSKH4S give v_d 0.02 below the
    // catalogue's 63.733 and 66.917, so that the mean of the 10 C and 30 C
    // curves, their change with temperature a phosphate crown's, rounds to the
    // d code too.
    {123, QPSKH2S,  1.618749, 1.621051, 1.618749, 63.71, 6, 2, true, 619637, 27, 0,      0},
    {123, QPSKH4S,  1.592449, 1.594550, 1.592449, 66.89, 6, 2, true, 592669, 27, 0,      0},
};
// clang-format on

const Closeness& closeness(const IndexRow& r) { return CLOSENESS[r.part - PARTS[0]]; }

/// How closely the two index families meet at test temperature o (5: 20 C)
/// and line l (3 and 2: 587.6 and 546.1 nm).
double meeting(const IndexRow& r, int o, int l) {
  if (o != 5) return l == 3 ? closeness(r).atTemperaturesD : closeness(r).atTemperatures;
  const double c = l == 3 ? closeness(r).atTwentyD : l == 2 ? closeness(r).atTwentyE : closeness(r).atTwenty;
  return r.atLines > 0 && (l == 0 || l == 3 || l == 4) ? std::min(c, r.atLines) : c;
}

double at(const IndexRow& r, int property, int orientation, double x) {
  return nikonValue(g(r.part), r.uid, property, 0, orientation, x);
}

TEST(GlassesP091_Nikon, IndexToThePrintedDigits) {
  for (const IndexRow& r : INDEX) {
    SCOPED_TRACE(r.uid);
    const double half = 0.5 * std::pow(10.0, -r.digits);
    EXPECT_NEAR(r.nd, at(r, P::REFRACTIVE_INDEX_VS_WL, 5, 587.6), half);
    EXPECT_NEAR(r.ne, at(r, P::REFRACTIVE_INDEX_VS_WL, 5, 546.1), half);
    EXPECT_NEAR(r.ndByT, at(r, P::REFRACTIVE_INDEX_VS_T, 3, 293.15), half);
    auto mean = [&r](double wl) {
      return (at(r, P::REFRACTIVE_INDEX_VS_WL, 4, wl) + at(r, P::REFRACTIVE_INDEX_VS_WL, 6, wl)) / 2;
    };
    const double abbe = (mean(587.56) - 1) / (mean(486.13) - mean(656.27));
    // The d code's last three digits, from the test temperatures' curves and
    // from the lines' curves at 293.15 K.
    const double abbeByT = (at(r, P::REFRACTIVE_INDEX_VS_T, 3, 293.15) - 1) /
                           (at(r, P::REFRACTIVE_INDEX_VS_T, 1, 293.15) - at(r, P::REFRACTIVE_INDEX_VS_T, 4, 293.15));
    EXPECT_NEAR(r.abbe, r.abbeFromLines ? abbeByT : abbe, 0.5 * std::pow(10.0, -r.abbeDigits));
    if (r.abbeE > 0) {
      EXPECT_NEAR(r.abbeE, (mean(546.1) - 1) / (mean(480.0) - mean(643.8)), 0.5 * std::pow(10.0, -r.abbeDigits));
    }
    EXPECT_EQ((long)(r.d % 1000), std::lround(10 * abbe));
    EXPECT_EQ((long)(r.d % 1000), std::lround(10 * abbeByT));
  }
}

// At the nine test temperatures other than 20 C each line's curve against
// temperature meets that temperature's curve, at 293.15 K the 20 C curve, as
// closely as the class says; the 20 C curve's zones join within 1E-08.
TEST(GlassesP091_Nikon, IndexFamiliesMeetClosely) {
  const int TEMPS_C[] = {-65, -50, -30, -10, 10, 20, 30, 50, 70, 85};
  const double LINES[] = {435.8, 486.1, 546.1, 587.6, 656.3};
  for (const IndexRow& r : INDEX) {
    for (int o = 0; o < 10; ++o)
      for (int l = 0; l < 5; ++l)
        EXPECT_NEAR(at(r, P::REFRACTIVE_INDEX_VS_WL, o, LINES[l]),
                    at(r, P::REFRACTIVE_INDEX_VS_T, l, TEMPS_C[o] + 273.15), meeting(r, o, l))
            << r.uid << " at " << TEMPS_C[o] << " C, " << LINES[l] << " nm";
    const BlockOfData& n = g(r.part).at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 5);
    for (int k = 1; k < 3; ++k)
      EXPECT_NEAR(DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, n.getTemperature(k) - 1e-9),
                  DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, n.getTemperature(k) + 1e-9), 1e-8)
          << r.uid;
  }
}

// At the d line the ten curves against wavelength rise with their test
// temperature, the 20 C curve's between the 10 C and 30 C curves', but where
// the catalogue puts the 20 C curve above the 30 C one (J-LASF010, 1.834077
// against 1.834067).
TEST(GlassesP091_Nikon, IndexAtTheDLineAcrossTheTestTemperatures) {
  const struct {
    int part;
    long uid;
    double at20, at30;  // 0: rising throughout
  } ROWS[] = {{93, LASF010, 1.834077, 1.834067}, {93, LASF013, 0, 0}, {93, LASF014, 0, 0}};
  for (const auto& r : ROWS) {
    SCOPED_TRACE(r.uid);
    auto n = [&r](int o) { return nikonValue(g(r.part), r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o, 587.6); };
    for (int o = 1; o < 10; ++o) {
      if (r.at20 == 0 || o != 6) {
        EXPECT_GT(n(o), n(o - 1)) << o;
      }
    }
    if (r.at20 != 0) {
      EXPECT_NEAR(r.at20, n(5), 5e-7);
      EXPECT_NEAR(r.at30, n(6), 5e-7);
    }
  }
}

// Shear and bulk modulus from E and Poisson's ratio to two decimals; the
// specific heat a whole number of J/(g-K) thousandths over 4.184, and the
// diffusivity from the conductivity, that specific heat and the density at
// 293 K, both to five significant digits.
TEST(GlassesP091_Nikon, RoomTemperatureValuesFollowFromEachOther) {
  auto round = [](double v, int digits) {
    const double scale = std::pow(10.0, digits - 1 - (int)std::floor(std::log10(std::abs(v))));
    return std::round(v * scale) / scale;
  };
  for (const IndexRow& r : INDEX) {
    SCOPED_TRACE(r.uid);
    auto value = [&r](int property) { return nikonValue(g(r.part), r.uid, property, 0, -1, 293.15); };
    const double E = value(P::ELASTIC_MODULUS), v = value(P::POISSONS_RATIO);
    EXPECT_NEAR(std::round(100 * E / (2 * (1 + v))) / 100, value(P::SHEAR_MODULUS), 1e-9);
    EXPECT_NEAR(std::round(100 * E / (3 * (1 - 2 * v))) / 100, value(P::BULK_MODULUS), 1e-9);
    const double c = std::round(4184 * value(P::SPECIFIC_HEAT)) / 1000;  // J/(g-K)
    EXPECT_NEAR(round(c / 4.184, 5), value(P::SPECIFIC_HEAT), 1e-12);
    const double rho = std::round(100 * nikonValue(g(r.part), r.uid, P::DENSITY, 0, -1, 293)) / 100;
    EXPECT_NEAR(round(value(P::THERMAL_CONDUCTIVITY) / (rho * c), 5), value(P::THERMAL_DIFFUSIVITY), 1e-12);
  }
}

// Every data set names the catalogue and was added in 9.44, the
// transmissions in 9.84, and J-LASF05's and J-SF15's melts edited in 9.52; the
// transmissions join as closely as the class says and stay within its lowest
// and highest value.
TEST(GlassesP091_Nikon, OneReferenceAndTheCataloguesVersions) {
  for (const IndexRow& r : INDEX) {
    SCOPED_TRACE(r.uid);
    int sets = 0;
    DataTest::forEachDataSet(g(r.part).byId(r.uid), [&sets, &r](int property, int, int, const BlockOfData& d) {
      EXPECT_EQ(str(ReferencesGlasses::NIKON_HIKARI_GLASSES), str(d.getReference())) << property;
      const bool edited = (r.uid == LASF05 || r.uid == SF15) && property == P::VISCOSITY;
      const char* version = property == P::TRANSMISSION_VS_WL ? "984" : "944";
      EXPECT_EQ(edited ? "944 952" : version, str(d.getAddEditHistoryVersionStr())) << property;
      if (edited) {
        EXPECT_EQ(952, d.getLastAddEditHistoryVersion());
      }
      ++sets;
    });
    EXPECT_EQ(r.sets, sets);
    const BlockOfData& t = g(r.part).at(r.uid, P::TRANSMISSION_VS_WL, 0, 0);
    for (int k = 1; k < t.getNumOfEqu(); ++k)
      EXPECT_NEAR(DataChecker::value(t, P::TRANSMISSION_VS_WL, t.getTemperature(k) - 1e-9),
                  DataChecker::value(t, P::TRANSMISSION_VS_WL, t.getTemperature(k) + 1e-9), closeness(r).zones)
          << t.getTemperature(k);
    for (double x = t.getTemperature(0); x <= 2400; x += 1) {
      EXPECT_GE(DataChecker::value(t, P::TRANSMISSION_VS_WL, x), closeness(r).lowest - 1e-9) << x;
      EXPECT_LE(DataChecker::value(t, P::TRANSMISSION_VS_WL, x), closeness(r).highest) << x;
    }
  }
}

// The identifiers carry each record's own unique ID and each set's place,
// for every set (the 20 C index at orientation 5 although it is stored
// first); the test temperatures are converted from whole degrees C at load
// (-65 C as the sum gives it).
TEST(GlassesP091_Nikon, DataSetIdentifiers) {
  for (const IndexRow& r : INDEX) {
    SCOPED_TRACE(r.uid);
    DataTest::forEachDataSet(g(r.part).byId(r.uid),
                             [&r](int property, int phase, int orientation, const BlockOfData& d) {
                               const std::string id = std::to_string(r.uid) + "|" + std::to_string(property) + "|" +
                                                      std::to_string(phase) + "|" + std::to_string(orientation);
                               EXPECT_EQ(id, str(d.getDatasetUniqueIdentifierStr()));
                             });
  }
  EXPECT_EQ(-65 + 273.15, g(91).at(LAK18, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getRefTemperatureK());
  EXPECT_EQ(1, g(91).at(LAK7, P::DL_L, 0).getNumOfEqu());
}

/// A high-transmission melt is its glass in every data set but the
/// transmission (and the property `alsoOwn`, -1: none), with the same other
/// names, note and Tg.
void expectMeltOfGlass(const Glasses& g, long base, long hs, int alsoOwn = -1) {
  EXPECT_EQ(28, expectSetsSameWhere(g, base, hs, [alsoOwn](int property, int, int) {
              return property != P::TRANSMISSION_VS_WL && property != alsoOwn;
            }));
  const Material &b = g.byId(base), &h = g.byId(hs);
  EXPECT_EQ(str(b.getOtherNames()), str(h.getOtherNames()));
  EXPECT_EQ(str(b.getMaterialNote()), str(h.getMaterialNote()));
  EXPECT_EQ(b.getTg(), h.getTg());
}

}  // namespace

// J-LASF021HS, the first glass of zDefineGlassesP096, is J-LASF021, the last
// of zDefineGlassesP095, melted for the blue: the same record in every data
// set but the transmission, its note adding the critical temperatures on
// which both melts rest.
TEST(GlassesP091_Nikon, HighTransmissionMeltAcrossTwoClasses) {
  const Glasses both(95, 96, 40, 6);
  EXPECT_EQ(28, expectSetsSameWhere(both, LASF021, LASF021HS,
                                    [](int property, int, int) { return property != P::TRANSMISSION_VS_WL; }));
  const Material &base = both.byId(LASF021), &hs = both.byId(LASF021HS);
  EXPECT_EQ(str(base.getOtherNames()), str(hs.getOtherNames()));
  EXPECT_EQ(str(base.getMaterialNote()) + ", " + str(UserLabels::getGlassCriticalTempsC(577, 610, 722)),
            str(hs.getMaterialNote()));
  EXPECT_EQ(base.getTg(), hs.getTg());
  for (double x : {360, 380, 400, 420, 500})
    EXPECT_GT(nikonValue(both, LASF021HS, P::TRANSMISSION_VS_WL, 0, 0, x),
              nikonValue(both, LASF021, P::TRANSMISSION_VS_WL, 0, 0, x) + 0.004)
        << x;
  EXPECT_NEAR(nikonValue(both, LASF021, P::TRANSMISSION_VS_WL, 0, 0, 700),
              nikonValue(both, LASF021HS, P::TRANSMISSION_VS_WL, 0, 0, 700), 1e-8);
}

// J-LASF05HS, the first glass of zDefineGlassesP097, is J-LASF05, the last of
// zDefineGlassesP096, melted for the near ultraviolet: the same record in
// every data set but the transmission, and its melt never edited.
TEST(GlassesP091_Nikon, HighTransmissionMeltOfJLasf05) {
  const Glasses both(96, 97, 40, 6);
  expectMeltOfGlass(both, LASF05, LASF05HS);
  EXPECT_EQ("944 952", str(both.at(LASF05, P::VISCOSITY, 1, -1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("944", str(both.at(LASF05HS, P::VISCOSITY, 1, -1).getAddEditHistoryVersionStr()));
  const auto tr = [&both](long uid, double x) { return nikonValue(both, uid, P::TRANSMISSION_VS_WL, 0, 0, x); };
  for (double x : {320, 340, 380, 400}) EXPECT_GT(tr(LASF05HS, x), tr(LASF05, x) + 0.01) << x;
  for (double x : {1600, 2000, 2400}) EXPECT_LT(tr(LASF05HS, x), tr(LASF05, x) - 0.003) << x;
  EXPECT_NEAR(tr(LASF05, 550), tr(LASF05HS, 550), 1e-8);
}

// J-LASFH13HS, written once with J-LASFH13 in zDefineGlassesP098, is the same
// record in every data set but the transmission, which begins at 350 nm and
// is higher up to 1200 nm and lower at the long end.
TEST(GlassesP091_Nikon, HighTransmissionMeltOfJLasfh13) {
  const Glasses& one = g(98);
  expectMeltOfGlass(one, LASFH13, LASFH13HS);
  const BlockOfData& t13 = one.at(LASFH13, P::TRANSMISSION_VS_WL, 0, 0);
  const BlockOfData& ths = one.at(LASFH13HS, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ(10, t13.getNumOfEqu());
  EXPECT_EQ(9, ths.getNumOfEqu());
  EXPECT_EQ(350, ths.getTemperature(0));
  EXPECT_EQ(2400, ths.getTemperature(9));
  const auto tr = [&one](long uid, double x) { return nikonValue(one, uid, P::TRANSMISSION_VS_WL, 0, 0, x); };
  EXPECT_NEAR(0.15, tr(LASFH13HS, 360), 1e-6);
  EXPECT_NEAR(0.73, tr(LASFH13, 390), 1e-6);
  for (double x : {360, 390, 420, 500, 900}) EXPECT_GT(tr(LASFH13HS, x), tr(LASFH13, x) + 0.003) << x;
  for (double x : {2000, 2400}) EXPECT_LT(tr(LASFH13HS, x), tr(LASFH13, x) - 0.004) << x;
  // The straight first zone of J-LASFH13 keeps its vanishing x2 term.
  EXPECT_NEAR(0.35, tr(LASFH13, 370), 1e-9);
}

// J-LASFH15HS, the first glass of zDefineGlassesP099, is J-LASFH15, the last
// of zDefineGlassesP098, written once with it: the same record in every data
// set but the transmission, which is higher in the near ultraviolet and blue.
TEST(GlassesP091_Nikon, HighTransmissionMeltOfJLasfh15AcrossTwoClasses) {
  const Glasses both(98, 99, 40, 6);
  expectMeltOfGlass(both, LASFH15, LASFH15HS);
  const auto tr = [&both](long uid, double x) { return nikonValue(both, uid, P::TRANSMISSION_VS_WL, 0, 0, x); };
  for (double x : {370, 380, 390, 400, 420}) EXPECT_GT(tr(LASFH15HS, x), tr(LASFH15, x) + 0.01) << x;
  EXPECT_NEAR(tr(LASFH15, 360), tr(LASFH15HS, 360), 1e-8);
}

// J-LASFH17HS, the first glass of zDefineGlassesP100, is J-LASFH17, the last
// of zDefineGlassesP099, written once with it: the same record in every data
// set but the transmission and the end of the melt, whose text is the same.
TEST(GlassesP091_Nikon, HighTransmissionMeltOfJLasfh17AcrossTwoClasses) {
  const Glasses both(99, 100, 40, 6);
  expectMeltOfGlass(both, LASFH17, LASFH17HS, P::VISCOSITY);
  const BlockOfData &melt = both.at(LASFH17, P::VISCOSITY, 1), &meltHs = both.at(LASFH17HS, P::VISCOSITY, 1);
  EXPECT_EQ(str(melt.getEquation(0)), str(meltHs.getEquation(0)));
  EXPECT_EQ(melt.getTemperature(0), meltHs.getTemperature(0));
  EXPECT_EQ(1061, melt.getTemperature(1));
  EXPECT_EQ(1061.16, meltHs.getTemperature(1));
  EXPECT_NEAR(6.6, std::log10(DataChecker::value(melt, P::VISCOSITY, 1061)), 1e-4);
  const auto tr = [&both](long uid, double x) { return nikonValue(both, uid, P::TRANSMISSION_VS_WL, 0, 0, x); };
  for (double x : {370, 390, 420}) EXPECT_GT(tr(LASFH17HS, x), tr(LASFH17, x) + 0.01) << x;
  EXPECT_EQ(1400, both.at(LASFH17HS, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(6));
  EXPECT_EQ(1600, both.at(LASFH17, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(6));
}

// J-LASFH24HS, the first glass of zDefineGlassesP102, is J-LASFH24, the last
// of zDefineGlassesP101, written once with it: the same record in every data
// set but the transmission, higher from 370 to 500 nm; J-LASFH24's straight
// second zone keeps its vanishing x2 term.
TEST(GlassesP091_Nikon, HighTransmissionMeltOfJLasfh24AcrossTwoClasses) {
  const Glasses both(101, 102, 40, 6);
  expectMeltOfGlass(both, LASFH24, LASFH24HS);
  const auto tr = [&both](long uid, double x) { return nikonValue(both, uid, P::TRANSMISSION_VS_WL, 0, 0, x); };
  for (double x : {370, 390, 420, 500}) EXPECT_GT(tr(LASFH24HS, x), tr(LASFH24, x) + 0.004) << x;
  EXPECT_EQ(370, both.at(LASFH24HS, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_EQ(360, both.at(LASFH24, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(0));
  EXPECT_NEAR(0.34, tr(LASFH24, 380), 1e-9);
}

// J-LF7's transmission peaks inside its zone from 420 to 550 nm, J-LLF2's at
// the vertex of its zone from 1200 to 1600 nm, the highest of these glasses.
TEST(GlassesP091_Nikon, TransmissionPeaksInsideAZone) {
  const struct {
    long uid;
    double at, peak;
  } PEAKS[] = {{LF7, 545, 0.997914}, {LLF2, 1300, 0.9999157}};
  for (const auto& p : PEAKS) {
    SCOPED_TRACE(p.uid);
    const auto tr = [&p](double x) { return nikonValue(g(104), p.uid, P::TRANSMISSION_VS_WL, 0, 0, x); };
    EXPECT_NEAR(p.peak, tr(p.at), 5e-7);
    EXPECT_LT(tr(p.at - 5), tr(p.at));
    EXPECT_LT(tr(p.at + 5), tr(p.at));
  }
}
