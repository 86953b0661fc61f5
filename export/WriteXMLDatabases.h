// Writer of the CAD/FEA material databases.
#pragma once

#include "catalog/ExportFormatEnums.h"

class WriteXMLDatabases : public ExportFormatEnums {
public:
};
