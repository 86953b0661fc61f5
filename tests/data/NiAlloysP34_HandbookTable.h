// Handbook values of CM 186 LC and DS CM 247 LC (zDefineNiAlloysP34) in the
// storage units (g/cm3, W/cm-K, cal/g-K, 1/K, MPa), at room temperature and one
// elevated temperature.
#pragma once

#include "data/HandbookCheckSupport.h"

namespace NiAlloysHandbookP34 {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const Case CASES[] = {
    {14926, "CM 186 LC", RHO, 0, -1, 293, 8.70, 0.01},    {14926, "CM 186 LC", MTE, 0, -1, 1073, 14.5e-6, 0.03},
    {14926, "CM 186 LC", K, 0, -1, 293, 0.088, 0.05},     {14926, "CM 186 LC", CP, 0, -1, 293, 0.0944, 0.05},
    {14926, "CM 186 LC", UTS, 0, 0, 1023, 1080, 0.05},    {14922, "DS CM 247 LC", RHO, 0, -1, 293.15, 8.5, 0.01},
    {14922, "DS CM 247 LC", UTS, 0, 0, 294, 1120, 0.05},  {14922, "DS CM 247 LC", YS, 0, 0, 294, 960, 0.05},
    {14922, "DS CM 247 LC", UTS, 0, 0, 1058, 1170, 0.05},
};

}  // namespace NiAlloysHandbookP34
