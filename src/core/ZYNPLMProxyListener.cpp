#include "core/ZYNPLMProxyListener.h"
