#pragma once

inline constexpr int kDefaultRowsPerPage = 15;
/// The width, in pixels, of a page that has reached its number of rows.
inline constexpr int kLongPageWidth = 700;

/// The number of attribute rows from which a page gets a fixed size and scrolls: the one that
/// "MaxNumberAttrToDisplay" begins with at this moment, when that is above 0.
int RowsPerPage(int iDefault = kDefaultRowsPerPage);
