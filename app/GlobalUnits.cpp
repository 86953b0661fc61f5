#include "app/GlobalUnits.h"

UnitsIndexClass __global_unitsIndexClass;
UnitsIndexClass __global_unitsIndexClassDatabases;
