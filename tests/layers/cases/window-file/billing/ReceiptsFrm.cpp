#include "core/files/LedgerFile.h"
