#pragma once

// The analytics sink lives in its own header; this name is kept for code that includes it.
#include "engine/platform/AnalyticsSink.h"
