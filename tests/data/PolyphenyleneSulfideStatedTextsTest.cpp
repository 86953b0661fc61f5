// The polyphenylene sulfide texts as their sources state them, where the
// data had once mended them: Fortron 6165A4's and 6165A6's expansion
// coefficients of 1.9e-7 and 2.4e-7 1/K, their weighted average and the
// density line along it, as the numbers stand.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefinePolyphenyleneSulfideP12", 13297, Field::EQUATION, P::DL_L, 0, 0, 0,
     "1.90000000E-07x - 5.56700000E-05"},
    {"zDefinePolyphenyleneSulfideP12", 13297, Field::EQUATION, P::MTE, 0, 0, 0,
     "1.90000000E-07"},
    {"zDefinePolyphenyleneSulfideP12", 13297, Field::EQUATION, P::CTE, 0, 0, 0,
     "1.90000000E-07"},
    {"zDefinePolyphenyleneSulfideP12", 13297, Field::EQUATION, P::DL_L, 0, 1, 0,
     "2.40000000E-07x - 7.03200000E-05"},
    {"zDefinePolyphenyleneSulfideP12", 13297, Field::EQUATION, P::MTE, 0, 1, 0,
     "2.40000000E-07"},
    {"zDefinePolyphenyleneSulfideP12", 13297, Field::EQUATION, P::CTE, 0, 1, 0,
     "2.40000000E-07"},
    {"zDefinePolyphenyleneSulfideP12", 13297, Field::EQUATION, P::DL_L, 0, 2, 0,
     "2.23333333E-07x - 6.54366667E-05"},
    {"zDefinePolyphenyleneSulfideP12", 13297, Field::EQUATION, P::MTE, 0, 2, 0,
     "2.23333333E-07"},
    {"zDefinePolyphenyleneSulfideP12", 13297, Field::EQUATION, P::CTE, 0, 2, 0,
     "2.23333333E-07"},
    {"zDefinePolyphenyleneSulfideP13", 13298, Field::EQUATION, P::DL_L, 0, 0, 0,
     "1.90000000E-07x - 5.56700000E-05"},
    {"zDefinePolyphenyleneSulfideP13", 13298, Field::EQUATION, P::MTE, 0, 0, 0,
     "1.90000000E-07"},
    {"zDefinePolyphenyleneSulfideP13", 13298, Field::EQUATION, P::CTE, 0, 0, 0,
     "1.90000000E-07"},
    {"zDefinePolyphenyleneSulfideP13", 13298, Field::EQUATION, P::DL_L, 0, 1, 0,
     "2.40000000E-07x - 7.03200000E-05"},
    {"zDefinePolyphenyleneSulfideP13", 13298, Field::EQUATION, P::MTE, 0, 1, 0,
     "2.40000000E-07"},
    {"zDefinePolyphenyleneSulfideP13", 13298, Field::EQUATION, P::CTE, 0, 1, 0,
     "2.40000000E-07"},
    {"zDefinePolyphenyleneSulfideP13", 13298, Field::EQUATION, P::DL_L, 0, 2, 0,
     "2.23333333E-07x - 6.54366667E-05"},
    {"zDefinePolyphenyleneSulfideP13", 13298, Field::EQUATION, P::MTE, 0, 2, 0,
     "2.23333333E-07"},
    {"zDefinePolyphenyleneSulfideP13", 13298, Field::EQUATION, P::CTE, 0, 2, 0,
     "2.23333333E-07"},
    {"zDefinePolyphenyleneSulfideP12", 13297, Field::EQUATION, P::DENSITY, 0, -1, 0,
     "-1.30646165E-06x + 1.95038279E+00"},
    {"zDefinePolyphenyleneSulfideP13", 13298, Field::EQUATION, P::DENSITY, 0, -1, 0,
     "-1.30646165E-06x + 1.95038279E+00"},
};
// clang-format on

}  // namespace

// The rows hang together, so a changed coefficient has to be carried through its whole group, for
// both 13297 and 13298. Each dL/L line is zero at 293 K, its constant being minus 293 times the
// slope: 1.9e-7 * 293 = 5.567e-5. The third set weights the second coefficient twice, (1.9e-7 + 2
// * 2.4e-7) / 3 = 2.23333333e-7, and the mean coefficient and the coefficient repeat the slope of
// their dL/L line. The density line gives 1.95 at 293 K and falls by about three times the
// averaged coefficient, 3 * 2.2333e-7 * 1.95 = 1.3065e-6 per kelvin.
TEST(PolyphenyleneSulfideStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
