#pragma once

/// Marks what other libraries may call; all else in libBrindlemark.so is hidden.
#define ZYN_EXPORT __attribute__((visibility("default")))
