// The formula language's code page: the conversion lives with the catalog
// of texts, which reads UTF-8 and gives the core its Windows-1252 texts.
#pragma once

#include "resources/windows1252.h"
