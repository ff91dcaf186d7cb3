// Currency: money as a fixed-point number with four decimals. The class is part of the public
// interface (the support classes carry amounts in it), so its one definition is the public header.
#pragma once

#include "slv837i/currency.h"
